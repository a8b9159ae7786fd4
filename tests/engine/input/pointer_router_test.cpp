/*
 * Feeds presses, moves and releases to the pointer router and checks which handlers hear them, and
 * in what order. Injected input waits in a queue until Frame() ticks the runtime, so a test first
 * injects, then runs a frame, then reads the results. The probes write into the fixture's one
 * shared journal, and comparing it whole also catches calls that should not have come. The later
 * tests use two scenes to check that a press is let go when the scene changes, and that presses
 * can be ignored for a set time.
 */
#include <gtest/gtest.h>

#include "engine/input/button.h"
#include "engine/render/canvas.h"
#include "input_fixture.h"

using namespace engine;
using engine::test::InputFixture;
using engine::test::PointerProbe;
using Journal = std::vector<std::string>;

namespace {
class PointerRouterTest : public InputFixture {};
}  // namespace

TEST_F(PointerRouterTest, PressDragAndReleaseReachTheTargetInTheNextFrame) {
    GameObject* a = Target("A", {0, 0, 0});
    auto* probe = a->GetComponent<PointerProbe>();
    Router().InjectPress(Px({0.1f, 0.2f}));
    EXPECT_TRUE(journal.empty());  // queued until the frame's input step
    Frame();
    EXPECT_EQ(journal, Journal{"A.Down"});
    EXPECT_NEAR(probe->last.world.x, 0.1f, 1e-4);
    EXPECT_NEAR(probe->last.world.y, 0.2f, 1e-4);
    // The pixel comes through exactly as injected, while the world point is worked back from it
    // and so is compared with a tolerance.
    EXPECT_EQ(probe->last.screen, Px({0.1f, 0.2f}));

    Router().InjectMove(Px({1, 1}));
    Router().InjectMove(Px({2, 1}));
    Frame();
    EXPECT_EQ(journal, (Journal{"A.Down", "A.Drag"}));  // once per frame, at the latest point
    EXPECT_NEAR(probe->last.world.x, 2, 1e-4);
    // Neither a frame without input nor a move to the point already reported adds a drag, so the
    // journal stays at two entries.
    Frame();
    Router().InjectMove(Px({2, 1}));  // not a move at all
    Frame();
    EXPECT_EQ(journal.size(), 2u);

    // Released elsewhere than it was pressed, but still on the object: a click.
    a->GetTransform().SetLocalPosition({2, 1, 0});
    Router().InjectRelease(Px({2, 1}));
    Frame();
    EXPECT_EQ(journal, (Journal{"A.Down", "A.Drag", "A.Up", "A.Click"}));
    EXPECT_FALSE(Router().IsPointerDown());
}

TEST_F(PointerRouterTest, ReleaseOffTheObjectIsNoClick) {
    Target("A", {0, 0, 0});
    Target("B", {3, 0, 0});
    // All three steps fall into one frame and still arrive in order. A, which took the press, also
    // gets the drag and the release made over B; B hears nothing.
    Router().InjectPress(Px({0, 0}));
    Router().InjectMove(Px({3, 0}));
    Router().InjectRelease(Px({3, 0}));
    Frame();
    EXPECT_EQ(journal, (Journal{"A.Down", "A.Drag", "A.Up"}));
}

TEST_F(PointerRouterTest, ASecondPointerIsIgnoredWhileOneIsDown) {
    Target("A", {0, 0, 0});
    Target("B", {3, 0, 0});
    Router().InjectPress(Px({0, 0}), 0);
    Frame();
    // Pointer 1 makes a whole gesture while pointer 0 is held. Its release must not end pointer
    // 0's press, which still finishes as a click below.
    Router().InjectPress(Px({3, 0}), 1);
    Router().InjectMove(Px({3, 1}), 1);
    Router().InjectRelease(Px({3, 1}), 1);
    Frame();
    EXPECT_EQ(journal, Journal{"A.Down"});
    Router().InjectRelease(Px({0, 0}), 0);
    Frame();
    EXPECT_EQ(journal, (Journal{"A.Down", "A.Up", "A.Click"}));
    // Now free again for any pointer.
    Router().InjectPress(Px({3, 0}), 1);
    Frame();
    EXPECT_EQ(journal.back(), "B.Down");
}

TEST_F(PointerRouterTest, APressOnNothingStillHoldsThePointer) {
    Target("A", {0, 0, 0});
    // This is pixel (420, 864), on the screen but on no target. The press is held with a null
    // target, so pointer 1's tap on A is dropped: IsPointerDown() alone does not mean that
    // something was hit.
    Router().InjectPress(Px({-5, -3}), 0);
    Router().InjectPress(Px({0, 0}), 1);
    Router().InjectRelease(Px({0, 0}), 1);
    Frame();
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(Router().IsPointerDown());
    EXPECT_EQ(Router().PressTarget(), nullptr);
}

TEST_F(PointerRouterTest, ATargetSwitchedOffOrDestroyedWhileHeldHearsNoMore) {
    for (bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "deactivated");
        journal.clear();
        GameObject* a = Target("A", {0, 0, 0});
        Router().InjectPress(Px({0, 0}));
        Frame();
        if (destroy)
            GameObject::Destroy(a);
        else
            a->SetActive(false);
        // Queued after the switch-off or Destroy(), and already this frame must bring no drag,
        // though a destroyed object goes only at the frame's end.
        Router().InjectMove(Px({1, 0}));
        Frame();
        if (!destroy) a->SetActive(true);  // back again, but this press has let it go
        Router().InjectMove(Px({0, 0}));
        // Right over A, so this would be an Up and a Click if the press still had its target. It
        // still frees the pointer.
        Router().InjectRelease(Px({0, 0}));
        Frame();
        EXPECT_EQ(journal, Journal{"A.Down"});
        EXPECT_FALSE(Router().IsPointerDown());
        // The deactivated object is still there and has to go before the next pass puts a new A in
        // the same place; the frame after it carries that out.
        if (!destroy) GameObject::Destroy(a);
        Frame();
    }
}

TEST_F(PointerRouterTest, AHandlerThatSwitchesItsObjectOffStopsTheRest) {
    GameObject* a = Target("A", {0, 0, 0});
    struct Hider : Component, PointerHandler {
        void OnPointerDown(const PointerEvent&) override { GetGameObject()->SetActive(false); }
    };
    // Must be added before "Second": handlers hear a press in the order they were added, and the
    // journal stays empty only if the object is off before the probe's turn.
    a->AddComponent<Hider>();
    a->AddComponent<PointerProbe>(&journal, "Second");
    a->GetComponents<PointerProbe>()[0]->SetEnabled(false);  // disabled handlers hear nothing
    Router().InjectPress(Px({0, 0}));
    Router().InjectRelease(Px({0, 0}));
    Frame();
    EXPECT_TRUE(journal.empty());
}

TEST_F(PointerRouterTest, ButtonsClickOnlyWhenInteractable) {
    GameObject* ui = Make("UI");
    ui->AddComponent<Canvas>();
    GameObject* play = Make("Play", {-400, 200, 0}, ui);
    play->AddComponent<BoxCollider2D>()->Size = {200, 100};
    auto* button = play->AddComponent<Button>();
    auto* probe = play->AddComponent<PointerProbe>(&journal, "Play");
    int clicks = 0;
    button->OnClick.Add(this, [&] { ++clicks; });
    // World (-3.70, 1.85) at 108 px per unit is 400 px left of and 200 px above the centre, the
    // same pixel (560, 340) as the button.
    Target("Behind", {-400 / 108.f, 200 / 108.f, 0});  // the world object under the button is not reached
    Vec2 px{960 - 400, 540 - 200};
    Router().InjectPress(px);
    Router().InjectRelease(px);
    Frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(probe->last.world.x, -400, 1e-3);  // canvas units for UI
    EXPECT_NEAR(probe->last.world.y, 200, 1e-3);
    EXPECT_EQ(journal, (Journal{"Play.Down", "Play.Up", "Play.Click"}));
    button->Interactable = false;
    Router().InjectPress(px);
    Router().InjectRelease(px);
    Frame();
    // Only the button's own count is checked here; the journal is not compared again.
    EXPECT_EQ(clicks, 1);
}

namespace {

// Two scenes with a target at the same place, and a long-lived target beside
// it: what a press that began on one scene does once the other is loaded.
class SceneChangeTest : public InputFixture {
  protected:
    void SetUp() override {
        InputFixture::SetUp();
        runtime.SetBuildList({{"first",
                               [this](Scene&) {
                                   Make("Cam", {0, 0, -10})->AddComponent<Camera>()->OrthographicSize = 5;
                                   Target("A", {0, 0, 0});
                                   if (!runtime.FindObject("Kept")) Target("Kept", {3, 0, 0});
                                   Target("Kept", {3, 0, 0})->DontDestroyOnLoad();
                               }},
                              {"second", [this](Scene&) {
                                   Make("Cam", {0, 0, -10})->AddComponent<Camera>()->OrthographicSize = 5;
                                   Target("B", {0, 0, 0});
                               }}});
        runtime.LoadSceneNow(0);
        // Long-lived once awake, as the game's own long-lived objects are.
        runtime.FindObject("Kept")->DontDestroyOnLoad();
        Frame();
    }
    // A whole tap on the next scene works again.
    void ExpectTheNextTapReaches(const std::string& name, Vec2 at) {
        // Cleared first, so that the comparison covers this tap alone.
        journal.clear();
        Router().InjectPress(Px(at));
        Router().InjectRelease(Px(at));
        Frame();
        EXPECT_EQ(journal, (Journal{name + ".Down", name + ".Up", name + ".Click"}));
    }
};

}  // namespace

TEST_F(SceneChangeTest, APressThatBeganBeforeASceneChangeNeverReachesTheNewScene) {
    struct Case {
        const char* what;
        Vec2 at;
        bool pressHandledBeforeTheLoad;
        // What the journal holds when the load is asked for; it must read the same after the
        // release.
        Journal before;
    };
    const Case cases[] = {
        {"down on the old scene, lifted on the new", {0, 0}, true, {"A.Down"}},
        {"down on a long-lived object, lifted on the new scene", {3, 0}, true, {"Kept.Down"}},
        {"pressed in the frame the scene changes", {0, 0}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts again from the first scene with an empty journal.
        runtime.LoadSceneNow(0);
        Frame();
        journal.clear();
        Router().InjectPress(Px(c.at));
        // In the third case the press is still queued when the new scene is asked for.
        if (c.pressHandledBeforeTheLoad) Frame();
        EXPECT_EQ(journal, c.before);
        runtime.LoadScene(1);
        Frame();
        // A real move of about 22 px that stays within B's box. B lies where A was, so a press
        // carried over would show up as calls to B.
        Router().InjectMove(Px({0.2f, 0}));
        Frame();
        Router().InjectRelease(Px({0, 0}));
        Frame();
        // Holds for "Kept" too: it outlives the load, yet gets no Up.
        EXPECT_EQ(journal, c.before) << "no move, release or click of it reaches anything";
        EXPECT_FALSE(Router().IsPointerDown());
        ExpectTheNextTapReaches("B", {0, 0});
    }
}

TEST_F(SceneChangeTest, PressesWithinTheIgnoredMomentReachNothing) {
    runtime.LoadSceneNow(1);
    Router().IgnorePressesFor(0.5);
    Router().InjectPress(Px({0, 0}));
    Frame();
    Router().InjectRelease(Px({0, 0}));
    Frame();
    EXPECT_TRUE(journal.empty());
    for (int i = 0; i < 20; ++i) Frame();  // 0.37 s in
    // An ignored tap must not start the moment afresh: counted from here, 0.5 s would not be over
    // at the last tap.
    Router().InjectPress(Px({0, 0}));
    Router().InjectRelease(Px({0, 0}));
    Frame();
    EXPECT_TRUE(journal.empty()) << "still within the moment";
    // 23 frames have run; ten more make 33, or 0.55 s, just past the 0.5 s.
    for (int i = 0; i < 10; ++i) Frame();
    ExpectTheNextTapReaches("B", {0, 0});
}
