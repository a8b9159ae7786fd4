/*
 * Runs the cast of a scene: onlookers at the sides, visitors that jump in, and figures that react
 * when pressed. Onlookers are drawn first and leave _chars, so they are not drawn as visitors. A
 * visit is a cycle: a countdown calls ShowJumpChar, a press calls HideChar, and the end of the
 * exit starts the next countdown. Data.IsPick marks a busy figure and turns further presses away.
 * Delayed steps take their length from the animation just set and hold Refs, since a figure may be
 * gone when they run.
 */
#include "presentation/character_controller.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/tween/tweens.h"
#include "framework/game_services.h"

using engine::Ref;

namespace {

// With onlookers at the sides only Bear, Cow2, MomCow and Dog visit: they come
// up from below, clear of the onlookers.
bool CanJumpWithSides(ECharacterType t) {
    // Compares enum values, so the order of ECharacterType is part of the rule: whatever stands
    // before Rabbit may visit.
    return static_cast<int>(t) < static_cast<int>(ECharacterType::Rabbit);
}

bool PeeksWithUgolIdle(ECharacterType t) {
    return t == ECharacterType::Cow1 || t == ECharacterType::DadBull || t == ECharacterType::Lisa;
}

// The side picks for draws a (over the whole list) and b (over the list without
// the left one), as the placement rule makes them; -1 where the rule would
// step off the list.
int LeftIndex(const std::vector<ECharacterType>& list, int a) {
    ECharacterType t = list[static_cast<size_t>(a)];
    // DadBull and MomCow give way to the next entry, which is taken whatever its type. In Dog,
    // DadBull, Pig a draw of 1 yields 2; with DadBull last the next index would be past the end,
    // hence -1.
    if (t != ECharacterType::DadBull && t != ECharacterType::MomCow) return a;
    return a + 1 < static_cast<int>(list.size()) ? a + 1 : -1;
}

int RightIndex(const std::vector<ECharacterType>& list, int b) {
    // DadBull gives way to the entry before it; at index 0 that is already -1, the same failure
    // mark.
    if (list[static_cast<size_t>(b)] != ECharacterType::DadBull) return b;
    return b - 1;
}

// The length of the animation just set on the figure.
float DurationOf(engine::SkeletonBehaviour* figure) {
    // Must be read after SetAnimation, as it reports the current animation. Without a figure the
    // length is zero, and callers still schedule their follow-up step.
    return figure ? figure->CurrentDuration() : 0.0f;
}

}  // namespace

void CharacterController::OnEnable() {
    // The onlookers are chosen once per scene: waking again (after being
    // switched off) must not take two more out of the roster.
    if (_needSideCharacter && _sideChars.empty()) InitializeCharacterOnSides();
    if (_isMainMenu) {
        OnPickCharacter.Add(this, [this](Character* c) { PickOnMenuCharacter(c); });
    } else {
        OnClickChar.Add(this, [this](Character* c) { HideChar(c); });
        OnSidePickCharacter.Add(this, [this](Character* c) { PickSideCharacter(c); });
        OnPlayReactAnimation.Add(this, [this](bool v) { PlayReactForSideCharacters(v); });
        TimerForShowCharacter();
    }
    if (_isCooking) OnPickCookingCharacter.Add(this, [this](Character* c) { PickCookingCharacter(c); });
    OnDisablePick.Add(this, [this] { DisablingPick(); });
    _canPick = true;
    OnCallCharacter.Add(this, [this] { TimerForShowCharacter(); });
    OnWin.Add(this, [this] { Win(); });
}

void CharacterController::OnDisable() {
    OnPickCharacter.RemoveAll(this);
    OnClickChar.RemoveAll(this);
    OnSidePickCharacter.RemoveAll(this);
    OnPlayReactAnimation.RemoveAll(this);
    OnPickCookingCharacter.RemoveAll(this);
    OnDisablePick.RemoveAll(this);
    OnCallCharacter.RemoveAll(this);
    OnWin.RemoveAll(this);
    // Pending delays end here as well, so no countdown brings in a visitor while the controller is
    // off. The check skips the call when no runtime is current.
    if (engine::Runtime::HasCurrent()) engine::Tweens::KillAll();
}

// Walks through the pairs of draws that InitializeCharacterOnSides can make and returns the first
// fault as text, or an empty string. Four characters mean 4 times 3, or 12 pairs. A roster of two
// passes the size test but leaves nobody to jump in, so three is the real minimum.
std::string CharacterController::RosterFault(const std::vector<ECharacterType>& roster, bool sideCharacters) {
    if (!sideCharacters) return {};
    const int n = static_cast<int>(roster.size());
    if (n < 2) return "two side characters need at least two characters";
    // Every draw the placement can make must land on the list and leave a
    // character that may jump in.
    for (int a = 0; a < n; ++a) {
        int left = LeftIndex(roster, a);
        if (left < 0) return ToString(roster[static_cast<size_t>(a)]) + " must not stand last";
        std::vector<ECharacterType> rest = roster;
        rest.erase(rest.begin() + left);
        for (int b = 0; b < n - 1; ++b) {
            int right = RightIndex(rest, b);
            if (right < 0) return "DadBull must not stand first once the left character is taken out";
            std::vector<ECharacterType> jumpers = rest;
            jumpers.erase(jumpers.begin() + right);
            bool any = false;
            for (ECharacterType t : jumpers) any = any || CanJumpWithSides(t);
            if (!any) return "a Bear, Cow2, MomCow or Dog must be left to jump in";
        }
    }
    return {};
}

void CharacterController::InitializeCharacterOnSides() {
    std::vector<ECharacterType> types;
    // An empty slot counts as Bear, so that types keeps the same indexes as _chars and the
    // placement rule does not shift the draw.
    for (auto& c : _chars) types.push_back(c ? c->Data.Type : ECharacterType::Bear);
    const int n = static_cast<int>(_chars.size());
    if (n < 2 || !_forSideCharacterPoints[0] || !_forSideCharacterPoints[1]) {
        engine::Log::Error("[CharacterController] side characters need two characters and two side points");
        return;
    }
    // A roster that breaks the placement rule would make the rule step off
    // the list; the drawn character then stays where it is.
    int a = engine::Random::Range(0, n);
    int left = LeftIndex(types, a);
    if (left < 0) {
        engine::Log::Error("[CharacterController] " + ToString(types[static_cast<size_t>(a)]) +
                           " stands last in the roster");
        left = a;
    }
    Ref<Character> l = _chars[static_cast<size_t>(left)];
    // Both lists lose the same entry, or RightIndex would judge a different character from the one
    // taken.
    _chars.erase(_chars.begin() + left);
    types.erase(types.begin() + left);

    int b = engine::Random::Range(0, n - 1);
    int right = RightIndex(types, b);
    if (right < 0) {
        engine::Log::Error("[CharacterController] DadBull stands first in the roster");
        right = b;
    }
    Ref<Character> r = _chars[static_cast<size_t>(right)];
    _chars.erase(_chars.begin() + right);

    PlaceAtSide(l.Get(), 0);
    PlaceAtSide(r.Get(), 1);
    _sideChars = {l, r};
}

void CharacterController::PlaceAtSide(Character* c, int side) {
    if (!c) return;
    engine::GameObject* o = c->GetGameObject();
    const float s = c->Data.CustomScale;
    o->GetTransform().SetLocalScale({s, s, s});
    o->SetParent(_forSideCharacterPoints[static_cast<size_t>(side)].Get(), true);
    o->SetActive(true);
    // Zero in the parent's space sets the figure on its side point. The MomCow and Pig shifts must
    // follow, or this line would wipe them out.
    o->GetTransform().SetLocalPosition({0, 0, 0});
    if (c->Data.Type == ECharacterType::MomCow) {
        engine::Vec3 p = o->GetTransform().Position();
        o->GetTransform().SetPosition({p.x, p.y - kMomCowSideDrop, p.z});
    } else if (c->Data.Type == ECharacterType::Pig) {
        engine::Vec3 p = o->GetTransform().LocalPosition();
        o->GetTransform().SetLocalPosition({p.x, p.y + kPigSideLift, p.z});
    }
    c->Data.IsOnSide = true;
    if (auto* f = c->Figure()) f->SetAnimation(0, "Idle", true);
}

void CharacterController::TimerForShowCharacter() {
    // One is added because the upper end is excluded, so kShowMaxSeconds itself can be drawn.
    _showTime = engine::Random::Range(kShowMinSeconds, kShowMaxSeconds + 1);
    // OnCallCharacter may ask for a countdown while one is running; ending the old one keeps a
    // single visit pending.
    _awaiter.Kill();
    Ref<CharacterController> self(this);
    _awaiter = engine::Tweens::Delay(static_cast<float>(_showTime))->OnComplete([self] {
        if (self) self->ShowJumpChar();
    });
}

Character* CharacterController::DrawJumpCharacter() const {
    // With onlookers at the sides only Bear, Cow2, MomCow and Dog may visit.
    // Drawing among those directly is the same uniform choice as drawing again
    // until one comes up, and it cannot spin when none is left.
    std::vector<Character*> pool;
    for (auto& c : _chars)
        if (c && (!_needSideCharacter || CanJumpWithSides(c->Data.Type))) pool.push_back(c.Get());
    if (pool.empty()) return nullptr;
    return pool[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(pool.size())))];
}

void CharacterController::ShowJumpChar() {
    // No new countdown is started when the visit is refused; with a visitor in view, HideChar
    // starts it on the way out.
    if (_isWin || _activeCharacter) return;
    Character* c = DrawJumpCharacter();
    if (!c) {
        engine::Log::Warning("[CharacterController] no character can jump in");
        return;
    }
    // HideChar leaves the flag set after a visit; unless cleared, the figure could not be sent
    // away a second time.
    c->Data.IsPick = false;
    _activeCharacter = c;
    engine::GameObject* o = c->GetGameObject();
    if (JumpsInFromBelow(c->Data.Type)) {
        float x = engine::Random::Range(CustomRangeForPositions[0], CustomRangeForPositions[1]);
        o->GetTransform().SetPosition({x, c->Data.CustomYPosition, kJumpInZ});
    } else {
        o->GetTransform().SetPosition(c->Data.CustomPositionForSideJumppCharacters);
    }
    o->SetActive(true);
    engine::SkeletonBehaviour* figure = c->Figure();
    if (figure) figure->SetAnimation(0, "Ugol_1", false);
    GameServices::PlaySound(c->GetRandomSound());
    GameServices::PlaySound(ESoundName::JumpIn);
    Ref<Character> who(c);
    const std::string rest = PeeksWithUgolIdle(c->Data.Type) ? "Ugol_Idle" : "Idle";
    engine::Tweens::Delay(DurationOf(figure))->OnComplete([who, rest] {
        // Tapped while still coming in: it is already leaving.
        if (!who || who->Data.IsPick) return;
        if (auto* f = who->Figure()) f->SetAnimation(0, rest, true);
    });
}

void CharacterController::HideChar(Character* c) {
    if (GameServices::GameIsBlocked() || !_activeCharacter || !c || c->Data.IsPick) return;
    // Only the visitor in view leaves; a figure that is part of the game stays.
    if (_activeCharacter.Get() != c) return;
    GameServices::PlaySound(ESoundName::PickOnCharacter);
    // Set before the exit starts, so a second tap is ignored and the entrance's delayed step does
    // not put the figure back to rest.
    c->Data.IsPick = true;
    engine::SkeletonBehaviour* figure = c->Figure();
    if (figure) figure->SetAnimation(0, "Ugol_2", false);
    GameServices::PlaySound(ESoundName::JumpOut);
    Ref<Character> who(c);
    Ref<CharacterController> self(this);
    // _activeCharacter stays set until the exit has played, so no other visitor comes in
    // meanwhile. The next countdown begins even if the figure itself is gone by then.
    engine::Tweens::Delay(DurationOf(figure))->OnComplete([who, self] {
        if (who) who->GetGameObject()->SetActive(false);
        if (!self) return;
        self->TimerForShowCharacter();
        self->_activeCharacter.Reset();
    });
}

void CharacterController::PickSideCharacter(Character* c) {
    // _canPick holds back onlookers and cooking figures; menu figures and visitors do not look at
    // it.
    if (GameServices::GameIsBlocked() || !_canPick || !c || c->Data.IsPick) return;
    engine::SkeletonBehaviour* figure = c->Figure();
    if (figure) figure->SetAnimation(0, "Happy", false);
    c->Data.IsPick = true;
    GameServices::PlaySound(c->GetRandomSound());
    Ref<Character> who(c);
    engine::Tweens::Delay(DurationOf(figure))->OnComplete([who] {
        if (!who) return;
        who->Data.IsPick = false;
        if (auto* f = who->Figure()) f->SetAnimation(0, "Idle", true);
    });
}

// Callers check c for null. With times at 2 and a Happy of 1.5 seconds, the second run begins at
// 1.5 and Idle returns at 3.0; greater values also give two runs. The voice sounds once, and
// IsPick stays set until the end.
void CharacterController::PlayJoy(Character* c, int times) {
    c->Data.IsPick = true;
    engine::SkeletonBehaviour* figure = c->Figure();
    if (figure) figure->SetAnimation(0, "Happy", false);
    const float t = DurationOf(figure);
    GameServices::PlaySound(c->GetRandomSound());
    Ref<Character> who(c);
    auto rest = [who] {
        if (!who) return;
        if (auto* f = who->Figure()) f->SetAnimation(0, "Idle", true);
        who->Data.IsPick = false;
    };
    if (times <= 1) {
        engine::Tweens::Delay(t)->OnComplete(rest);
        return;
    }
    engine::Tweens::Delay(t)->OnComplete([who, t, rest] {
        if (!who) return;
        if (auto* f = who->Figure()) f->SetAnimation(0, "Happy", false);
        engine::Tweens::Delay(t)->OnComplete(rest);
    });
}

void CharacterController::PickOnMenuCharacter(Character* c) {
    if (GameServices::GameIsBlocked() || !c || c->Data.IsPick) return;
    PlayJoy(c, c->Data.NeedLongerTime ? 2 : 1);
}

void CharacterController::PickCookingCharacter(Character* c) {
    if (GameServices::GameIsBlocked() || !_canPick || !c || c->Data.IsPick) return;
    BubbleController* bubbles = _bubbleController.Get();
    // Without a bubble to hide, the figure reacts as in the menu.
    if (!bubbles) {
        PlayJoy(c, c->Data.NeedLongerTime ? 2 : 1);
        return;
    }
    c->Data.IsPick = true;
    bubbles->HideBubble(0, kCookingBubbleScale);
    engine::SkeletonBehaviour* figure = c->Figure();
    if (figure) figure->SetAnimation(0, "Happy", false);
    Ref<Character> who(c);
    Ref<BubbleController> bubble(bubbles);
    // The bubble returns with Idle, but the figure takes presses again only kCookingPickRest
    // later, which keeps a new press from hiding the bubble just as it appears.
    engine::Tweens::Delay(DurationOf(figure))->OnComplete([who, bubble] {
        if (!who) return;
        if (auto* f = who->Figure()) f->SetAnimation(0, "Idle", true);
        if (bubble) bubble->ShowBubble(0, kCookingBubbleScale);
        engine::Tweens::Delay(kCookingPickRest)->OnComplete([who] {
            if (who) who->Data.IsPick = false;
        });
    });
}

void CharacterController::PlayReactForSideCharacters(bool value) {
    if (GameServices::GameIsBlocked()) return;
    if (value)
        PlayGoodAnimations();
    else
        PlayNegativeAnimations();
}

// Leaves IsPick alone, so an onlooker can still be pressed during this reaction. An empty Ref or a
// missing figure is skipped.
void CharacterController::PlayOnceThenIdle(Character* c, const std::string& once) {
    engine::SkeletonBehaviour* figure = c ? c->Figure() : nullptr;
    if (!figure) return;
    figure->SetAnimation(0, once, false);
    Ref<Character> who(c);
    engine::Tweens::Delay(DurationOf(figure))->OnComplete([who] {
        if (!who) return;
        if (auto* f = who->Figure()) f->SetAnimation(0, "Idle", true);
    });
}

void CharacterController::PlayGoodAnimations() {
    for (auto& c : _sideChars) PlayOnceThenIdle(c.Get(), "Happy");
}

void CharacterController::PlayNegativeAnimations() {
    for (auto& c : _sideChars) PlayOnceThenIdle(c.Get(), "No");
}

Character* CharacterController::GetCharacterNearDropObject(engine::GameObject* dropObject) const {
    if (!dropObject) return nullptr;
    engine::Vec3 d = dropObject->GetTransform().Position();
    // The first match in list order wins where boxes overlap. _bounds holds half sizes, edges
    // included, and z is ignored: with bounds of 1 and 2, a drop 0.8 aside and 1.5 above is a hit,
    // one 1.1 aside is not.
    for (auto& c : _foodCharacters) {
        if (!c) continue;
        engine::Vec3 p = c->GetTransform().Position();
        if (std::fabs(p.x - d.x) <= _bounds.x && std::fabs(p.y - d.y) <= _bounds.y) return c.Get();
    }
    return nullptr;
}
