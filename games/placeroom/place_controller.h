#pragma once

#include <vector>

#include "framework/movement_model_controller.h"
#include "games/placeroom/place_model.h"
#include "games/placeroom/place_parent.h"

// The Place room game: one thing of the room at a time goes to its silhouette.
// A coin toss at each start decides whether all silhouettes show from the
// beginning or each only while its thing is held.
class PlaceController : public MovementModelController<PlaceController, PlaceModel> {
  public:
    std::vector<PlaceModel*> _models;
    PlaceModel* _currentModel = nullptr;
    bool _needSpritePlaceEnable = true;

    void OnEnable() override;
    void Start() override;
    engine::Vec3 GetTargetPosition(PlaceModel* model) override;
    // A thing's target is its silhouette.
    engine::GameObject* GetTargetObject(PlaceModel* model) override;
    void CheckScore() override;
    void ShowObj() override;
    void ClickObject(PlaceModel* model) override;
    void CallTutor() override;
    void AdditionalLogic(PlaceModel* model, bool isTruePos) override;

  private:
    void PointAtCurrentModel();
};
