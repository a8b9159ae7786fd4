/*
 * Listens for slot taps while enabled and lets each tap update the chosen number, the filled stars
 * and the look of the control together. Closing the row clears the pictures but not the number.
 */
#include "presentation/stars_controller.h"

#include "engine/core/game_object.h"
#include "presentation/star_place.h"

using engine::GameObject;

void StarsController::SetPlaces(std::vector<StarPlace*> places) {
    _places.assign(places.begin(), places.end());
}

void StarsController::SetRates(GameObject* greenRate, GameObject* greyRate) {
    _greenRate = greenRate;
    _greyRate = greyRate;
}

// An empty reference is skipped, so a row works without some of its pictures.
void StarsController::Show(const engine::Ref<GameObject>& object, bool shown) {
    if (GameObject* o = object.Get()) o->SetActive(shown);
}

void StarsController::OnEnable() {
    OnStarClick.Add(this, [this](int num) { StarClick(num); });
    if (_currentStarNum <= 0) {
        Show(_greyRate, true);
        Show(_greenRate, false);
    }
}

void StarsController::StarClick(int num) {
    if (_greenRate && !_greenRate->ActiveSelf()) {
        Show(_greenRate, true);
        Show(_greyRate, false);
    }
    _currentStarNum = num;
    // Slots count from 1 but indexes from 0: a tap on 3 fills indexes 0 to 2 and empties the rest.
    for (size_t i = 0; i < _places.size(); ++i)
        if (StarPlace* place = _places[i].Get()) Show(place->Star, static_cast<int>(i) <= num - 1);
}

void StarsController::OnDisable() {
    for (auto& place : _places)
        if (place) Show(place->Star, false);
    Show(_greyRate, true);
    Show(_greenRate, false);
    OnStarClick.Remove(this);
}
