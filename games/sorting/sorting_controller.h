#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/tween/tween_handle.h"
#include "framework/movement_model_controller.h"
#include "games/sorting/sorting_model.h"
#include "games/sorting/target_color_controller.h"

namespace engine {
class SpriteRenderer;
}

// The Sorting game: one food at a time comes to the table and pulses; the
// child puts it into the fridge or the cupboard. Both doors stand open while a
// food is held; a right drop stores it and brings the next, a wrong one sends
// it back to its start place, pulsing again.
class SortingController : public MovementModelController<SortingController, SortingModel> {
  public:
    // The foods not yet shown; a food leaves the list when it is drawn.
    std::vector<SortingModel*> _models;
    // The fridge and the cupboard.
    std::vector<engine::Ref<TargetColorController>> _targetColorController;
    // 0 and 1 drawn while no food is held (closed doors), 2 and 3 while one is (open).
    std::vector<engine::Ref<engine::SpriteRenderer>> _doors;
    SortingModel* _currentModel = nullptr;
    engine::TweenHandle _tweenScalingCurrentMode;

    void Start() override;
    void ShowObj() override;
    void ClickObject(SortingModel* movementModel) override;
    void DropObject(SortingModel* movementModel) override;
    void AdditionalLogic(SortingModel* model, bool isTruePos) override;
    void CheckScore() override;
    void CallTutor() override;

    int GetRandomIterator();

    static constexpr float kArriveSeconds = 0.5f;
    static constexpr float kPulseScale = 1.3f;
    static constexpr float kPulseSeconds = 0.8f;
    static constexpr float kHeldScale = 1.3f;
    static constexpr float kBackToSizeSeconds = 0.2f;
    static constexpr float kStoreSoundDelay = 0.3f;

  private:
    void StartPulse(SortingModel* model);
    void TellTargets(bool picked);
    void ShowDoors(bool open);
    void PointAtCurrentModel();
};
