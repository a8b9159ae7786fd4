/*
 * Exercises trigger overlaps between 2D colliders and the enter and leave calls they cause. Probes
 * on both objects write into one shared journal, so a test reads who heard what and in which
 * order. The fixture places a trigger box and a solid circle apart; a test then moves, disables or
 * destroys something and runs Frame, where new overlaps are found. Leaves caused by switching
 * something off are expected at once, before the next Frame.
 */
#include <gtest/gtest.h>

#include "engine/input/circle_collider2d.h"
#include "engine/input/collider_registry.h"
#include "engine/input/trigger_handler.h"
#include "engine/render/canvas.h"
#include "input_fixture.h"

using namespace engine;
using engine::test::InputFixture;
using Journal = std::vector<std::string>;

namespace {

// Writes one line per call, such as "Zone.Enter:Milk(fridge)": its own name, the event, the other
// object's name, and a suffix if that object carries the fridge tag.
class TriggerProbe : public Component, public ITriggerHandler {
  public:
    TriggerProbe(Journal* journal, std::string name) : _journal(journal), _name(std::move(name)) {}
    void OnTriggerEnter2D(Collider2D& other) override { Note("Enter", other); }
    void OnTriggerExit2D(Collider2D& other) override { Note("Exit", other); }

  private:
    void Note(const char* what, Collider2D& other) {
        const GameObject& o = *other.GetGameObject();
        _journal->push_back(_name + "." + what + ":" + o.Name() + (o.CompareTag("fridge") ? "(fridge)" : ""));
    }
    Journal* _journal;
    std::string _name;
};

class TriggerTest : public InputFixture {
  protected:
    void SetUp() override {
        InputFixture::SetUp();
        zone = Make("Zone", {0, 0, 0});
        auto* box = zone->AddComponent<BoxCollider2D>();
        box->Size = {2, 2};
        box->IsTrigger = true;
        zone->AddComponent<TriggerProbe>(&journal, "Zone");
        mover = Make("Milk", {5, 0, 0});
        mover->SetTag("fridge");
        mover->AddComponent<CircleCollider2D>()->Radius = 0.5f;
        mover->AddComponent<TriggerProbe>(&journal, "Milk");
        // Settles the start with the circle at x 5, clear of the box that ends at x 1, so a test
        // begins without an overlap.
        Frame();
    }
    void MoveTo(Vec3 p) {
        mover->GetTransform().SetLocalPosition(p);
        Frame();
    }

    GameObject* zone = nullptr;
    GameObject* mover = nullptr;
};

}  // namespace

TEST_F(TriggerTest, EnterAndLeaveReachBothObjectsOnce) {
    EXPECT_TRUE(journal.empty());
    // The circle's centre is outside the box, but 1.4 - 0.5 = 0.9 lies within the edge at 1.
    MoveTo({1.4f, 0, 0});  // the circle reaches over the edge
    EXPECT_EQ(journal, (Journal{"Zone.Enter:Milk(fridge)", "Milk.Enter:Zone"}));
    MoveTo({0, 0.5f, 0});
    EXPECT_EQ(journal.size(), 2u);  // still inside: nothing new
    MoveTo({0, 3, 0});
    EXPECT_EQ(journal, (Journal{"Zone.Enter:Milk(fridge)", "Milk.Enter:Zone", "Zone.Exit:Milk(fridge)",
                                "Milk.Exit:Zone"}));
}

TEST_F(TriggerTest, DisablingOrDeactivatingEndsTheOverlapAtOnce) {
    MoveTo({0, 0, 0});
    journal.clear();
    auto* circle = mover->GetComponent<CircleCollider2D>();
    circle->SetEnabled(false);
    // No Frame has run since SetEnabled, so the leave has to be delivered inside that call. The
    // Frame that follows must not report it a second time.
    EXPECT_EQ(journal, (Journal{"Zone.Exit:Milk(fridge)", "Milk.Exit:Zone"}));
    Frame();
    EXPECT_EQ(journal.size(), 2u);
    circle->SetEnabled(true);
    Frame();
    EXPECT_EQ(journal.back(), "Milk.Enter:Zone");
    journal.clear();
    zone->SetActive(false);
    // The zone's own handler was switched off before its collider, and still
    // hears the leave of what it heard enter.
    EXPECT_EQ(journal, (Journal{"Zone.Exit:Milk(fridge)", "Milk.Exit:Zone"}));
}

TEST_F(TriggerTest, DestroyedCollidersLeaveWithoutDangling) {
    MoveTo({0, 0, 0});
    journal.clear();
    GameObject::Destroy(mover);
    Frame();
    // The collider goes before the handler beside it, so both still hear it.
    EXPECT_EQ(journal, (Journal{"Zone.Exit:Milk(fridge)", "Milk.Exit:Zone"}));
    Frame();
    EXPECT_EQ(journal.size(), 2u);
    EXPECT_EQ(runtime.FindObject("Milk"), nullptr);
}

TEST_F(TriggerTest, SolidsAloneAndUiDoNotTrigger) {
    zone->GetComponent<BoxCollider2D>()->IsTrigger = false;
    MoveTo({0, 0, 0});
    EXPECT_TRUE(journal.empty());

    GameObject* ui = Make("UI");
    ui->AddComponent<Canvas>();
    GameObject* slot = Make("Slot", {0, 0, 0}, ui);
    auto* t = slot->AddComponent<BoxCollider2D>();
    t->IsTrigger = true;
    // Large enough to cover the circle in plain numbers, so the empty journal comes from the
    // canvas above the slot and not from distance.
    t->Size = {1000, 1000};
    slot->AddComponent<TriggerProbe>(&journal, "Slot");
    Frame();
    EXPECT_TRUE(journal.empty());

    // A press-catching area behind the game overlaps everything and pairs with nothing.
    GameObject* tapArea = Make("TapArea", {0, 0, 100});
    auto* area = tapArea->AddComponent<BoxCollider2D>();
    area->Size = {1000, 1000};
    area->PointerOnly = true;
    tapArea->AddComponent<TriggerProbe>(&journal, "TapArea");
    zone->GetComponent<BoxCollider2D>()->IsTrigger = true;
    // Keeps the circle clear of the zone, which is a trigger again, so an entry could only come
    // from the tap area or the slot.
    MoveTo({5, 5, 0});
    EXPECT_EQ(journal, (Journal{}));
}

TEST_F(TriggerTest, AHandlerSwitchingAnotherColliderOffMidDeliveryIsSafe) {
    GameObject* second = Make("Second", {0, 0.2f, 0});
    second->AddComponent<BoxCollider2D>();
    second->AddComponent<TriggerProbe>(&journal, "Second");
    struct Killer : Component, ITriggerHandler {
        GameObject* victim = nullptr;
        void OnTriggerEnter2D(Collider2D&) override {
            victim->GetComponent<BoxCollider2D>()->SetEnabled(false);
        }
    };
    zone->AddComponent<Killer>()->victim = second;
    // "Second" was added without a Frame in between, so its pair with the zone and Milk's pair
    // come up in the same frame.
    MoveTo({0, 0, 0});
    // Whichever pair goes first, "Second" never hears an enter it has no leave for.
    int enters = 0, exits = 0;
    for (const std::string& line : journal) {
        // Searching from position 0 backwards matches only at the start of the line, so
        // "Zone.Enter:Second" is not counted.
        if (line.rfind("Second.Enter", 0) == 0) ++enters;
        if (line.rfind("Second.Exit", 0) == 0) ++exits;
    }
    EXPECT_EQ(enters, exits);
    Frame();
    EXPECT_EQ(runtime.Service<ColliderRegistry>().Contains(second->GetComponent<BoxCollider2D>()), false);
}
