#pragma once

#include <vector>

#include "engine/core/object.h"
#include "framework/movement_model_controller.h"
#include "games/sizes/e_size_type.h"
#include "games/sizes/sizes_model.h"
#include "games/sizes/sizes_parent.h"

// The Sizes game: a set of objects that differ only in size is shown in its
// right order on its holder, then flies apart to the start places; the child
// rebuilds the row. The row runs left to right or right to left, drawn once
// per activation. Every fifth right drop brings the next set at once.
class SizesController : public MovementModelController<SizesController, SizesModel> {
  public:
    // The sets not yet shown; a set leaves the list when it is drawn.
    std::vector<SizesParent*> _parentses;
    ESizeType CurrentSizeType = ESizeType::LeftToRight;
    // One holder per set, in the order of _parentses; turned by 180 degrees for
    // the right-to-left layout, which mirrors the order of its places.
    std::vector<engine::Ref<engine::GameObject>> _parentPlaces;

    void OnEnable() override;
    void Start() override;
    void ShowObj() override;
    void CheckScore() override;
    engine::Vec3 GetTargetPosition(SizesModel* model) override;
    // An object's target is its place in its holder.
    engine::GameObject* GetTargetObject(SizesModel* model) override;
    void CallTutor() override;

    // A set is complete, and the next one due, every this many right drops.
    static constexpr int kSetSize = 5;
    // The presentation of a set of n objects, in seconds from the draw.
    static constexpr float kFadeStep = 0.2f;
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr float kPulseStep = 0.3f;
    static constexpr float kCommonPulseStep = 0.35f;
    static constexpr float kPulseScale = 1.25f;
    static constexpr float kPulseHalfSeconds = 0.3f;
    static constexpr float kFlightStep = 0.4f;
    static constexpr float kFlightDelay = 1.5f;
    static constexpr float kFlightSeconds = 0.3f;
    static constexpr float kCreateSoundStep = 0.3f;
    static constexpr float kCreateSoundDelay = 1.0f;

    // When the last object of a set of n reaches its start place.
    static float PresentationSeconds(int n) { return n * kFlightStep + kFlightDelay + kFlightSeconds; }

  private:
    void LayOut();
    void PresentObject(int i, int n);
    void PointAtFirstUnplaced();
};
