#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/audio_manager.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/routine.h"
#include "engine/core/runtime.h"
#include "engine/core/settings_store.h"
#include "engine/input/collider2d.h"
#include "engine/tween/tweens.h"
#include "framework/character_signals.h"
#include "framework/e_game_mode.h"
#include "framework/e_sound_name.h"
#include "framework/game_services.h"
#include "framework/scene_flow_signals.h"
#include "framework/tutor_signals.h"

// Common base of every game's controller, drag and tap alike. T is the concrete
// controller, T1 the game's object model; each kind of game keeps its own win
// score. The steps both families share live here once: the idle countdown,
// the praise and encouragement streaks, "FirstPlay", opening the win window,
// leaving the scene and going back to the menu.
template <class T, class T1>
class BaseController : public engine::Component {
  public:
    // Scored moves that end the game; copied from the scene data on creation.
    static inline int WinScore = 0;
    int WinScoreFromGame = 0;

    // Raised by the models.
    engine::Event<T1*> OnDrop;
    engine::Event<T1*> OnClick;

    // Scene data.
    EGameMode Mode = EGameMode::Menu;
    ESoundName SoundNameForStart = ESoundName::NONE;
    // Inactive until the win.
    engine::Ref<engine::GameObject> WinWindow;
    // Hidden when the win window opens.
    engine::Ref<engine::GameObject> BackButton;
    // The scene's tutorial controller (a component that is a TutorSignals).
    engine::Ref<engine::Component> _tutorController;
    // Scale of the right-answer effect; zero stands for the answered object's own scale.
    engine::Vec2 CustomScaleParticle;

    int currentScore = 0;
    int _countCorrectMove = 0;
    int _countIncorrectMove = 0;

    void Awake() override { WinScore = WinScoreFromGame; }

    // Waits `duration` game seconds, then calls back; cancelled (and never
    // calling back) when the controller's routines are stopped.
    engine::Routine Timer(float duration, std::function<void()> callback) {
        co_await engine::WaitForSeconds(duration);
        if (callback) callback();
    }

    // A right answer: every third in a row (unless it is the winning one) is
    // praised by a voice.
    void CountRightMove() {
        _countCorrectMove += 1;
        _countIncorrectMove = 0;
        if (_countCorrectMove == 3 && currentScore != WinScoreFromGame) {
            PlayRandomVoice(ESoundName::CorrectMove1, ESoundName::CorrectMove7);
            _countCorrectMove = 0;
        }
    }

    // A wrong answer: every second in a row gets an encouraging voice.
    void CountWrongMove() {
        _countCorrectMove = 0;
        _countIncorrectMove += 1;
        if (_countIncorrectMove == 2) {
            PlayRandomVoice(ESoundName::WrongMove1, ESoundName::WrongMove5);
            _countIncorrectMove = 0;
        }
    }

  protected:
    // Seconds without a move before a hint: the scene's tutorial controller
    // says, 5 without one.
    float TutorIdleTime() const {
        auto* tutor = dynamic_cast<TutorSignals*>(_tutorController.Get());
        return tutor ? tutor->TimeDurationForTutor : 5.0f;
    }

    // The hint that is showing, if any, ends; each family has its own kind.
    virtual void StopCurrentHint() {}

    // The idle countdown starts again: the hint ends, the jumping character
    // waits anew and, unless `paused` (an object is held), `hint` runs after
    // the idle time.
    void RestartIdleCountdown(std::function<void()> hint, bool paused = false) {
        StopCurrentHint();
        CharacterSignals::OnCallCharacter.Raise();
        this->StopAllRoutines();
        if (!paused) this->StartRoutine(this->Timer(TutorIdleTime(), std::move(hint)));
    }

    void HideTutorHand() {
        if (auto* tutor = _tutorController.Get()) tutor->GetGameObject()->SetActive(false);
    }

    // The first win ever is remembered (the rate prompt waits for it).
    static void StoreFirstPlay() {
        if (engine::Prefs::GetInt("FirstPlay", 0) == 0) engine::Prefs::SetInt("FirstPlay", 1);
    }

    void OpenWinWindow() {
        if (WinWindow) WinWindow->SetActive(true);
        if (BackButton) BackButton->SetActive(false);
    }

    // The scene is being left: the menu learns a game was played, every sound stops.
    static void LeaveGameScene() {
        SceneFlowSignals::GameIsPlaying = true;
        if (engine::Runtime::HasCurrent()) engine::AudioManager::Instance().StopMixer();
    }

    // After the win window: every tween ends where it is and the menu loads;
    // `result`, when given, is reported as the level's end.
    void ReturnToMenu(const char* result) {
        engine::Tweens::KillAll();
        if (result) {
            if (LevelAnalyticsService* analytics = GameServices::Analytics())
                analytics->LevelEnd(ToString(Mode), "free", result);
            engine::Log::Info(result);
        }
        engine::SceneManager::LoadScene(0);
    }

    static void PlaySound(ESoundName sound) { GameServices::PlaySound(sound); }

    // One voice drawn from [first, last): like every integer draw, the upper
    // bound is excluded.
    static void PlayRandomVoice(ESoundName first, ESoundName last) {
        PlaySound(
            static_cast<ESoundName>(engine::Random::Range(static_cast<int>(first), static_cast<int>(last))));
    }
};

// Common base of every object the child touches.
template <class T, class T1>
class BaseModel : public engine::Component {
  public:
    engine::Ref<T> controller;  // scene data
    engine::Ref<engine::Collider2D> Collider;
};

// A slot of a set: the models that can appear in it, in scene-data order.
template <class T, class T1>
class BaseParent : public engine::Component {
  public:
    std::vector<T1*> Models;
};
