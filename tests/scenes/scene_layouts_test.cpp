// Every scene of the table, built from its layout file as the game builds it:
// the file reads without an error line, every key in it is one its builder
// reads (a misspelt key would silently take its default), every picture it
// names exists, and its counts agree with its game's rules, so that the scene
// can be won.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log_capture.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/render/screen.h"
#include "engine/render/skeleton/skeleton_behaviour.h"
#include "engine/render/sprite_renderer.h"
#include "framework/bubble_controller.h"
#include "games/colors/colors_controller.h"
#include "games/cooking/cooking_controller.h"
#include "games/food/foods_controller.h"
#include "games/forms/forms_controller.h"
#include "games/memory/memory_controller.h"
#include "games/placeroom/place_controller.h"
#include "games/search/search_controller.h"
#include "games/sizes/sizes_controller.h"
#include "games/sorting/sorting_controller.h"
#include "kit/layout_file.h"
#include "parental/block_timer.h"
#include "shell/audio_controller.h"
#include "tests/support/recording_audio.h"
#include "tests/support/scene_table_file.h"

using engine::GameObject;
using nlohmann::json;

namespace scenes {
// Stands in the row's own namespace because GoogleTest finds it by argument-dependent lookup.
void PrintTo(const SceneRow& row, std::ostream* os) {
    *os << ToString(row.Mode) << " scene " << row.SceneNumber << " (" << row.Layout << ")";
}
}  // namespace scenes

namespace {

namespace fs = std::filesystem;

// Paths in the scene table and in the layout files are relative to this folder.
const fs::path kAssets = POLYANKA_ASSETS_DIR;

// Judges by the ending alone, in lower case. The text must be longer than the ending, so a bare
// ".svg" is not taken for a path.
bool IsAssetPath(const std::string& s) {
    for (const char* ending : {".svg", ".png", ".json"})
        if (s.size() > std::string(ending).size() && s.ends_with(ending)) return true;
    return false;
}

// Every text of the file that names a file, with where it stands.
void CollectPaths(const json& j, const std::string& at,
                  std::vector<std::pair<std::string, std::string>>& out) {
    // `at` grows on the way down, with a dot before each key and brackets round each index. From
    // an empty start, {"things": [{"sprite": "a.svg"}]} yields ".things[0].sprite" with "a.svg".
    // Numbers, flags and nulls match no branch and end the descent.
    if (j.is_string() && IsAssetPath(j.get<std::string>())) out.push_back({at, j.get<std::string>()});
    if (j.is_object())
        for (auto it = j.begin(); it != j.end(); ++it) CollectPaths(it.value(), at + "." + it.key(), out);
    if (j.is_array())
        for (size_t i = 0; i < j.size(); ++i) CollectPaths(j[i], at + "[" + std::to_string(i) + "]", out);
}

template <class Controller>
Controller* ControllerOf(EGameMode mode) {
    // The game's root object is found by the name of its mode. The result is null when the object
    // or the controller is absent, so it has to be checked before use. The lookup goes through the
    // current runtime and works only while the scene is loaded.
    GameObject* root = engine::Runtime::Current().FindObject(ToString(mode));
    return root ? root->GetComponent<Controller>() : nullptr;
}

// The drag games that show one piece per spot at a time and a new set every
// third right drop: three spots, each with enough pieces for every set, and
// every piece with a target.
template <class Controller>
void ExpectSetsOfThree(Controller* game, bool everySpotEqual) {
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(game->parents.size(), 3u) << "a set is three pieces, one per spot";
    EXPECT_EQ(game->_startPositions.size(), game->parents.size());
    const int win = game->WinScoreFromGame;
    EXPECT_GT(win, 0);
    // The score counts single drops and a set takes three, so 12 is four whole sets, while 10
    // would end in the middle of one.
    EXPECT_EQ(win % 3, 0) << "the win comes at the end of a set";
    for (size_t k = 0; k < game->parents.size(); ++k) {
        const int pieces = static_cast<int>(game->parents[k]->Models.size());
        // Each set uses one piece from every spot, so a win at 12 needs at least 12 / 3 = 4 pieces
        // per spot.
        EXPECT_GE(pieces, win / 3) << "spot " << k << " runs out before the win";
        // For games in which no piece may be left over at the win.
        if (everySpotEqual) {
            EXPECT_EQ(pieces, win / 3) << "spot " << k;
        }
        // ParentNumber is an index into the targets, so with three targets only values below 3
        // have a place to go.
        for (auto* m : game->parents[k]->Models)
            EXPECT_LT(m->Data.ParentNumber, static_cast<int>(game->_targetPositions.size()))
                << m->GetGameObject()->Path() << " has no target";
    }
}

// What each game's rules ask of a scene; `layout` is the file as read.
using RulesCheck = std::function<void(const json& layout)>;

// Maps each game to its check. The table is built on the first call and the same one is returned
// afterwards, so an iterator from one call can be compared with end() from another. The checks
// look up the running scene themselves and must be called while it is loaded; those that compare
// with the file also use the JSON they are given.
const std::map<EGameMode, RulesCheck>& Rules() {
    static const std::map<EGameMode, RulesCheck> kRules = {
        {EGameMode::Colors,
         [](const json&) {
             auto* game = ControllerOf<ColorsController>(EGameMode::Colors);
             ExpectSetsOfThree(game, false);
             EXPECT_EQ(game->_targetPositions.size(), game->parents.size()) << "one basket per spot";
         }},
        {EGameMode::Forms,
         [](const json& layout) {
             auto* game = ControllerOf<FormsController>(EGameMode::Forms);
             ExpectSetsOfThree(game, true);
             // Together with the checks on sets, this ties three numbers: 9 shapes mean a win at 9
             // and exactly 3 pieces on each spot.
             EXPECT_EQ(game->WinScoreFromGame, static_cast<int>(layout["shapes"].size()))
                 << "a hole per shape";
         }},
        {EGameMode::Cooking,
         [](const json&) {
             auto* game = ControllerOf<CookingController>(EGameMode::Cooking);
             ExpectSetsOfThree(game, false);
             EXPECT_EQ(game->_targetPositions.size(), game->parents.size()) << "a landing place per spot";
         }},
        {EGameMode::PlaceRoom,
         [](const json&) {
             auto* game = ControllerOf<PlaceController>(EGameMode::PlaceRoom);
             ASSERT_NE(game, nullptr);
             ASSERT_EQ(game->parents.size(), 1u);
             EXPECT_GT(game->WinScoreFromGame, 0);
             // The room is won only when every piece is placed, so the score must equal the number
             // of pieces.
             EXPECT_EQ(game->WinScoreFromGame, static_cast<int>(game->_models.size()));
             for (PlaceModel* m : game->_models)
                 EXPECT_TRUE(m->SpritePlace) << m->GetGameObject()->Path() << " has no silhouette";
         }},
        {EGameMode::Food,
         [](const json&) {
             auto* game = ControllerOf<FoodsController>(EGameMode::Food);
             ASSERT_NE(game, nullptr);
             // A set is one food per guest, and a set ends every kSetSize right drops.
             ASSERT_EQ(game->parents.size(), static_cast<size_t>(FoodsController::kSetSize));
             EXPECT_EQ(game->_targetPositions.size(), game->parents.size());
             EXPECT_EQ(game->_startPositions.size(), game->parents.size());
             ASSERT_TRUE(game->_bubbleController);
             EXPECT_EQ(game->_bubbleController->_bubbles.size(), game->parents.size())
                 << "a bubble per guest";
             EXPECT_GT(game->WinScoreFromGame, 0);
             // Each guest uses up one food per set, so its foods are as many as the sets: with 4
             // foods per guest the win must come at 4 * kSetSize. The test is for equality, so
             // spare foods fail as well as missing ones.
             for (auto* guest : game->parents)
                 EXPECT_EQ(static_cast<int>(guest->Models.size()) * FoodsController::kSetSize,
                           game->WinScoreFromGame)
                     << guest->GetGameObject()->Path();
         }},
        {EGameMode::Sorting,
         [](const json& layout) {
             auto* game = ControllerOf<SortingController>(EGameMode::Sorting);
             ASSERT_NE(game, nullptr);
             ASSERT_EQ(game->_targetColorController.size(), 2u);
             EXPECT_EQ(game->_doors.size(), 4u);
             EXPECT_GE(game->_startPositions.size(), 2u) << "a spot per target to come back to";
             const int foods = static_cast<int>(game->_models.size());
             // 8 is used when the file gives no winScore. Every right drop uses up a food, so the
             // score cannot exceed their number.
             EXPECT_LE(layout.value("winScore", 8), foods) << "the foods run out before the win";
             // Counts the foods per target. Reading a target that no food names creates a zero
             // entry, so the checks below fail with a plain 0.
             std::map<int, int> perTarget;
             for (SortingModel* m : game->_models) ++perTarget[m->Data.ParentNumber];
             EXPECT_GT(perTarget[0], 0) << "nothing goes into the first target";
             EXPECT_GT(perTarget[1], 0) << "nothing goes into the second target";
         }},
        {EGameMode::Sizes,
         [](const json& layout) {
             auto* game = ControllerOf<SizesController>(EGameMode::Sizes);
             ASSERT_NE(game, nullptr);
             const int sets = static_cast<int>(game->_parentses.size());
             ASSERT_GT(sets, 0);
             EXPECT_EQ(layout["holders"].size(), static_cast<size_t>(sets)) << "a holder per set";
             // The pieces of a set are out together and each needs a start position, so there must
             // be at least kSetSize of them.
             EXPECT_GE(game->_startPositions.size(), static_cast<size_t>(SizesController::kSetSize));
             EXPECT_EQ(layout["placeOffsets"].size(), static_cast<size_t>(SizesController::kSetSize));
             EXPECT_EQ(layout["placeMarkSizes"].size(), static_cast<size_t>(SizesController::kSetSize));
             // Sizes and placing data are matched per piece, so every set needs exactly kSetSize
             // sizes, neither fewer nor more.
             for (const json& set : layout["sets"])
                 EXPECT_EQ(set["sizes"].size(), static_cast<size_t>(SizesController::kSetSize))
                     << set["name"];
             // Without a winScore in the file this compares 0 and passes; the score the controller
             // really uses is checked to be above zero below.
             EXPECT_LE(layout.value("winScore", 0), SizesController::kSetSize * sets)
                 << "the sets run out before the win";
             EXPECT_GT(game->WinScoreFromGame, 0);
         }},
        {EGameMode::Search,
         [](const json& layout) {
             auto* game = ControllerOf<SearchController>(EGameMode::Search);
             ASSERT_NE(game, nullptr);
             ASSERT_FALSE(game->_models.empty());
             EXPECT_LE(layout.value("winScore", 6), static_cast<int>(game->_models.size()))
                 << "the toys run out before the win";
             // The first toy sets the measure: if it has 3 places, each other toy needs 3 or more,
             // and a toy with 2 fails.
             const size_t first = game->_models[0]->PlaceVariants.size();
             EXPECT_GT(first, 0u);
             for (SearchModel* m : game->_models)
                 EXPECT_GE(m->PlaceVariants.size(), first) << m->GetGameObject()->Path();
             EXPECT_GE(game->_characters.size(), 2u) << "two askers";
             ASSERT_TRUE(game->_bubbleController);
             EXPECT_FALSE(game->_bubbleController->_allPositionForBubbles.empty());
         }},
        {EGameMode::Memory,
         [](const json& layout) {
             auto* game = ControllerOf<MemoryController>(EGameMode::Memory);
             ASSERT_NE(game, nullptr);
             // A step is won with a whole set, so the score is compared with the number of sets,
             // not of pictures.
             EXPECT_LE(layout.value("winScore", 5), static_cast<int>(game->_parentses.size()))
                 << "one set a step: the sets run out before the win";
             // The slots in the file fix how many choices each picture must offer: a choice too
             // few would leave a slot empty, one too many would have no slot.
             const size_t slots = layout["choiceSlots"].size();
             EXPECT_GE(slots, 2u);
             for (MemoryParents* set : game->_parentses) {
                 EXPECT_FALSE(set->Models.empty()) << set->GetGameObject()->Path();
                 for (MemoryModel* m : set->Models) {
                     EXPECT_EQ(m->SubMemoryModels.size(), slots) << m->GetGameObject()->Path();
                     // NumberInParent is the index of the right choice. With 3 choices it must be
                     // 0, 1 or 2; otherwise the step could not be won.
                     EXPECT_GE(m->NumberInParent, 0);
                     EXPECT_LT(m->NumberInParent, static_cast<int>(m->SubMemoryModels.size()))
                         << m->GetGameObject()->Path() << ": its right choice is not among them";
                 }
             }
         }},
    };
    return kRules;
}

// Each row of the table runs as a test of its own, with a fresh runtime, so nothing carries over
// from one scene to the next.
class SceneLayoutTest : public ::testing::TestWithParam<scenes::SceneRow> {
  protected:
    SceneLayoutTest() : rt(Options()) {}
    // Static, because the constructor needs it before the runtime member exists.
    static engine::RuntimeOptions Options() {
        engine::RuntimeOptions o;
        o.app.assetsPath = POLYANKA_ASSETS_DIR;
        return o;
    }

    // Comes before the runtime in the class, so it is destroyed after it.
    testsupport::RecordingAudio audio;
    engine::Runtime rt;
};

TEST_P(SceneLayoutTest, BuildsWithoutAnErrorReadsEveryKeyNamesOnlyExistingPicturesAndCanBeWon) {
    const scenes::SceneRow& row = GetParam();
    std::ifstream in(kAssets / row.Layout);
    ASSERT_TRUE(in) << row.Layout << " does not exist";
    // The file is read here a second time, apart from the kit's reader, because the rules and the
    // path search need plain JSON and must not mark keys as read. A broken file does not throw; it
    // fails the next check.
    const json raw = json::parse(in, nullptr, false);
    ASSERT_TRUE(raw.is_object()) << row.Layout;

    // Seed, screen size, audio and timer are set up before the load, since the builder and the
    // first frames may draw on them.
    engine::Random::InitState(3);
    engine::Screen::SetSize(1920, 1080);
    audio.Configure(testsupport::AllGroupNames());
    GameObject::Create("AudioController")->AddComponent<AudioController>();
    GameObject::Create("BlockTimer")->AddComponent<Nivra::Timer::BlockTimer>();

    // Opened before the load, so that errors logged during the build are caught as well.
    engine::LogCapture log;
    // Filled inside the build function but kept out here, because the unread keys are asked for
    // after the frames have run.
    kit::LayoutNode layout;
    auto rules = Rules().find(row.Mode);
    // Checked before the load: the build function uses the iterator without a test of its own.
    ASSERT_NE(rules, Rules().end()) << "no rules written down for " << ToString(row.Mode);
    // The counts are read as the builder leaves them, before the game starts drawing sets.
    rt.SetBuildList({{"scene", [&](engine::Scene& scene) {
                          // The build list has this one entry in place of the game's own. The
                          // function holds references to locals of this test, so the scene must
                          // not be loaded again once the test body has ended.
                          layout = kit::LayoutFile::Load(row.Layout);
                          row.Build(scene, layout);
                          rules->second(raw);
                      }}});
    // 0 is the place in the one-entry list above, not the row's scene number.
    rt.LoadSceneNow(0);
    // One second of play, so that errors which show up only when the game starts are caught too.
    for (int i = 0; i < 60; ++i) rt.Tick(1 / 60.f);

    for (const auto& line : log.Lines())
        EXPECT_NE(line.level, engine::LogLevel::Error) << row.Layout << ": " << line.text;
    // Each unread key is a failure of its own, so one run names them all.
    for (const std::string& key : layout.UnreadKeys())
        ADD_FAILURE() << row.Layout << ": \"" << key << "\" is not read by the " << ToString(row.Mode)
                      << " builder";

    std::vector<std::pair<std::string, std::string>> named;
    CollectPaths(raw, "", named);
    // An empty list would let the loop below pass without looking at a single file.
    EXPECT_FALSE(named.empty());
    // The paths include .json files, so skeletons named in the layout are checked along with the
    // pictures.
    for (const auto& [at, path] : named)
        EXPECT_TRUE(fs::is_regular_file(kAssets / path)) << at << ": " << path;
    // And every picture and skeleton the built scene draws, defaults included.
    for (engine::Scene* s : rt.LoadedScenes())
        for (auto& root : s->Roots())
            root->Walk([&](GameObject& o) {
                // Defaults chosen by the builder never appear in the file, so they are looked up
                // on the finished objects. A renderer without a sprite draws no picture and is
                // passed over.
                auto* sprite = o.GetComponent<engine::SpriteRenderer>();
                if (sprite && !sprite->Sprite.empty()) {
                    EXPECT_TRUE(fs::is_regular_file(kAssets / sprite->Sprite))
                        << o.Path() << ": " << sprite->Sprite;
                }
                // An object may carry a sprite, a skeleton, both or neither, so this is checked
                // independently of the sprite.
                auto* figure = o.GetComponent<engine::SkeletonBehaviour>();
                if (figure && !figure->SkeletonPath.empty()) {
                    EXPECT_TRUE(fs::is_regular_file(kAssets / figure->SkeletonPath))
                        << o.Path() << ": " << figure->SkeletonPath;
                }
            });
}

INSTANTIATE_TEST_SUITE_P(Table, SceneLayoutTest, ::testing::ValuesIn(testsupport::ShippedSceneTable()),
                         [](const ::testing::TestParamInfo<scenes::SceneRow>& info) {
                             // Mode and scene number together make the test name, so no two rows
                             // may share both.
                             return ToString(info.param.Mode) + std::to_string(info.param.SceneNumber);
                         });

}  // namespace
