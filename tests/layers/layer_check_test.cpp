/*
 * Tests the include checker on three kinds of input: small markdown tables given as strings, a
 * temporary source tree, and the project's real sources. The LayerTree cases load docs/layers.md,
 * write files under _root, run CheckTree and compare the violations as exact text, so a change to
 * that table or to the wording of a message can show up here. The LayerTable cases look at parsing
 * and at how a path finds its layer. The last test runs the same check over the whole project and
 * fails while a single include breaks the table.
 */
#include "layer_check.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>

namespace fs = std::filesystem;
using layers::CheckTree;
using layers::LoadRules;
using layers::ParseRules;
using layers::Rules;

namespace {

const fs::path kSource = POLYANKA_SOURCE_DIR;

// Puts a newline after each entry, so an empty list gives an empty string and the tests can
// compare a whole report at once.
std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\n";
    return out;
}

// A throw-away source tree checked against the project's own table, so the cases below
// test docs/layers.md as it is, not a copy of it.
class LayerTree : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        auto rules = LoadRules(kSource / "docs/layers.md", error);
        // A failure here ends SetUp and GoogleTest skips the test body, so no case runs with empty
        // rules.
        ASSERT_TRUE(rules) << error;
        _rules = std::move(*rules);
        std::random_device seed;
        // create_directory returns false for a folder that already exists, so the loop draws
        // another number until the folder is new. Runs side by side thus do not share a tree.
        do {
            _root = fs::temp_directory_path() / ("polyanka-layers-" + std::to_string(seed()));
        } while (!fs::create_directory(_root));
    }
    void TearDown() override {
        std::error_code ec;
        // TearDown also runs after a failed SetUp, when _root is still empty. The error_code form
        // keeps a failed clean-up from throwing.
        if (!_root.empty()) fs::remove_all(_root, ec);
    }

    // Parent folders are made first because ofstream does not create them. The stream is a
    // temporary, so the file is closed before the next statement.
    void Write(const std::string& path, const std::string& text) {
        fs::create_directories((_root / path).parent_path());
        std::ofstream(_root / path) << text;
    }
    // The include sits on line 3, under "#pragma once" and a blank line.
    void WriteIncluding(const std::string& path, const std::string& include) {
        Write(path, "#pragma once\n\n#include " + include + "\n\nint x;\n");
    }
    layers::TreeReport Check() const { return CheckTree(_rules, _root); }

    Rules _rules;
    fs::path _root;
};

struct Case {
    std::string File;
    std::string Include;  // as written, with its quotes or angle brackets
    std::string Expected;
};

// Each of these exists in some form in the tree today or is the next likely slip.
TEST_F(LayerTree, UpwardAndSidewaysIncludesFail) {
    // None of the included headers is written to the tree, so the check has to judge by name
    // alone. A name with "../" is resolved from the folder of the including file: from
    // games/placeroom, "../sorting/sorting_model.h" is games/sorting/sorting_model.h. Outside
    // headers go by the start of the name, so SDL.h falls under the same rule in quotes and in
    // angle brackets.
    const std::vector<Case> cases{
        {"framework/movement_model_controller.h", "\"analytics/game/analityc_controller.h\"",
         "layer framework may not include layer analytics/game"},
        {"framework/movement_model_controller.h", "\"shell/audio_controller.h\"",
         "layer framework may not include layer shell"},
        {"framework/movement_model_controller.h", "\"shell/e_game_mode.h\"",
         "layer framework may not include layer shell"},
        {"framework/movement_model_controller.h", "\"shell/game_scene_controller.h\"",
         "layer framework may not include layer shell"},
        {"framework/movement_model.h", "\"parental/block_timer.h\"",
         "layer framework may not include layer parental"},
        {"shell/level_button.cpp", "\"presentation/button_animations.h\"",
         "layer shell may not include layer presentation"},
        {"presentation/button_animations.cpp", "\"shell/level_button.h\"",
         "layer presentation may not include layer shell"},
        {"games/placeroom/place_room_scene.cpp", "\"scenes/presentation_prefabs.h\"",
         "layer games/placeroom may not include layer scenes"},
        {"games/placeroom/place_controller.h", "\"games/sorting/sorting_model.h\"",
         "layer games/placeroom may not include layer games/sorting"},
        {"games/placeroom/place_controller.h", "\"../sorting/sorting_model.h\"",
         "layer games/placeroom may not include layer games/sorting"},
        {"presentation/star_place.cpp", "\"../shell/ui_button.h\"",
         "layer presentation may not include layer shell"},
        {"kit/game_scene_kit.cpp", "\"scenes/menu_scene.h\"", "layer kit may not include layer scenes"},
        {"kit/game_scene_kit.cpp", "\"games/placeroom/place_controller.h\"",
         "layer kit may not include layer games/placeroom"},
        {"shell/ui_button.cpp", "\"app/game_app.h\"", "layer shell may not include layer app"},
        {"framework/animations.cpp", "\"analytics/client/event_data.h\"",
         "layer framework may not include layer analytics/client"},
        {"analytics/client/event_data.h", "\"analytics/game/installation_id.h\"",
         "layer analytics/client may not include layer analytics/game"},
        {"analytics/client/event_data.h", "\"engine/render/text.h\"",
         "layer analytics/client may not include layer engine/render"},
        {"engine/core/scene.h", "\"engine/tween/tween.h\"",
         "layer engine/core may not include layer engine/tween"},
        {"engine/render/image.h", "\"engine/input/collider2d.h\"",
         "layer engine/render may not include layer engine/input"},
        {"engine/platform/backend.h", "\"engine/render/camera.h\"",
         "layer engine/platform may not include layer engine/render"},
        {"engine/platform/headless/headless_backend.h", "\"engine/platform/sdl/sdl_backend.h\"",
         "layer engine/platform/headless may not include layer engine/platform/sdl"},
        {"engine/core/runtime.h", "<engine/platform/backend.h>",
         "layer engine/core may not include layer engine/platform"},
        // Outside headers that belong to one layer.
        {"shell/audio_controller.cpp", "<SDL_mixer.h>",
         "layer shell may not include <SDL...> (only engine/platform/sdl)"},
        {"app/main.cpp", "<SDL.h>", "layer app may not include <SDL...> (only engine/platform/sdl)"},
        {"framework/animations.cpp", "\"SDL.h\"",
         "layer framework may not include <SDL...> (only engine/platform/sdl)"},
        {"engine/platform/headless/headless_backend.cpp", "<libavformat/avformat.h>",
         "layer engine/platform/headless may not include <libav...> (only engine/platform/sdl)"},
        {"engine/render/video_player.cpp", "<libswscale/swscale.h>",
         "layer engine/render may not include <libsw...> (only engine/platform/sdl)"},
        {"analytics/game/analityc_controller.cpp", "<curl/curl.h>",
         "layer analytics/game may not include <curl/...> (only analytics/client)"},
        // An include that leaves the tree belongs to no layer at all.
        {"shell/ui_button.cpp", "\"../../outside.h\"", "names no layer of docs/layers.md"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.File + " including " + c.Include);
        // Removes the file of the case before, which would otherwise add its own violation to this
        // report. Write makes the root folder again.
        fs::remove_all(_root);
        WriteIncluding(c.File, c.Include);
        // The full text must match, for example: shell/ui_button.cpp:3: includes "app/game_app.h"
        // — layer shell may not include layer app. The include appears as written, so a "../" name
        // is not shown in its resolved form.
        EXPECT_EQ(Joined(Check().Violations),
                  c.File + ":3: includes " + c.Include + " — " + c.Expected + "\n");
    }
}

TEST_F(LayerTree, DownwardOwnAndOutsideIncludesPass) {
    // Covers lower layers, the file's own layer and outside headers without a rule. A bare name
    // such as "place_model.h" counts as lying beside the including file. The SDL, libav and curl
    // headers pass here because the including file is in the layer that owns them.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"games/placeroom/place_room_scene.cpp", "\"kit/game_scene_kit.h\""},
        {"games/placeroom/place_room_scene.cpp", "\"presentation/tutor_controller.h\""},
        {"games/placeroom/place_controller.h", "\"games/placeroom/place_model.h\""},
        {"games/placeroom/place_controller.h", "\"place_model.h\""},
        {"games/placeroom/place_controller.h", "\"../placeroom/place_model.h\""},
        {"scenes/build_list.cpp", "\"games/placeroom/place_room_scene.h\""},
        {"scenes/build_list.cpp", "\"kit/game_scene_kit.h\""},
        {"kit/game_scene_kit.cpp", "\"shell/buttons_controller.h\""},
        {"kit/game_scene_kit.cpp", "\"parental/block_timer.h\""},
        {"app/game_app.cpp", "\"analytics/client/data_platform_analytics.h\""},
        {"app/backend_factory.cpp", "\"engine/platform/sdl/sdl_backend.h\""},
        {"analytics/game/installation_id.cpp", "\"analytics/client/guid_generator.h\""},
        {"analytics/client/settings.cpp", "\"engine/core/settings_store.h\""},
        {"framework/animations.cpp", "\"engine/platform/backend.h\""},
        {"presentation/star_place.cpp", "\"star_place.h\""},
        {"engine/input/button.h", "\"engine/render/camera.h\""},
        {"engine/platform/backend.h", "\"engine/audio/audio_device.h\""},
        {"engine/platform/headless/headless_backend.h", "\"engine/platform/backend.h\""},
        {"engine/platform/sdl/sdl_backend.h", "\"engine/platform/headless/headless_audio_device.h\""},
        {"engine/platform/sdl/sdl_backend.cpp", "<SDL.h>"},
        {"engine/platform/sdl/picture_loader.cpp", "<SDL_image.h>"},
        {"engine/platform/sdl/libav_video_decoder.cpp", "<libavformat/avformat.h>"},
        {"engine/platform/sdl/libav_video_decoder.cpp", "<libswscale/swscale.h>"},
        {"analytics/client/curl_multi_client.cpp", "<curl/curl.h>"},
        {"shell/setting_services.cpp", "<nlohmann/json.hpp>"},
        {"engine/core/log.h", "<memory>"},
    };
    for (const auto& [file, include] : cases) {
        SCOPED_TRACE(file + " including " + include);
        fs::remove_all(_root);
        WriteIncluding(file, include);
        const auto report = Check();
        // Without this count, a file that the walk passed over would look like one with no
        // violations.
        EXPECT_EQ(report.FilesChecked, 1u);
        EXPECT_EQ(Joined(report.Violations), "");
    }
}

TEST_F(LayerTree, EveryBadIncludeOfAFileIsListedWithItsLine) {
    Write("framework/movement_model.h",
          "#pragma once\n"
          "// #include \"shell/commented_out.h\"\n"
          "#include \"framework/model_data.h\"\n"
          "  #  include \"parental/block_timer.h\"\n"
          "#include_next <shell/not_an_include.h>\n"
          "#include \"shell/e_game_mode.h\"  // why\n");
    EXPECT_EQ(
        Joined(Check().Violations),
        "framework/movement_model.h:4: includes \"parental/block_timer.h\" — layer framework may not include "
        "layer parental\n"
        "framework/movement_model.h:6: includes \"shell/e_game_mode.h\" — layer framework may not include "
        "layer shell\n");
}

TEST_F(LayerTree, SourceOutsideEveryLayerFails) {
    for (const std::string file : {"newtop/thing.cpp", "games/loose.h", "engine/loose.h",
                                   "analytics/loose.cpp", "scenesx/menu.cpp", "main.cpp"}) {
        SCOPED_TRACE(file);
        fs::remove_all(_root);
        WriteIncluding(file, "<memory>");
        EXPECT_EQ(Joined(Check().Violations),
                  file + ": in no layer of docs/layers.md (add its folder to the table)\n");
    }
}

TEST_F(LayerTree, TestsToolsBuildsAndOtherFilesAreLeftOut) {
    // Folders can be left out by name in the table or for a leading dot, as .git at the top and
    // .cache inside shell. The tree is not cleared between files, so one report covers them all.
    for (const std::string file :
         {"tests/framework/t.cpp", "bench/b.cpp", "tools/art/gen.cpp",
          "build/CMakeFiles/CompilerIdCXX/id.cpp", "build-asan/x.cpp", ".git/hook.h", "shell/.cache/index.h"})
        WriteIncluding(file, "\"app/game_app.h\"");
    // Holds a real include line, so it is the file type, not the text, that keeps it out.
    Write("scripts/common.sh", "#include \"app/game_app.h\"\n");
    Write("assets/pictures/sun.svg", "<svg/>\n");
    // The one file that should be counted. It shows that the walk did run and went into shell
    // while leaving out shell/.cache.
    WriteIncluding("shell/ui_button.cpp", "\"shell/ui_button.h\"");
    const auto report = Check();
    EXPECT_EQ(report.FilesChecked, 1u);
    EXPECT_EQ(Joined(report.Violations), "");
}

TEST_F(LayerTree, MissingRootIsAFailure) {
    // Nothing creates this folder. An empty report would read as a pass, so a missing root comes
    // back as a violation.
    const auto report = CheckTree(_rules, _root / "absent");
    EXPECT_EQ(Joined(report.Violations), (_root / "absent").string() + ": not a folder\n");
}

// A table the check cannot read must stop it, never let every include through.
TEST(LayerTable, BrokenTablesSayWhatIsWrong) {
    // Valid second and third tables, added to a broken first one so that the error comes from the
    // first. The leading newline gives the blank line that ends the table before.
    const std::string headers =
        "\n| header starts with | only in |\n| --- | --- |\n| SDL | app |\n\n"
        "| not checked | why |\n| --- | --- |\n| tests | tests |\n";
    const std::string layers =
        "| layer | may include |\n| --- | --- |\n| app | shell, engine/\\* |\n| shell | `engine/*` |\n"
        "| engine/core | (nothing) |\n\n";
    const std::vector<std::pair<std::string, std::string>> cases{
        {"# Layers\n\nNo table here.\n", "no table with the header | layer | may include |"},
        {"| layer | may include |\n| app | shell |\n" + headers,
         "line 1: table | layer | may include | has no | --- |"},
        {"| layer | may include |\n| --- | --- |\n\n" + headers,
         "line 1: table | layer | may include | has no rows"},
        {"| layer | may include |\n| --- | --- |\n| app | shell | x |\n| shell | |\n" + headers,
         "line 3: expected 2 cells"},
        {"| layer | may include |\n| --- | --- |\n| app | framwork |\n| framework | |\n" + headers,
         "line 3: \"framwork\" is not a layer of the table"},
        {"| layer | may include |\n| --- | --- |\n| app | engine/* (all engine) |\n| engine/core | |\n" +
             headers,
         "line 3: \"engine/* (all engine)\" is not a layer of the table"},
        {"| layer | may include |\n| --- | --- |\n| app | games/* |\n| shell | |\n" + headers,
         "line 3: \"games/*\" is not a layer of the table"},
        {"| layer | may include |\n| --- | --- |\n| app | |\n| app | |\n" + headers,
         "line 4: layer app is listed twice"},
        {"| layer | may include |\n| --- | --- |\n| app/ | |\n" + headers,
         "line 3: \"app/\" is not a folder name"},
        {"| layer | may include |\n| --- | --- |\n| games/*/x | |\n" + headers,
         "line 3: \"games/*/x\" is not a folder"},
        {"| layer | may include |\n| --- | --- |\n| app | shell,,engine/core |\n" + headers,
         "line 3: empty name"},
        {layers, "no table with the header | header starts with | only in |"},
        {layers + "| header starts with | only in |\n| --- | --- |\n| SDL | sdl |\n",
         "\"sdl\" is not a layer of the table"},
        {layers + "| header starts with | only in |\n| --- | --- |\n| SDL | |\n",
         "needs a prefix and the layers"},
        {layers + "| header starts with | only in |\n| --- | --- |\n| SDL | app |\n",
         "no table with the header | not checked | why |"},
        {layers + "| header starts with | only in |\n| --- | --- |\n| SDL | app |\n\n"
                  "| not checked | why |\n| --- | --- |\n| tests/unit | tests |\n",
         "\"tests/unit\" is not a top-level folder name"},
    };
    for (const auto& [markdown, expected] : cases) {
        SCOPED_TRACE(markdown);
        std::string error;
        EXPECT_FALSE(ParseRules(markdown, error));
        EXPECT_NE(error.find(expected), std::string::npos) << error;
    }
    std::string error;
    // The two valid parts must parse together, which shows that the errors above come from the
    // broken parts and not from this shared text.
    ASSERT_TRUE(ParseRules(layers + headers, error)) << error;
}

TEST(LayerTable, ReadsNamesOutOfMarkdownDress) {
    std::string error;
    // The text mixes what must be ignored or undone: a pipe in plain prose, colons in the dash
    // row, backticks, the backslash before a star, and a line of prose that ends the first table.
    const auto rules = ParseRules(
        "Intro | with a pipe.\n\n| layer | may include |\n|:---|---:|\n| `app` | `games/\\*`, engine/core |\n"
        "| games/\\* | engine/core |\n| engine/core | (nothing) |\nafter the table\n\n"
        "| header starts with | only in |\n| --- | --- |\n| `curl/` | app, games/* |\n\n"
        "| not checked | why |\n| --- | --- |\n| build\\* | output |\n",
        error);
    ASSERT_TRUE(rules) << error;
    ASSERT_EQ(rules->Layers.size(), 3u);
    EXPECT_EQ(rules->Layers[0].Name, "app");
    EXPECT_EQ(rules->Layers[0].MayInclude, (std::vector<std::string>{"games/*", "engine/core"}));
    EXPECT_EQ(rules->Layers[1].Name, "games/*");
    EXPECT_TRUE(rules->Layers[2].MayInclude.empty());
    ASSERT_EQ(rules->Headers.size(), 1u);
    EXPECT_EQ(rules->Headers[0].Prefix, "curl/");
    EXPECT_EQ(rules->Headers[0].OnlyIn, (std::vector<std::string>{"app", "games/*"}));
    EXPECT_EQ(rules->Skipped, (std::vector<std::string>{"build*"}));
}

TEST(LayerTable, MissingFileNamesThePath) {
    std::string error;
    EXPECT_FALSE(LoadRules(kSource / "docs/no_such_layers.md", error));
    EXPECT_NE(error.find("no_such_layers.md"), std::string::npos) << error;
}

TEST(LayerTable, LongestFolderPrefixDecidesTheLayer) {
    std::string error;
    const auto rules = LoadRules(kSource / "docs/layers.md", error);
    ASSERT_TRUE(rules) << error;
    // An empty string stands for no layer. Whole folder names count, so kitchen/x.h is not in kit,
    // nor shellfish/x.h in shell. The deepest match wins: engine/platform/sdl/sdl_backend.h goes
    // to engine/platform/sdl although engine/platform is a layer too. A games layer takes its name
    // from one folder below games, so games/placeroom/extras/deep.h stays in games/placeroom.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"kit/back_button.h", "kit"},
        {"scenes/menu_scene.h", "scenes"},
        {"scenes/kitchen/x.h", "scenes"},
        {"kitchen/x.h", ""},
        {"games/placeroom/place_model.h", "games/placeroom"},
        {"games/placeroom/extras/deep.h", "games/placeroom"},
        {"engine/platform/sdl/sdl_backend.h", "engine/platform/sdl"},
        {"engine/platform/backend.h", "engine/platform"},
        {"analytics/client/event_data.h", "analytics/client"},
        {"games/loose.h", ""},
        {"engine/loose.h", ""},
        {"shellfish/x.h", ""},
    };
    for (const auto& [path, layer] : cases) {
        const auto placed = layers::Classify(*rules, path);
        EXPECT_EQ(placed ? placed->Name : "", layer) << path;
    }
}

// The real tree: every violation is listed, so one run shows all that must move.
TEST(LayersOfSourceTree, EveryIncludeFollowsDocsLayersMd) {
    std::string error;
    const auto rules = LoadRules(kSource / "docs/layers.md", error);
    ASSERT_TRUE(rules) << error;
    const auto report = CheckTree(*rules, kSource);
    // A wrong root or too wide a skip list could leave nothing to check, and the empty list of
    // violations below would then pass.
    ASSERT_GT(report.FilesChecked, 0u) << "no source files under " << kSource;
    EXPECT_TRUE(report.Violations.empty())
        << report.Violations.size() << " includes against docs/layers.md:\n"
        << Joined(report.Violations);
}

}  // namespace
