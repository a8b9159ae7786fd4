#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/drawable.h"
#include "engine/render/skeleton/skeleton_player.h"
#include "engine/tween/alpha_target.h"

namespace engine {

// What the two skeleton components share: a skeleton file, its animation state
// advanced by game time, and the pose placed where the object stands. The world
// figure (SkeletonAnimation) and the canvas figure (SkeletonGraphic) differ only
// in which layer draws them.
class SkeletonBehaviour : public Component, public IDrawable, public IAlphaTarget {
  public:
    // Scene data: the skeleton file under assets/, and the animation the figure
    // starts with (none when empty).
    std::string SkeletonPath;
    std::string StartAnimation = "Idle";
    bool StartLoop = true;
    // World figures: order among world drawables at the same depth, camera layer.
    int SortingOrder = 0;
    int Layer = 0;
    // Game seconds to animation seconds; 0 holds the pose (the cast sheet).
    float TimeScale = 1;

    // Loads the file now (through the runtime's library) and shows its setup pose.
    bool SetSkeleton(const std::string& path);
    void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
    const SkeletonData* Data() const { return _player.Data(); }

    AnimationTrack SetAnimation(int track, const std::string& name, bool loop);
    float CurrentDuration() const { return _player.CurrentDuration(); }
    std::string CurrentAnimationName() const { return _player.CurrentAnimationName(); }
    bool IsCurrentComplete() const { return _player.IsCurrentComplete(); }
    bool CurrentLoops() const { return _player.CurrentLoops(); }
    float Duration(const std::string& name) const { return _player.Duration(name); }
    bool HasAnimation(const std::string& name) const { return _player.HasAnimation(name); }
    // The whole figure's alpha (the tutorial hand fades with it).
    float Alpha() const override { return _player.Alpha(); }
    void SetAlpha(float alpha) override { _player.SetAlpha(alpha); }

    // Moves the animation on; Update does this with the frame's time.
    void Advance(float dt) { _player.Advance(dt); }
    SkeletonPlayer& Player() { return _player; }
    const SkeletonPlayer& Player() const { return _player; }

    // Parts in skeleton units, relative to the object.
    const std::vector<PartPose>& LocalPose() { return _player.Pose(); }
    // Parts placed by the object's transform (world space, or canvas space for
    // an object on a canvas), in draw order.
    std::vector<PartPose> WorldPose();
    // Where a bone of the figure is now, placed by the object's transform as
    // WorldPose places the parts; none without such a bone.
    std::optional<Vec2> BoneWorldPosition(const std::string& bone);

    // True for the figure drawn on the UI canvas.
    virtual bool IsCanvasFigure() const = 0;

    // One picture per visible part, in the skeleton's draw order.
    void CollectDraw(DrawContext& context) override;
    int DrawOrder() const override { return SortingOrder; }
    void Describe(DrawInfo& info) const override;

    void Awake() override;
    void Update() override;

  private:
    SkeletonPlayer _player;
    // The frame in which the current animation was set: it does not advance in
    // that frame, so after n frames it has run n * dt whichever component set it.
    int64_t _setFrame = -1;
};

}  // namespace engine
