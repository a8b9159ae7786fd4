#pragma once

#include <vector>

#include "framework/clicked_controller.h"
#include "games/memory/memory_model.h"
#include "games/memory/memory_parents.h"
#include "games/memory/sub_memory_model.h"

// The Memory game: each step shows a set of objects; one hops, flies away and
// vanishes, and a row of choices appears, one of them showing it. The right
// choice flies back to the empty place and the set fades away; the next step
// draws another set, never the same twice, until the win score.
class MemoryController : public ClickedController<MemoryController, MemoryModel> {
  public:
    // The sets not played yet.
    std::vector<MemoryParents*> _parentses;
    MemoryParents* _curParent = nullptr;
    // True only while the game waits for an answer.
    bool _canClick = false;

    // Timings of a step, in seconds.
    static constexpr float kFadeInSeconds = 0.75f;
    static constexpr float kLookSeconds = 1.0f;
    struct Hop {
        float dy, seconds;
        ESoundName sound;  // played as the move starts
    };
    // Up and down twice, then away; relative to where the object stands.
    static constexpr Hop kHops[] = {{3, 0.3f, ESoundName::NONE},
                                    {-3, 0.4f, ESoundName::Jump},
                                    {5, 0.4f, ESoundName::NONE},
                                    {-5, 0.5f, ESoundName::Jump},
                                    {14, 0.5f, ESoundName::Boing}};
    // After the choices appear the object sinks back part way, still out of sight.
    static constexpr float kDescentY = -6.5f;
    static constexpr float kDescentSeconds = 0.5f;
    static constexpr float kChoiceFadeSeconds = 0.5f;
    static constexpr float kFlyBackSeconds = 0.5f;
    static constexpr float kSetFadeSeconds = 0.5f;
    static constexpr float kScoreDelay = 1.5f;
    static constexpr float kHintSeconds = 6.0f;

    void Start() override;
    void CheckScore() override;
    void ShowObject(MemoryModel* clickedModel) override;
    void ClickObject(MemoryModel* clickedModel) override;
    engine::GameObject* InitParticles(MemoryModel* model, float zPos) override;
    // The objects themselves are never the answer; their choices are.
    bool TapIsRight(MemoryModel*) const override { return false; }
    bool ChoiceIsRight(const SubMemoryModel* choice) const { return _canClick && choice->isTrue; }

    void InitStep();
    void CallTutor();

  private:
    void LayOutChoices(MemoryModel* model);
    void FlyBack(MemoryModel* model, SubMemoryModel* right);
};
