/*
 * Checks the cast of characters from two sides. One test builds a scene with a single
 * AddCharacters call and goes through every character type, looking at its object, skeleton,
 * animations and voices. The other needs no scene: it parses layout text, passes the cast node to
 * ReadCast and compares the roster with converted numbers or with a default roster.
 */
#include "kit/characters_kit.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/log_capture.h"
#include "engine/core/runtime.h"
#include "kit/game_scene_kit.h"
#include "presentation/character_controller.h"

using engine::GameObject;
using T = ECharacterType;

namespace {

engine::RuntimeOptions Options() {
    engine::RuntimeOptions o;
    o.app.assetsPath = POLYANKA_ASSETS_DIR;
    return o;
}

}  // namespace

// Every member of the cast, built by the one call, with its own figure and voices.
TEST(CharactersKitTest, EveryTypeGetsItsSkeletonItsOwnVoicesAndWaitsHidden) {
    engine::Runtime rt(Options());
    std::vector<T> all;
    for (int i = 0; i < kCharacterTypeCount; ++i) all.push_back(static_cast<T>(i));
    CharacterController* manager = nullptr;
    // The builder holds references to the locals of this test, which works because LoadSceneNow
    // below runs it while they are alive.
    rt.SetBuildList({{"game", [&](engine::Scene&) {
                          kit::GameScene scene;
                          scene.Root = GameObject::Create("Game");
                          manager = kit::AddCharacters(scene, {.Characters = all, .SideCharacters = false});
                      }}});
    rt.LoadSceneNow(0);
    rt.Tick(1 / 60.f);
    // The voice groups of each type, by the start of their names.
    const std::vector<std::string> voicePrefix = {"CharBear",   "CharCow2", "CharMom",  "CharDog",
                                                  "CharRabbit", "CharCat",  "CharCow1", "CharBull",
                                                  "CharLisa",   "CharPig"};
    ASSERT_EQ(manager->_chars.size(), all.size());
    // The index serves both as the type and as the place in voicePrefix, so that list has to
    // follow the order of the enum and needs an entry for each new type.
    for (int i = 0; i < kCharacterTypeCount; ++i) {
        const T type = static_cast<T>(i);
        SCOPED_TRACE(ToString(type));
        GameObject* o = rt.FindObject("Game/Characters/" + ToString(type));
        ASSERT_NE(o, nullptr);
        auto* c = o->GetComponent<Character>();
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->Data.Type, type);
        EXPECT_FALSE(o->ActiveSelf()) << "hidden until it visits";
        ASSERT_TRUE(c->Animation);
        ASSERT_NE(c->Animation->Data(), nullptr) << kit::SkeletonOf(type);
        for (const char* a : {"Idle", "Happy", "No", "Ugol_1", "Ugol_Idle", "Ugol_2", "Eat"})
            EXPECT_TRUE(c->Animation->HasAnimation(a)) << a;
        ASSERT_FALSE(c->Data.SoundNames.empty());
        for (ESoundName s : c->Data.SoundNames) {
            EXPECT_EQ(ClassOf(s), SoundClass::Character);
            EXPECT_EQ(ToString(s).rfind(voicePrefix[static_cast<size_t>(i)], 0), 0u) << ToString(s);
        }
    }
    EXPECT_EQ(CharacterTypeFromName("DadBull"), T::DadBull);
    // An unknown name gives no value instead of falling back to some type.
    EXPECT_EQ(CharacterTypeFromName("Wolf"), std::nullopt);
}

// A scene's cast is written in design pixels like the rest of its layout;
// what it leaves out keeps the roster's default exactly.
TEST(CharactersKitTest, TheCastOfALayoutBecomesTheRosterInWorldUnits) {
    // Created before the parsing, so that the warning about the unknown name is caught.
    engine::LogCapture log;
    const kit::LayoutNode full = kit::LayoutFile::Parse(
        R"({"cast": {"characters": ["Dog", "Unicorn", "Pig", "Bear"], "onlookers": false,
            "visitorHeight": 300, "jumpInX": [590, 610], "jumpInY": -550, "peekAt": [-880, -500],
            "leftOnlooker": [-800, -480], "rightOnlooker": [810, -490], "onlookerHeight": 250}})",
        "l.json");
    const kit::CharacterRoster r = kit::ReadCast(full.Child("cast"));
    // The unknown Unicorn is left out with one logged line, and the others keep the order of the
    // layout.
    EXPECT_EQ(r.Characters, (std::vector<T>{T::Dog, T::Pig, T::Bear}));
    EXPECT_EQ(log.CountContaining("l.json: cast names no member of the cast: Unicorn"), 1);
    EXPECT_FALSE(r.SideCharacters);
    // A hundred design pixels make one world unit: 300 becomes 3.0 and -550 becomes -5.5.
    EXPECT_FLOAT_EQ(r.VisitorHeight, 3.0f);
    EXPECT_FLOAT_EQ(r.JumpInX[0], 5.9f);
    EXPECT_FLOAT_EQ(r.JumpInX[1], 6.1f);
    EXPECT_FLOAT_EQ(r.JumpInY, -5.5f);
    EXPECT_FLOAT_EQ(r.SideHeight, 2.5f);
    // The layout gives x and y only; the depth stays that of a default roster.
    EXPECT_EQ(r.PeekPosition, (engine::Vec3{-8.8f, -5.0f, kit::CharacterRoster{}.PeekPosition.z}));
    EXPECT_EQ(r.LeftSidePoint, (engine::Vec3{-8.0f, -4.8f, kit::CharacterRoster{}.LeftSidePoint.z}));
    EXPECT_EQ(r.RightSidePoint, (engine::Vec3{8.1f, -4.9f, kit::CharacterRoster{}.RightSidePoint.z}));

    const kit::CharacterRoster defaults;
    const kit::CharacterRoster bare =
        kit::ReadCast(kit::LayoutFile::Parse(R"({"cast": {"characters": ["Cat"]}})", "l.json").Child("cast"));
    EXPECT_EQ(bare.Characters, (std::vector<T>{T::Cat}));
    // Compared for equality without tolerance: a default must not pass through the pixel
    // conversion at all.
    EXPECT_EQ(bare.SideCharacters, defaults.SideCharacters);
    EXPECT_EQ(bare.VisitorHeight, defaults.VisitorHeight);
    EXPECT_EQ(bare.JumpInX, defaults.JumpInX);
    EXPECT_EQ(bare.JumpInY, defaults.JumpInY);
    EXPECT_EQ(bare.PeekPosition, defaults.PeekPosition);
    EXPECT_EQ(bare.LeftSidePoint, defaults.LeftSidePoint);
    EXPECT_EQ(bare.SideHeight, defaults.SideHeight);
}
