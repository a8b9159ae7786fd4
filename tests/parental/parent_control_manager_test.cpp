/*
 * Drives the arithmetic gate that stands in front of the menu's links, in a scene built by the
 * fixture. Each test opens the gate, either by raising the link's click or by calling
 * InvokeAfterProtect, then presses an answer button by the value it holds. Opened addresses land
 * in `opened` rather than in a browser, so a test can tell whether the guarded action ran.
 * Questions come from the engine's random generator, so seeding it makes each one repeatable.
 */
#include "parental/parent_control_manager.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "engine/core/app_info.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/input/button.h"
#include "engine/render/text.h"
#include "kit/parental_kit.h"
#include "kit/ui_factory.h"

using engine::GameObject;

namespace {

// The menu's gate, with a link button that goes through it as the menu's
// links do.
class ParentGateTest : public ::testing::Test {
  protected:
    ParentGateTest() {
        // The opener is static and captures this fixture, so the destructor must take it out
        // again.
        engine::Application::SetUrlOpener([this](const std::string& a) { opened.push_back(a); });
        rt.SetBuildList(
            {{"menu", [this](engine::Scene&) {
                  gate = kit::MakeParentGate();
                  GameObject* canvas = kit::MakeCanvas("Menu");
                  link = kit::MakeButton(canvas, "SiteLink", "pictures/ui/panel.svg", {100, 100}, {0, 0});
                  // The click handler keeps a Ref and tests it at click time, so it does not rely
                  // on a raw pointer to the gate.
                  engine::Ref<ParentControlManager> g(gate);
                  kit::ButtonOf(link)->OnClick.Add(link, [g] {
                      if (g)
                          g->InvokeAfterProtect(
                              [] { engine::Application::OpenURL("https://example.org/site"); });
                  });
              }}});
        // The scene builder sets `gate` and `link`, so neither may be used before this load.
        rt.LoadSceneNow(0);
        rt.Tick(1 / 60.f);
    }
    // This body runs before the members are destroyed, so the opener is gone while `opened` still
    // exists.
    ~ParentGateTest() override { engine::Application::SetUrlOpener(nullptr); }

    // Reads the texts on the buttons, not their stored values, so the checks cover what a player
    // sees.
    std::vector<int> Shown() const {
        std::vector<int> v;
        for (auto& b : gate->_ansverButtons) v.push_back(std::stoi(b->_answerTextOnButton->Value));
        return v;
    }
    // FAIL returns from this function only; the calling test carries on.
    void Answer(int value) {
        for (auto& b : gate->_ansverButtons)
            if (b->CurrentValue() == value) {
                kit::ButtonOf(b->GetGameObject())->OnClick.Raise();
                return;
            }
        FAIL() << "no button shows " << value;
    }
    // Gives -1 if no button differs from the answer; Answer then fails unless a button holds -1.
    int Wrong() const {
        for (auto& b : gate->_ansverButtons)
            if (b->CurrentValue() != gate->AnswerValue()) return b->CurrentValue();
        return -1;
    }

    engine::Runtime rt;
    ParentControlManager* gate = nullptr;
    GameObject* link = nullptr;
    std::vector<std::string> opened;
};

}  // namespace

// The ranges fit together: 5 can be 2+3 or 4+1, and 9 can be 6+3 or 8+1, so the first number runs
// from 5-3=2 to 9-1=8. The gate is never answered between seeds, so each call has to replace the
// question while the last one is still open.
TEST_F(ParentGateTest, EveryQuestionKeepsItsNumbersInRangeAndItsAnswersApart) {
    const std::regex sum("([0-9]+) \\+ ([0-9]+) = \\?");
    std::set<int> answers;
    bool sawTen = false;
    for (uint64_t seed = 0; seed < 400; ++seed) {
        engine::Random::InitState(seed);
        gate->InvokeAfterProtect([] {});
        const int answer = gate->AnswerValue();
        answers.insert(answer);
        std::smatch m;
        const std::string task = gate->_taskText->Value;
        ASSERT_TRUE(std::regex_match(task, m, sum)) << task;
        const int a = std::stoi(m[1]), b = std::stoi(m[2]);
        EXPECT_EQ(a + b, answer) << task;
        EXPECT_TRUE(a >= 2 && a <= 8) << task;
        EXPECT_TRUE(b >= 1 && b <= 3) << task;
        EXPECT_TRUE(answer >= 5 && answer <= 9) << task;

        const std::vector<int> shown = Shown();
        ASSERT_EQ(shown.size(), 4u);
        EXPECT_EQ(std::set<int>(shown.begin(), shown.end()).size(), 4u) << "no two buttons alike: " << task;
        // Stays -1 if no button shows the answer; the assertion then stops the test before `place`
        // is used as an index.
        int place = -1;
        for (int i = 0; i < 4; ++i)
            if (shown[static_cast<size_t>(i)] == answer) place = i;
        ASSERT_GE(place, 0);
        // The other buttons show the wrong values of their own slots; the
        // one under the answer's slot is never shown.
        const auto& wrong = gate->WrongValues();
        for (int i = 0; i < 4; ++i)
            if (i != place) {
                EXPECT_EQ(shown[static_cast<size_t>(i)], wrong[static_cast<size_t>(i)]);
            }
        // With the answer 7 in slot 2, a wrong value of 6 there must appear nowhere, while a wrong
        // value of 7 appears once, as the answer itself.
        EXPECT_EQ(std::count(shown.begin(), shown.end(), wrong[static_cast<size_t>(place)]),
                  wrong[static_cast<size_t>(place)] == answer ? 1 : 0);
        if (answer == 9) {
            EXPECT_EQ(wrong[3], 10) << "an answer of 9 raises the fourth wrong value";
            sawTen = true;
        }
    }
    // Comparing whole sets shows that each answer from 5 to 9 came up, not merely that none fell
    // outside.
    EXPECT_EQ(answers, (std::set<int>{5, 6, 7, 8, 9}));
    EXPECT_TRUE(sawTen);
}

// No frame passes between these steps, so the guarded action has to run within the click on the
// right answer.
TEST_F(ParentGateTest, TheLinkOpensOnlyAfterTheRightAnswer) {
    kit::ButtonOf(link)->OnClick.Raise();
    EXPECT_TRUE(gate->IsOpen());
    EXPECT_TRUE(opened.empty());
    Answer(gate->AnswerValue());
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/site"});
    EXPECT_FALSE(gate->IsOpen());
}

// A single address at the end shows that the action of the failed try was dropped and does not run
// along with the second.
TEST_F(ParentGateTest, AWrongAnswerClosesSilentlyAndTheNextTryHasANewQuestion) {
    kit::ButtonOf(link)->OnClick.Raise();
    Answer(Wrong());
    EXPECT_FALSE(gate->IsOpen());
    EXPECT_TRUE(opened.empty());
    kit::ButtonOf(link)->OnClick.Raise();
    EXPECT_TRUE(gate->IsOpen());
    Answer(gate->AnswerValue());
    EXPECT_EQ(opened.size(), 1u);
}

// The gate holds one pending action, and a later call replaces it.
TEST_F(ParentGateTest, OfTwoOpenCallsOnlyTheSecondRuns) {
    int first = 0, second = 0;
    gate->InvokeAfterProtect([&] { ++first; });
    gate->InvokeAfterProtect([&] { ++second; });
    Answer(gate->AnswerValue());
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(ParentGateTest, TheFirstGateOfTheSceneStaysInUseAndAnswerButtonsNeedOnPick) {
    EXPECT_EQ(ParentControlManager::Instance(), gate);
    auto* other = GameObject::Create("Other")->AddComponent<ParentControlManager>();
    // Gives the second gate a frame in which it could take over Instance before the check is
    // repeated.
    rt.Tick(1 / 60.f);
    EXPECT_EQ(ParentControlManager::Instance(), gate);
    EXPECT_NE(other->GetGameObject(), nullptr) << "a second gate is left alone";
    // Before its first question the gate has no OnPick: a button does nothing.
    auto* lone = GameObject::Create("Lone")->AddComponent<ButtonAnswer>();
    lone->_manager = other;
    lone->SetAnswer(7);
    lone->PickAnswer();
    EXPECT_TRUE(opened.empty());
}
