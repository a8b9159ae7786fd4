#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"

using namespace engine;

namespace {

GameObject* CopyBeside(const GameObject& original, GameObject* parent) {
    return GameObject::Instantiate(original, {0, 0, 0}, Quat::Identity(), parent);
}

std::vector<std::string> ChildNames(const GameObject& parent) {
    std::vector<std::string> names;
    for (auto& c : parent.Children()) names.push_back(c->Name());
    return names;
}

// A scene like a game's: a template under its controller, copied beside itself
// (the tutorial hand) and to the scene root (a drop effect).
class CopyNamesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        rt.SetBuildList({{"game", [this](Scene&) {
                              controller = GameObject::Create("Controller");
                              hand = GameObject::Create("Hand", controller);
                              GameObject::Create("Finger", hand);
                              GameObject::Create("Palm", hand);
                          }}});
        rt.LoadSceneNow(0);
    }
    Runtime rt;
    GameObject* controller = nullptr;
    GameObject* hand = nullptr;
};

}  // namespace

TEST_F(CopyNamesTest, CopiesBesideTheOriginalAreNumberedAndEachHasItsOwnPath) {
    GameObject* first = CopyBeside(*hand, controller);
    GameObject* second = CopyBeside(*hand, controller);
    GameObject* ofCopy = CopyBeside(*first, controller);
    EXPECT_EQ(first->Name(), "Hand(1)");
    EXPECT_EQ(second->Name(), "Hand(2)");
    // One more of the family, not "Hand(1)(1)".
    EXPECT_EQ(ofCopy->Name(), "Hand(3)");
    EXPECT_EQ(ChildNames(*controller), (std::vector<std::string>{"Hand", "Hand(1)", "Hand(2)", "Hand(3)"}));
    EXPECT_EQ(rt.FindObject("Controller/Hand"), hand);
    EXPECT_EQ(rt.FindObject("Controller/Hand(1)"), first);
    EXPECT_EQ(rt.FindObject("Controller/Hand(2)"), second);
    EXPECT_EQ(rt.FindObject("Controller/Hand(3)"), ofCopy);
    // Below the copy the names are the original's: they only meet each other.
    EXPECT_EQ(ChildNames(*ofCopy), (std::vector<std::string>{"Finger", "Palm"}));
    EXPECT_EQ(rt.FindObject("Controller/Hand(2)/Palm"), second->FindChild("Palm"));
}

TEST_F(CopyNamesTest, ACopyKeepsItsNameWhereNoSiblingHasIt) {
    GameObject* elsewhere = GameObject::Create("Elsewhere");
    EXPECT_EQ(CopyBeside(*hand, elsewhere)->Name(), "Hand");
    GameObject* numbered = CopyBeside(*hand, controller);
    ASSERT_EQ(numbered->Name(), "Hand(1)");
    // A numbered name is kept too where it is free.
    EXPECT_EQ(CopyBeside(*numbered, elsewhere)->Name(), "Hand(1)");
    EXPECT_EQ(ChildNames(*elsewhere), (std::vector<std::string>{"Hand", "Hand(1)"}));
}

TEST_F(CopyNamesTest, RootCopiesAreUniqueAmongTheRootsOfEveryLoadedScene) {
    GameObject* first = CopyBeside(*hand, nullptr);
    GameObject* second = CopyBeside(*hand, nullptr);
    EXPECT_EQ(first->Name(), "Hand");
    EXPECT_EQ(second->Name(), "Hand(1)");
    EXPECT_EQ(first->GetScene(), rt.ActiveScene());
    EXPECT_EQ(rt.ActiveScene()->FindRoot("Hand(1)"), second);

    // A root kept across loads is listed under its own root name beside the
    // active scene's roots, so it holds its name against them too.
    GameObject* kept = GameObject::Create("Keeper");
    kept->DontDestroyOnLoad();
    ASSERT_EQ(kept->GetScene(), &rt.PersistentScene());
    EXPECT_EQ(CopyBeside(*kept, nullptr)->Name(), "Keeper(1)");
}

TEST_F(CopyNamesTest, ADestroyedCopyGivesItsNumberBack) {
    GameObject* first = CopyBeside(*hand, controller);
    GameObject* second = CopyBeside(*hand, controller);
    ASSERT_EQ(second->Name(), "Hand(2)");
    GameObject::Destroy(first);
    // Waiting for the end of the frame is enough: Find no longer sees it.
    EXPECT_EQ(CopyBeside(*hand, controller)->Name(), "Hand(1)");
    rt.Tick(1 / 60.f);
    EXPECT_EQ(ChildNames(*controller), (std::vector<std::string>{"Hand", "Hand(2)", "Hand(1)"}));
    GameObject::Destroy(hand);
    rt.Tick(1 / 60.f);
    // The plain name is now free, but a copy whose own name is taken always
    // gets a number: the next free one of its family.
    EXPECT_EQ(CopyBeside(*second, controller)->Name(), "Hand(3)");
}

TEST_F(CopyNamesTest, OnlyANumberInBracketsAtTheEndIsACopyNumber) {
    struct Case {
        std::string name;
        std::string copy;  // of an object with that name, beside it
    } cases[] = {
        {"Level(12)", "Level(1)"},      // one of the family "Level"
        {"Level(07)", "Level(07)(1)"},  // never written by a copy
        {"Level(0)", "Level(0)(1)"},   {"Level()", "Level()(1)"},
        {"Level(2b)", "Level(2b)(1)"}, {"Level(2) ", "Level(2) (1)"},
        {"Level 2", "Level 2(1)"},     {"Level_2", "Level_2(1)"},
        {"Star1", "Star1(1)"},         {"(3)", "(1)"},
    };
    for (const auto& c : cases) {
        GameObject* parent = GameObject::Create("Shelf " + c.name);
        GameObject* original = GameObject::Create(c.name, parent);
        EXPECT_EQ(CopyBeside(*original, parent)->Name(), c.copy) << '"' << c.name << '"';
    }
}

TEST_F(CopyNamesTest, CreateAndReattachKeepTheNamesTheyAreGiven) {
    // The engine numbers only the copies it makes; names chosen by game code stay.
    GameObject* twin = GameObject::Create("Hand", controller);
    EXPECT_EQ(twin->Name(), "Hand");
    GameObject* other = GameObject::Create("Other");
    GameObject* moved = GameObject::Create("Hand", other);
    moved->SetParent(controller);
    EXPECT_EQ(moved->Name(), "Hand");
    EXPECT_EQ(moved->Parent(), controller);
}
