#include "games/sizes/sizes_controller.h"

#include <algorithm>
#include <memory>

#include "engine/render/sprite_renderer.h"

namespace {

constexpr float kOnPlaceZ = -2;

// Fires `action` after `seconds` of tween time; like every tween it ends
// quietly when the scene is left.
void After(float seconds, std::function<void()> action) {
    engine::Tweens::Delay(seconds)->OnComplete(std::move(action));
}

// The resting scale is passed in rather than read here, so a pulse started while another is
// unfinished still ends at the proper size.
engine::TweenHandle Pulse(engine::GameObject* o, float from) {
    return engine::Tweens::NewSequence()
        ->Append(
            engine::Tweens::Scale(o, SizesController::kPulseScale * from, SizesController::kPulseHalfSeconds))
        ->Append(engine::Tweens::Scale(o, from, SizesController::kPulseHalfSeconds));
}

}  // namespace

void SizesController::OnEnable() {
    MovementModelController::OnEnable();
    // MAX is the excluded upper bound, so the draw gives 0 or 1.
    CurrentSizeType = static_cast<ESizeType>(engine::Random::Range(0, static_cast<int>(ESizeType::MAX)));
    LayOut();
}

void SizesController::LayOut() {
    const bool mirrored = CurrentSizeType == ESizeType::RightToLeft;
    // In the right-to-left layout only sets that have a holder are placed.
    const size_t sets = mirrored ? std::min(_parentses.size(), _parentPlaces.size()) : _parentses.size();
    // A holder turned by half a turn mirrors the order of its places; each
    // object is turned back inside it so that it stays upright. Both are set
    // either way, so that the drawn layout alone decides how the rows stand.
    const float turn = mirrored ? 180.0f : 0.0f;
    for (size_t i = 0; i < sets; ++i) {
        // In the left-to-right layout a set without a holder is still laid out; only the turn is
        // skipped.
        if (i < _parentPlaces.size() && _parentPlaces[i])
            _parentPlaces[i]->GetTransform().SetLocalEulerZ(turn);
        const auto& models = _parentses[i]->Models;
        for (size_t j = 0; j < models.size(); ++j) {
            SizesModel* m = models[j];
            // The position in the row doubles as the place index: the third object gets 2 and
            // belongs on Places[2].
            m->Data.ParentNumber = static_cast<int>(j);
            engine::GameObject* place = j < m->Places.size() ? m->Places[j].Get() : nullptr;
            if (!place) {
                engine::Log::Error("[SizesController] " + m->GetGameObject()->Path() + " has no place " +
                                   std::to_string(j));
                continue;
            }
            engine::GameObject* o = m->GetGameObject();
            // The parent comes first, because the position, scale and turn below are all relative
            // to the place.
            o->SetParent(place, true);
            o->GetTransform().SetLocalPosition({0, 0, kOnPlaceZ});
            o->GetTransform().SetLocalScale(engine::Vec3::One());
            // In the mirrored layout the holder's 180 and the object's 180 add up to a full turn,
            // which leaves the object upright.
            o->GetTransform().SetLocalEulerZ(turn);
        }
    }
}

void SizesController::Start() {
    PlaySound(SoundNameForStart);
    StopAllRoutines();
    StartRoutine(Timer(TutorIdleTime(), [this] { PointAtFirstUnplaced(); }));
    ShowObj();
}

void SizesController::ShowObj() {
    if (_parentses.empty()) {
        engine::Log::Error("[SizesController.ShowObj] no set left to show");
        return;
    }
    const int k = engine::Random::Range(0, static_cast<int>(_parentses.size()));
    SizesParent* set = _parentses[k];
    // Removed once drawn, so a set is shown only once per game; its objects live on in the scene.
    _parentses.erase(_parentses.begin() + k);
    // A copy in row order, so changes to the active list leave the set's own list untouched.
    _activeModels = set->Models;
    const int n = static_cast<int>(_activeModels.size());
    for (int i = 0; i < n; ++i) PresentObject(i, n);
    After(n * kCreateSoundStep + kCreateSoundDelay, [] { PlaySound(ESoundName::BubbleEffectCreate); });
}

// Schedules the whole entrance of object i of n at once, as separate delays counted from now. With
// n = 3, object 1 fades in after one fade step and pulses alone after three fade steps and one
// pulse step; the common pulse and the flight start for all three together, as their delays depend
// on n alone.
void SizesController::PresentObject(int i, int n) {
    SizesModel* model = _activeModels[i];
    // The callbacks run later, so they hold references and check them before use.
    engine::Ref<SizesModel> m(model);
    engine::Ref<SizesController> self(this);
    // Read before any pulse starts, so it is the resting size.
    const float s = model->GetTransform().LocalScale().x;
    // Shared because the pulse does not exist yet when the callbacks are made: one stores the
    // handle here and a later one stops it.
    auto single = std::make_shared<engine::TweenHandle>();

    After(i * kFadeStep, [m] {
        if (!m) return;
        PlaySound(ESoundName::BubbleEffect03);
        if (m->CurrentSprite) engine::Tweens::Fade(m->CurrentSprite.Get(), 1.0f, kFadeSeconds);
    });
    After(n * kFadeStep + i * kPulseStep, [m, s, single] {
        if (m) *single = Pulse(m->GetGameObject(), s);
    });
    After(n * kFadeStep + n * kCommonPulseStep, [m, s, single] {
        if (!m) return;
        // The last single pulse may still be shrinking back; the common one takes over.
        single->Kill();
        Pulse(m->GetGameObject(), s);
    });
    After(n * kFlightStep + kFlightDelay, [self, m, i] {
        if (!self || !m) return;
        engine::Tweens::Move(m->GetGameObject(), self->GetStartPosition(m.Get()), kFlightSeconds)
            ->OnComplete([self, m, i] {
                if (!self || !m) return;
                // Enabled on arrival, when the object has reached its start position.
                if (m->Collider) m->Collider->SetEnabled(true);
                // Puts the object back at its own index, which keeps the row order the hint relies
                // on; the bound check covers a list that has become shorter during the flight.
                if (i < static_cast<int>(self->_activeModels.size())) self->_activeModels[i] = m.Get();
            });
    });
}

void SizesController::CheckScore() {
    // The win is tested first, because the winning score can also complete a set. With sets of
    // three, scores 3 and 6 would bring a new set, while 4 and 5 do nothing.
    if (currentScore == WinScore)
        Win();
    else if (currentScore % kSetSize == 0)
        ShowObj();
}

engine::GameObject* SizesController::GetTargetObject(SizesModel* model) {
    const int j = model->Data.ParentNumber;
    return j >= 0 && j < static_cast<int>(model->Places.size()) ? model->Places[j].Get() : nullptr;
}

engine::Vec3 SizesController::GetTargetPosition(SizesModel* model) {
    const int j = model->Data.ParentNumber;
    if (j < 0 || j >= static_cast<int>(model->Places.size()) || !model->Places[j]) {
        engine::Log::Error("[SizesController] " + model->GetGameObject()->Path() + " has no place " +
                           std::to_string(j));
        // Without a valid place the object's own position is returned, so the caller still gets a
        // usable point.
        return model->GetTransform().Position();
    }
    return model->Places[j]->GetTransform().Position();
}

void SizesController::CallTutor() {
    RestartIdleCountdown([this] { PointAtFirstUnplaced(); });
}

void SizesController::PointAtFirstUnplaced() {
    // _activeModels runs in row order, so this is the row's first gap.
    SizesModel* t = GetTargetModelFromActiveModels();
    if (!t) return;
    const int j = t->Data.ParentNumber;
    engine::GameObject* place =
        j >= 0 && j < static_cast<int>(t->Places.size()) ? t->Places[j].Get() : nullptr;
    TutorSignals::OnChangeTarget.Raise(t->GetGameObject());
    // The hand presses on the middle of the object's touch area (its pivot is
    // at its foot) and lets go where the foot goes: no raise on either end.
    TutorSignals::OnPlaySwipeTutor.Raise(place, false);
}
