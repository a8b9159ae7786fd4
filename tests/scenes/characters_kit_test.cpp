#include "kit/characters_kit.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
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
    EXPECT_EQ(CharacterTypeFromName("Wolf"), std::nullopt);
}
