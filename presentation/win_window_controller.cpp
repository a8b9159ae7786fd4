/*
 * Runs a win window that goes on to the menu by itself. Becoming active starts the timed menu
 * load, a wait for each star that bursts it ahead of that load, and one cheering character, recast
 * if its type already stands in the scene. Tapped stars burst at once, and enough taps replace the
 * timed load with a separate one. The stored tween handles connect these steps, since a tap has to
 * cancel what it makes pointless.
 */
#include "presentation/win_window_controller.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/render/particle_system.h"
#include "engine/render/skeleton/skeleton_behaviour.h"
#include "engine/tween/tweens.h"
#include "framework/game_services.h"
#include "presentation/character.h"
#include "presentation/star_animation.h"

using engine::GameObject;
using engine::Tweens;

// The list of waits is sized first because ScheduleStarBursts writes into it by star index.
void WinWindowController::OnEnable() {
    // One wait per star; more stars than the window is laid out for still get theirs.
    _forStarTweens.assign(std::max<size_t>(kMaxStars, Stars.size()), engine::TweenHandle{});
    _menuSceneLoad = LoadMenuAfter(DurationBeforeMenuLoad);
    ScheduleStarBursts();
    ShowOneCharacter();
    if (GameObject* button = _continueButton.Get())
        Tweens::Scale(button, kButtonPulseScale, kButtonPulseSeconds)
            ->SetLoops(engine::kInfiniteLoops, engine::LoopType::Yoyo);
}

void WinWindowController::Start() {
    Play(ESoundName::Positive6);
    // The + 1 lets the last voice be drawn, since the integer Range leaves out its upper limit.
    const int voice =
        engine::Random::Range(static_cast<int>(kFirstWinVoice), static_cast<int>(kLastWinVoice) + 1);
    Play(static_cast<ESoundName>(voice));
    _tPickForContinueSound =
        Tweens::Delay(kReminderSeconds)->OnComplete([] { Play(ESoundName::Wait5SecWinWindow); });
}

void WinWindowController::OnDisable() {
    // KillAll also reaches tweens with no handle here, such as the button's pulse, and the pending
    // menu load, which would otherwise still change the scene.
    Tweens::KillAll();
    for (auto& character : Characters)
        if (GameObject* c = character.Get()) c->SetActive(false);
}

void WinWindowController::ScheduleStarBursts() {
    for (size_t i = 0; i < Stars.size(); ++i) {
        // With 10 s before the menu and a lead of 1 s, the stars would burst at 9 s. A star tapped
        // earlier is inactive by then and is passed over.
        _forStarTweens[i] = Tweens::Delay(DurationBeforeMenuLoad - kStarsBurstBeforeMenu)
                                ->SetLink(this)
                                ->OnComplete([this, i] {
                                    StarAnimation* star = Stars[i].Get();
                                    if (star && star->GetGameObject()->ActiveSelf())
                                        Burst(star->GetGameObject());
                                });
    }
}

void WinWindowController::ShowOneCharacter() {
    if (Characters.empty()) return;
    // Only the first two entries compete, however long the list is; a single entry gives index 0.
    const int choices = std::min<int>(2, static_cast<int>(Characters.size()));
    const size_t i = static_cast<size_t>(engine::Random::Range(0, choices));
    if (GameObject* c = Characters[i].Get()) {
        CastTheCheer(i);
        c->SetActive(true);
    }
}

namespace {

// The characters standing in the loaded scenes now.
std::vector<Character*> StandingCharacters() {
    std::vector<Character*> out;
    if (!engine::Runtime::HasCurrent()) return out;
    for (engine::Scene* scene : engine::Runtime::Current().LoadedScenes())
        for (auto& root : scene->Roots())
            root->Walk([&out](GameObject& o) {
                if (!o.ActiveInHierarchy()) return;
                if (auto* c = o.GetComponent<Character>(); c && c->Enabled()) out.push_back(c);
            });
    return out;
}

}  // namespace

// Keeps the window from showing a character that already stands in the scene. If its type stands
// nowhere, or no type is listed for it, nothing changes.
void WinWindowController::CastTheCheer(size_t i) {
    if (i >= CharacterTypes.size()) return;
    const std::vector<Character*> standing = StandingCharacters();
    auto stands = [&standing](ECharacterType t) {
        return std::any_of(standing.begin(), standing.end(), [t](Character* c) { return c->Data.Type == t; });
    };
    const ECharacterType own = CharacterTypes[i];
    if (!stands(own)) return;
    // Another member of the cast, from a place drawn at random, who stands nowhere.
    const size_t n = CastSkeletons.size();
    const size_t first = n ? static_cast<size_t>(engine::Random::Range(0, static_cast<int>(n))) : 0;
    // The list is walked once round from the drawn place: with 5 entries and a start at 3 the
    // order is 3, 4, 0, 1, 2.
    for (size_t k = 0; k < n; ++k) {
        const auto& [type, skeleton] = CastSkeletons[(first + k) % n];
        if (type == own || stands(type)) continue;
        auto* figure = Characters[i] ? Characters[i]->GetComponent<engine::SkeletonBehaviour>() : nullptr;
        const engine::SkeletonData* before = figure ? figure->Data() : nullptr;
        // The height is read before SetSkeleton, which replaces the data it comes from.
        const float height = before ? before->Height : 0;
        if (!figure || !figure->SetSkeleton(skeleton)) continue;
        // As tall as the one it stands in for.
        if (height > 0 && figure->Data()->Height > 0) {
            engine::Transform& t = Characters[i]->GetTransform();
            // A scale of 0.5 with a height of 400 before and 500 now gives 0.4, so the figure
            // still stands 200 high.
            const float s = t.LocalScale().y * height / figure->Data()->Height;
            t.SetLocalScale({s, s, t.LocalScale().z});
        }
        if (!figure->StartAnimation.empty())
            figure->SetAnimation(0, figure->StartAnimation, figure->StartLoop);
        // Recorded so that a later showing compares the type the figure now wears.
        CharacterTypes[i] = type;
        return;
    }
    // The whole cast is on the screen: the one standing in the scene cheers here instead.
    for (Character* c : standing)
        if (c->Data.Type == own) c->GetGameObject()->SetActive(false);
}

void WinWindowController::StarClick(GameObject* star) {
    if (!star || !star->ActiveSelf()) return;
    _tPickForContinueSound.Kill();
    Play(ESoundName::BubbleEffect);
    Burst(star);
    const int index = IndexOfStar(star);
    if (index >= 0) _forStarTweens[static_cast<size_t>(index)].Kill();
    ++_currentStarPickCount;
    // The check on the pending load lets the early one start only once: further taps find the
    // timed load already killed.
    if (_currentStarPickCount >= _starPickCount && _menuSceneLoad.IsActive()) {
        _menuSceneLoad.Kill();
        _earlyMenuLoad = LoadMenuAfter(kMenuAfterLastPick);
    }
}

void WinWindowController::Burst(GameObject* star) {
    if (engine::ParticleSystem* particle = _particle.Get()) {
        const engine::Vec3 at = star->GetTransform().Position();
        const GameObject& original = *particle->GetGameObject();
        GameObject::Instantiate(original, {at.x, at.y, 1.0f}, engine::Quat::Identity(), original.Parent());
    }
    star->SetActive(false);
}

// A found index is valid for both Stars and _forStarTweens. For -1 StarClick has no wait to kill,
// but still bursts and counts the star.
int WinWindowController::IndexOfStar(const GameObject* star) const {
    for (size_t i = 0; i < Stars.size() && i < _forStarTweens.size(); ++i)
        if (Stars[i] && Stars[i]->GetGameObject() == star) return static_cast<int>(i);
    return -1;
}

// The returned handle is the caller's means of calling the load off.
engine::TweenHandle WinWindowController::LoadMenuAfter(float seconds) {
    return Tweens::Delay(seconds)->OnComplete([] { engine::SceneManager::LoadScene(kMenuScene); });
}

void WinWindowController::Play(ESoundName sound) {
    GameServices::PlaySound(sound);
}
