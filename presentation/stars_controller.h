#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "framework/star_rating.h"

class StarPlace;
namespace engine {
class GameObject;
}

// A row of star slots with which the child (or a parent) gives a rating: a tap
// on slot n fills slots 1..n and empties the rest. The rating control looks
// grey until a star is chosen, green after.
class StarsController : public StarRating {
  public:
    // Raised by the slots with their number.
    engine::Event<int> OnStarClick;

    // Scene data: the slots from left to right, and the two looks of the control.
    void SetPlaces(std::vector<StarPlace*> places);
    const std::vector<engine::Ref<StarPlace>>& Places() const { return _places; }
    void SetRates(engine::GameObject* greenRate, engine::GameObject* greyRate);

    // The chosen number of stars (0 until one is chosen); kept when the row closes.
    int CurrentStarNum() const override { return _currentStarNum; }

    void StarClick(int num);

    void OnEnable() override;
    void OnDisable() override;

  private:
    static void Show(const engine::Ref<engine::GameObject>& object, bool shown);

    std::vector<engine::Ref<StarPlace>> _places;
    engine::Ref<engine::GameObject> _greenRate;
    engine::Ref<engine::GameObject> _greyRate;
    int _currentStarNum = 0;
};
