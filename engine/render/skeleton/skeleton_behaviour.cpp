/*
 * Plays a skeleton's animation and turns its pose into draw items. Awake loads the data and starts
 * the first animation, Update moves the player's time on, and CollectDraw places each part of the
 * current pose by the object's transform. SetAnimation and Update share _setFrame, which holds a
 * new animation at its start for the frame it was set in.
 */
#include "engine/render/skeleton/skeleton_behaviour.h"

#include "engine/core/automation_output.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/render/draw_context.h"
#include "engine/render/draw_info.h"
#include "engine/render/draw_placement.h"
#include "engine/render/skeleton/skeleton_library.h"

namespace engine {

// The path is kept even when loading fails, so a later Awake can try again. A null result still
// goes to the player and replaces the data it had.
bool SkeletonBehaviour::SetSkeleton(const std::string& path) {
    SkeletonPath = path;
    if (!Runtime::HasCurrent()) {
        Log::Error("Skeleton " + path + " cannot load without an engine runtime");
        return false;
    }
    auto data = SkeletonLibrary::Shared().Load(path);
    SetSkeletonData(data);
    return data != nullptr;
}

void SkeletonBehaviour::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
    _player.SetData(std::move(data));
}

AnimationTrack SkeletonBehaviour::SetAnimation(int track, const std::string& name, bool loop) {
    AnimationTrack started = _player.SetAnimation(track, name, loop);
    nlohmann::json line = {{"ev", "anim"},
                           {"path", GetGameObject() ? GetGameObject()->Path() : std::string()},
                           {"name", name},
                           {"loop", loop}};
    // The event goes out for an unknown name too, marked as missing, but only a found animation
    // stamps the frame below.
    if (!started.Found) line["missing"] = true;
    AutomationOutput::Emit(std::move(line));
    if (started.Found) _setFrame = Time::FrameCount();
    return started;
}

std::vector<PartPose> SkeletonBehaviour::WorldPose() {
    std::vector<PartPose> parts = _player.Pose();
    if (!GetGameObject()) return parts;
    const Transform& t = GetTransform();
    Vec3 s = t.LossyScale();
    Affine2 place = Affine2::FromTrs(t.Position().XY(), t.EulerZ(), {s.x, s.y});
    // The right-hand map applies first: part to skeleton, then skeleton to world. Without a game
    // object the parts stay in skeleton space.
    for (auto& p : parts) p.Transform = place * p.Transform;
    return parts;
}

std::optional<Vec2> SkeletonBehaviour::BoneWorldPosition(const std::string& bone) {
    std::optional<Vec2> at = _player.BonePosition(bone);
    if (!at || !GetGameObject()) return at;
    const Transform& t = GetTransform();
    Vec3 s = t.LossyScale();
    return Affine2::FromTrs(t.Position().XY(), t.EulerZ(), {s.x, s.y}).Apply(*at);
}

void SkeletonBehaviour::CollectDraw(DrawContext& context) {
    const std::vector<PartPose>& parts = _player.Pose();
    if (parts.empty()) return;
    DrawPlacement object = DrawPlacement::Of(GetTransform());
    Affine2 place = Affine2::FromTrs(object.Position.XY(), object.Rotation, object.Scale);
    DrawItem item;
    item.Kind = IsCanvasFigure() ? DrawKind::Image : DrawKind::Sprite;
    // Part sizes already have the picture's proportions; squash and stretch
    // must reach the screen.
    item.PreserveAspect = false;
    for (const PartPose& part : parts) {
        if (part.Alpha <= 0) continue;
        Affine2 m = place * part.Transform;
        DrawPlacement at = object;
        // Items are placed by their centre, but a part's origin is its pivot. For a 100 x 40 part
        // with pivot (0, 0), the top-left corner, the centre is at (50, -20) before mapping.
        Vec2 centre = m.Apply({(0.5f - part.Pivot.x) * part.Size.x, (part.Pivot.y - 0.5f) * part.Size.y});
        at.Position = {centre.x, centre.y, object.Position.z};
        // Rotation and a signed scale; the shear a rotated part on a squashed
        // parent would add cannot be drawn and is left out.
        at.Rotation = m.RotationDegrees();
        // Scale().y is negative when the combined map mirrors, and the draw list turns that sign
        // into a flip.
        at.Scale = m.Scale();
        at.SortingOrder = SortingOrder;
        at.Layer = Layer;
        item.Picture = part.Picture;
        item.Size = part.Size;
        item.Tint = {1, 1, 1, part.Alpha};
        context.Add(item, at);
    }
}

void SkeletonBehaviour::Describe(DrawInfo& info) const {
    // The first drawable to name a picture wins. Data handed over through SetSkeletonData may not
    // match SkeletonPath, so the loaded data's own path goes first.
    if (!info.sprite.empty()) return;
    info.sprite = _player.Data() ? _player.Data()->Path : SkeletonPath;
}

void SkeletonBehaviour::Awake() {
    if (!_player.Data() && !SkeletonPath.empty()) SetSkeleton(SkeletonPath);
    // A copy keeps the animation its template was playing.
    if (_player.Data() && _player.CurrentAnimationName().empty() && !StartAnimation.empty())
        SetAnimation(0, StartAnimation, StartLoop);
}

void SkeletonBehaviour::Update() {
    // Without this, a new animation would first show already advanced: at a DeltaTime of 0.02 and
    // a TimeScale of 0.5, it would be 0.01 seconds in.
    if (_setFrame == Time::FrameCount()) return;
    _player.Advance(Time::DeltaTime() * TimeScale);
}

}  // namespace engine
