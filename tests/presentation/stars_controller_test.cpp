// The rating row: taps fill the first n slots; closing clears the pictures only.
#include "presentation/stars_controller.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/input/button.h"
#include "engine/render/canvas.h"
#include "kit/presentation_prefabs.h"
#include "presentation/star_place.h"

using namespace engine;

namespace {

// Fixture with one rating row on a canvas. Tests tap slots through their buttons and read back
// both the pictures and the stored number, because the two part ways when the row is closed.
class StarsControllerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        rt.SetBuildList({{"Rate", [this](Scene&) {
                              GameObject* canvas = GameObject::Create("Canvas");
                              canvas->AddComponent<Canvas>();
                              row = kit::MakeRatingRow(canvas);
                          }}});
        rt.LoadSceneNow(0);
        rt.Tick(1 / 60.f);
    }
    // Goes through the Button, so the path from click to row is tested too. Slot names count from
    // 1 while Places() counts from 0; a number without a slot would give a null pointer here.
    void TapSlot(int num) {
        GameObject* slot = row.Row->GetGameObject()->FindChild("Slot" + std::to_string(num));
        slot->GetComponent<Button>()->OnPointerClick({});
    }
    // "+" for a filled slot, "-" for an empty one, left to right.
    std::string Filled() const {
        std::string out;
        for (auto& place : row.Row->Places()) out += place->Star->ActiveSelf() ? '+' : '-';
        return out;
    }
    // Needs one picture on and the other off. If both were shown, Green and Grey would both be
    // false.
    bool Green() const { return row.GreenRate->ActiveSelf() && !row.GreyRate->ActiveSelf(); }
    bool Grey() const { return row.GreyRate->ActiveSelf() && !row.GreenRate->ActiveSelf(); }

    Runtime rt;
    kit::RatingRow row;
};

}  // namespace

TEST_F(StarsControllerTest, TappingSlotThreeThenSlotOneFillsThenEmpties) {
    EXPECT_EQ(Filled(), "-----");
    EXPECT_TRUE(Grey());
    EXPECT_EQ(row.Row->CurrentStarNum(), 0);

    TapSlot(3);
    EXPECT_EQ(Filled(), "+++--");
    EXPECT_TRUE(Green());
    EXPECT_EQ(row.Row->CurrentStarNum(), 3);

    // A lower number also has to empty slots 2 and 3, which were filled before.
    TapSlot(1);
    EXPECT_EQ(Filled(), "+----");
    EXPECT_TRUE(Green());
    EXPECT_EQ(row.Row->CurrentStarNum(), 1);

    TapSlot(5);
    EXPECT_EQ(Filled(), "+++++");
    EXPECT_EQ(row.Row->CurrentStarNum(), 5);
}

TEST_F(StarsControllerTest, ClosingClearsThePicturesButKeepsTheNumberAndStopsListening) {
    TapSlot(4);
    GameObject* o = row.Row->GetGameObject();
    o->SetActive(false);
    EXPECT_EQ(Filled(), "-----");
    EXPECT_TRUE(Grey());
    EXPECT_EQ(row.Row->CurrentStarNum(), 4);

    // A slot raising while the row is closed reaches no listener.
    row.Row->Places()[1]->StarClick();
    // Had the row heard the second slot, the number would now be 2.
    EXPECT_EQ(row.Row->CurrentStarNum(), 4);

    o->SetActive(true);
    // Opening again does not redraw the four stars from the number that was kept.
    EXPECT_EQ(Filled(), "-----");
    TapSlot(2);
    EXPECT_EQ(Filled(), "++---");
    EXPECT_TRUE(Green());
    EXPECT_EQ(row.Row->OnStarClick.ListenerCount(), 1) << "subscribed once per activation";
}
