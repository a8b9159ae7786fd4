#pragma once

#include <vector>

#include "framework/bubble_controller.h"
#include "framework/movement_model_controller.h"
#include "games/food/foods_model.h"
#include "games/food/foods_parent.h"
#include "presentation/character_controller.h"

// The Food game: each guest asks in its bubble for one food, the child drags
// each food to the guest who wants it. A right drop makes the guest glad and
// eat it with a munching sound; a wrong drop sends the food back and the guest
// it landed on shakes its head. A new set of foods comes with every fourth
// right drop, one food per guest.
class FoodsController : public MovementModelController<FoodsController, FoodsModel> {
  public:
    static constexpr int kSetSize = 4;
    static constexpr float kShowDuration = 0.5f;
    static constexpr float kNextSetDelay = 1.5f;
    static constexpr float kEatBeforeIdle = 1.5f;
    static constexpr float kShrinkDuration = 0.5f;

    // Scene data.
    engine::Ref<BubbleController> _bubbleController;
    engine::Ref<CharacterController> _characterController;

    // The eating sounds not yet heard in this round of four.
    std::vector<ESoundName> _numsSounds;
    engine::Ref<Character> _currentPlaceCharacter;

    void OnEnable() override;
    void Start() override;
    void ShowObj() override;
    void DropObject(FoodsModel* movementModel) override;
    void AdditionalLogic(FoodsModel* model, bool isTruePos) override;
    void CheckScore() override;
    engine::Vec3 GetStartPosition(FoodsModel* model) override;

    void HideFood(FoodsModel* food);

  private:
    void FillEatingSounds();
    ESoundName DrawEatingSound();
};
