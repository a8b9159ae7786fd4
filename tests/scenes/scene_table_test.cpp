/*
 * Checks the scene table in three steps: the shipped table as a whole, the parser on small JSON
 * texts, and the two lists made from a table. Rows are numbered from 1 in the order they are kept,
 * since index 0 of the build list belongs to the menu. Log captures stand around the parsing and
 * loading so that a test can count the errors each provokes. The last test needs no real layouts:
 * its builder only records what it was handed.
 */
#include "scenes/scene_table.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "engine/core/log_capture.h"
#include "engine/core/runtime.h"
#include "kit/layout_file.h"
#include "tests/support/scene_table_file.h"

namespace {

using scenes::SceneRow;

int Errors(const engine::LogCapture& log) {
    int n = 0;
    for (const auto& line : log.Lines()) n += line.level == engine::LogLevel::Error;
    return n;
}

// What a builder was handed, for the build list's test.
std::vector<std::string> g_built;
// A plain function has no captures, so it records into the namespace-level g_built, which a test
// must clear before it loads scenes.
void RecordingBuilder(engine::Scene&, const kit::LayoutNode& layout) {
    g_built.push_back(layout.Where() + " " + layout.Text("name", "?"));
}

}  // namespace

TEST(SceneTable, TheShippedTableReadsCleanlyAndEveryKindOfGameHasAScene) {
    engine::LogCapture log;
    const std::vector<SceneRow> table = testsupport::ShippedSceneTable();
    EXPECT_EQ(Errors(log), 0) << "every row of scenes.json is used";
    std::map<EGameMode, int> scenesOf;
    for (size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(table[i].SceneNumber, static_cast<int>(i) + 1) << "scene 0 is the menu, the rows follow";
        EXPECT_EQ(table[i].Build, scenes::BuilderOf(table[i].Mode));
        ++scenesOf[table[i].Mode];
    }
    // operator[] adds a zero entry for a mode without rows, so such a mode fails here by name. It
    // also means the Menu check below holds only if GameModes() leaves Menu out too.
    for (EGameMode mode : GameModes()) EXPECT_GE(scenesOf[mode], 1) << ToString(mode);
    EXPECT_EQ(scenesOf.count(EGameMode::Menu), 0u);
}

TEST(SceneTable, RowsAreNumberedInTheirOrderAndABadRowIsLeftOutWithAnError) {
    struct Case {
        const char* scenes;
        std::vector<std::pair<EGameMode, std::string>> rows;
        const char* says;  // empty: no error
    };
    const Case cases[] = {
        {R"([{"mode": "Food", "layout": "a.json"}, {"mode": "Food", "layout": "b.json"},
             {"mode": "Sizes", "layout": "c.json"}])",
         {{EGameMode::Food, "a.json"}, {EGameMode::Food, "b.json"}, {EGameMode::Sizes, "c.json"}},
         ""},
        {R"([{"mode": "Dance", "layout": "a.json"}, {"mode": "Food", "layout": "b.json"}])",
         {{EGameMode::Food, "b.json"}},
         "scenes[0] names no kind of game with scenes: \"Dance\""},
        {R"([{"mode": "Menu", "layout": "a.json"}, {"mode": "Food", "layout": "b.json"}])",
         {{EGameMode::Food, "b.json"}},
         "scenes[0] names no kind of game with scenes: \"Menu\""},
        {R"([{"mode": "Food"}, {"mode": "Food", "layout": "b.json"}])",
         {{EGameMode::Food, "b.json"}},
         "scenes[0] names no layout file"},
        // The registry draws a scene between a mode's first and last number:
        // a split mode would let it draw another game's scene.
        {R"([{"mode": "Food", "layout": "a.json"}, {"mode": "Sizes", "layout": "b.json"},
             {"mode": "Food", "layout": "c.json"}, {"mode": "Sizes", "layout": "d.json"}])",
         {{EGameMode::Food, "a.json"}, {EGameMode::Sizes, "b.json"}, {EGameMode::Sizes, "d.json"}},
         "scenes[2] stands apart from the other Food scenes"},
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        // The file name passed here is what the error messages must start with.
        const std::vector<SceneRow> rows =
            scenes::ParseSceneTable(std::string(R"({"scenes": )") + c.scenes + "}", "t.json");
        // Stops the test on a mismatch, because the loop below indexes c.rows by the size of rows.
        ASSERT_EQ(rows.size(), c.rows.size()) << c.scenes;
        for (size_t i = 0; i < rows.size(); ++i) {
            // Numbers close up over a dropped row: when scenes[0] is refused, b.json becomes scene
            // 1. The error text still counts positions in the file, as in scenes[2].
            EXPECT_EQ(rows[i].SceneNumber, static_cast<int>(i) + 1) << c.scenes;
            EXPECT_EQ(rows[i].Mode, c.rows[i].first) << c.scenes;
            EXPECT_EQ(rows[i].Layout, c.rows[i].second) << c.scenes;
            EXPECT_EQ(rows[i].Build, scenes::BuilderOf(c.rows[i].first));
        }
        if (*c.says) {
            EXPECT_EQ(Errors(log), 1) << c.scenes;
            EXPECT_EQ(log.CountContaining(std::string("t.json: ") + c.says), 1) << c.scenes;
        } else {
            EXPECT_EQ(Errors(log), 0) << c.scenes;
        }
    }
    engine::LogCapture log;
    // Text that is not JSON gives an empty table and a single error.
    EXPECT_TRUE(scenes::ParseSceneTable("{ broken", "t.json").empty());
    EXPECT_EQ(Errors(log), 1);
}

// The engine loads by index and the registry by number: both come from the table.
TEST(SceneTable, TheBuildListAndTheRegistryAreReadFromTheTable) {
    const std::vector<SceneRow> table = {{1, EGameMode::Food, RecordingBuilder, "first.json"},
                                         {2, EGameMode::Food, RecordingBuilder, "second.json"},
                                         {3, EGameMode::Sizes, RecordingBuilder, "third.json"}};
    // The menu's lambda holds this by reference, so it is declared before the list and the runtime
    // that keep the lambda.
    bool menuBuilt = false;
    const auto list = scenes::BuildList([&menuBuilt](engine::Scene&) { menuBuilt = true; }, table);
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0].name, "Menu");
    EXPECT_EQ(list[1].name, "Food");
    // The number counts scenes within a mode and is left off the first, so row 3 is plain "Sizes".
    EXPECT_EQ(list[2].name, "Food 2");
    EXPECT_EQ(list[3].name, "Sizes");

    // Each scene reads its own layout file as it is built.
    engine::Runtime rt;
    rt.SetBuildList(list);
    g_built.clear();
    engine::LogCapture log;
    // Index 2 is the second row, as the menu takes index 0.
    rt.LoadSceneNow(2);
    rt.LoadSceneNow(0);
    EXPECT_TRUE(menuBuilt);
    ASSERT_EQ(g_built.size(), 1u);
    // A missing file still reaches the builder, as a layout that knows its file name but has no
    // "name", hence the fallback "?".
    EXPECT_EQ(g_built[0], "second.json ?");
    EXPECT_EQ(log.CountContaining("second.json is missing"), 1);

    const auto registry = scenes::RegistryData(table);
    ASSERT_EQ(registry.size(), table.size());
    for (size_t i = 0; i < registry.size(); ++i) {
        // The registry finds scene n at position n - 1.
        EXPECT_EQ(registry[i].SceneNumber, static_cast<int>(i) + 1);
        EXPECT_EQ(registry[i].Mode, table[i].Mode);
        EXPECT_FALSE(registry[i].IsPlayed);
    }
}
