/*
 * Pins down the order in which components receive their callbacks through scene loads, activation
 * changes, destruction and quitting, and how transforms and paths follow the object tree. Probe
 * components append "tag.step" entries to a journal owned by the fixture, and each test compares
 * the whole list, so an extra or missing callback fails as surely as a misplaced one. Tests clear
 * the journal once the setup callbacks have been delivered, leaving just the step under test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"

using namespace engine;

namespace {

// Probes write through this without a null check, so they may live only in LifecycleTest tests.
// Each Runtime is local to a test body and is gone before TearDown resets the pointer.
std::vector<std::string>* g_journal = nullptr;

class Probe : public Component {
  public:
    explicit Probe(std::string tag) : _tag(std::move(tag)) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        if (logUpdates) Note("Update");
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationQuit() override { Note("Quit"); }
    // Off by default, so a Tick adds no Update entries to the expected lists.
    bool logUpdates = false;

  private:
    void Note(const char* step) { g_journal->push_back(_tag + "." + step); }
    std::string _tag;
};

class LifecycleTest : public ::testing::Test {
  protected:
    void SetUp() override { g_journal = &journal; }
    void TearDown() override { g_journal = nullptr; }
    std::vector<std::string> journal;
};

}  // namespace

TEST_F(LifecycleTest, SceneWakesEveryObjectBeforeAnyStart) {
    Runtime rt;
    rt.SetBuildList({{"s", [](Scene&) {
                          auto* a = GameObject::Create("A");
                          a->AddComponent<Probe>("a");
                          auto* b = GameObject::Create("B", a);
                          b->AddComponent<Probe>("b");
                          auto* c = GameObject::Create("C");
                          // Switched off before the probe is added, so "c" gets no callback at
                          // all, neither from the load nor from the Tick.
                          c->SetActive(false);
                          c->AddComponent<Probe>("c");
                      }}});
    rt.LoadSceneNow(0);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
    journal.clear();
    rt.Tick(1 / 60.f);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Start", "b.Start"}));
}

TEST_F(LifecycleTest, ActivationFlagsDeliverEnableAndDisableOnEveryChange) {
    Runtime rt;
    auto* parent = GameObject::Create("P");
    auto* child = GameObject::Create("C", parent);
    child->AddComponent<Probe>("c");
    // The object was active when the probe was added, so its waking entries are already in the
    // journal and are dropped here.
    journal.clear();
    parent->SetActive(false);
    EXPECT_FALSE(child->ActiveInHierarchy());
    EXPECT_TRUE(child->ActiveSelf());
    child->SetActive(false);  // already inactive in the hierarchy: nothing to deliver
    parent->SetActive(true);  // child still off by its own flag
    child->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"c.OnDisable", "c.OnEnable"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivationOnly) {
    Runtime rt;
    auto* o = GameObject::Create("O");
    o->SetActive(false);
    auto* p = o->AddComponent<Probe>("o");
    EXPECT_TRUE(journal.empty());
    o->SetActive(true);
    o->SetActive(false);
    o->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"o.Awake", "o.OnEnable", "o.OnDisable", "o.OnEnable"}));
    journal.clear();
    // Start was still owed: activation alone delivers Awake and OnEnable, while Start waits for a
    // frame.
    rt.Tick(0.1f);
    p->SetEnabled(false);
    EXPECT_EQ(journal, (std::vector<std::string>{"o.Start", "o.OnDisable"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrame) {
    Runtime rt;
    auto* o = GameObject::Create("O");
    auto* p = o->AddComponent<Probe>("o");
    // The Ref stays true after Destroy and turns false only once the Tick has really removed the
    // probe.
    Ref<Probe> ref(p);
    rt.Tick(0.1f);
    journal.clear();
    GameObject::Destroy(o);
    EXPECT_TRUE(ref);
    EXPECT_TRUE(journal.empty());
    rt.Tick(0.1f);
    EXPECT_FALSE(ref);
    EXPECT_EQ(journal, (std::vector<std::string>{"o.OnDisable", "o.OnDestroy"}));
}

TEST_F(LifecycleTest, LoadRequestedDuringAFrameHappensAtTheStartOfTheNext) {
    Runtime rt;
    rt.SetBuildList({{"zero", [](Scene&) { GameObject::Create("Zero")->AddComponent<Probe>("zero"); }},
                     {"one", [](Scene&) { GameObject::Create("One")->AddComponent<Probe>("one"); }}});
    rt.LoadSceneNow(0);
    auto* keeper = GameObject::Create("Keeper");
    keeper->AddComponent<Probe>("keep");
    keeper->DontDestroyOnLoad();
    // Lets both probes get their Start now, so that "keep" has nothing left to report during the
    // scene change.
    rt.Tick(0.1f);
    journal.clear();
    rt.LoadScene(1);
    EXPECT_EQ(rt.ActiveSceneIndex(), 0);
    rt.Tick(0.1f);
    EXPECT_EQ(rt.ActiveSceneIndex(), 1);
    // One Tick tears down the old scene, builds the new one and starts it. Keeper survives without
    // a single callback.
    EXPECT_EQ(journal, (std::vector<std::string>{"zero.OnDisable", "zero.OnDestroy", "one.Awake",
                                                 "one.OnEnable", "one.Start"}));
    EXPECT_NE(rt.FindObject("Keeper"), nullptr);
    EXPECT_EQ(rt.FindObject("Zero"), nullptr);
}

TEST_F(LifecycleTest, QuitNotifiesThenDestroysEverything) {
    Runtime rt;
    GameObject::Create("O")->AddComponent<Probe>("o");
    rt.Tick(0.1f);
    journal.clear();
    rt.Quit();
    EXPECT_EQ(journal, (std::vector<std::string>{"o.Quit", "o.OnDisable", "o.OnDestroy"}));
}

TEST(TransformTest, ReattachKeepsTheWorldPosition) {
    Runtime rt;
    auto* parent = GameObject::Create("P");
    parent->GetTransform().SetPosition({10, 5, 0});
    parent->GetTransform().SetLocalScale({2, 2, 1});
    parent->GetTransform().SetLocalEulerZ(90);
    auto* child = GameObject::Create("C");
    // Two units right of the parent. Undoing the parent's 90 degree turn makes (2, 0) into (0,
    // -2), and dividing by its scale of 2 gives the local position (0, -1).
    child->GetTransform().SetPosition({12, 5, -3});
    child->SetParent(parent);
    Vec3 w = child->GetTransform().Position();
    EXPECT_NEAR(w.x, 12, 1e-4);
    EXPECT_NEAR(w.y, 5, 1e-4);
    EXPECT_NEAR(w.z, -3, 1e-4);
    Vec3 l = child->GetTransform().LocalPosition();
    EXPECT_NEAR(l.x, 0, 1e-4);
    EXPECT_NEAR(l.y, -1, 1e-4);
    child->SetParent(nullptr);
    EXPECT_NEAR(child->GetTransform().LocalPosition().x, 12, 1e-4);
    // Once detached, the child is a root again and is found by its bare name.
    EXPECT_EQ(rt.FindObject("C"), child);
}

TEST(TransformTest, PathsAddressObjectsFromTheirRoot) {
    Runtime rt;
    auto* menu = GameObject::Create("Menu");
    auto* buttons = GameObject::Create("LevelButtons", menu);
    auto* memory = GameObject::Create("Memory", buttons);
    EXPECT_EQ(memory->Path(), "Menu/LevelButtons/Memory");
    EXPECT_EQ(rt.FindObject("Menu/LevelButtons/Memory"), memory);
    EXPECT_EQ(rt.FindObject("Menu/Nope"), nullptr);
}
