/*
 * Turns the command line into one of several runs: printing a text, rendering pictures to PNG
 * files, or playing the game by hand or from a script. The one-shot jobs are tried in a fixed
 * order and the first one asked for ends the program, so later ones are ignored. The sheet and
 * film renders drive a bare runtime through an offscreen renderer, while play goes through the
 * full application object. The exit code is 2 for arguments or a script that cannot be used, and 1
 * when a job or the start-up fails.
 */
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/asset_location.h"
#include "app/automation_runner.h"
#include "app/command_line.h"
#include "app/game_app.h"
#include "engine/core/automation_output.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/platform/sdl/offscreen_renderer.h"
#include "engine/platform/sdl/picture_loader.h"
#include "engine/render/screen.h"
#include "engine/render/skeleton/cast_sheet.h"
#include "scenes/intro_film.h"

namespace {

// Draws every character in every animation on one sheet with the game's own
// renderer, offscreen, and writes it as PNG.
int RenderCastSheet(const app::CommandLine& cl, const std::filesystem::path& assets) {
    // Only the assets folder is set. The data folder is neither resolved nor locked here, so a
    // sheet can be rendered while a game is running.
    engine::RuntimeOptions options;
    options.app.assetsPath = assets;
    engine::Runtime runtime(options);
    // The screen takes the size of the whole grid, columns times cell width by rows times cell
    // height, before the scene is built.
    engine::Screen::SetSize(static_cast<int>(engine::CastSheet::Columns() * engine::CastSheet::CellWidth),
                            static_cast<int>(engine::CastSheet::Rows() * engine::CastSheet::CellHeight));
    runtime.SetBuildList({{"CastSheet", [](engine::Scene&) { engine::CastSheet::Build(); }}});
    runtime.LoadSceneNow(0);
    // One tick with a zero step runs a frame of logic without moving time on, so the scene is
    // drawn as it stands at its start.
    runtime.Tick(0);
    engine::OffscreenRenderer offscreen;
    std::string error;
    if (!offscreen.Render(runtime, error) || !offscreen.SavePng(cl.castSheet, error)) {
        std::fprintf(stderr, "polyanka: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

// Plays the start-up film at the chosen frame rate and writes every frame,
// drawn by the game's own renderer, for tools/video/make_intro.sh to encode.
int RenderIntroFrames(const app::CommandLine& cl, const std::filesystem::path& assets) {
    engine::RuntimeOptions options;
    options.app.assetsPath = assets;
    engine::Runtime runtime(options);
    engine::Screen::SetSize(cl.width, cl.height);
    runtime.SetBuildList({{"IntroFilm", scenes::IntroFilm::Build}});
    runtime.LoadSceneNow(0);
    std::error_code ec;
    std::filesystem::create_directories(cl.introFrames, ec);
    engine::OffscreenRenderer offscreen;
    // Adding 0.5 before the cut to int rounds to the nearest frame: 135.6 becomes 136, and 135.3
    // stays 135.
    const int frames = static_cast<int>(scenes::IntroFilm::kSeconds * cl.fps + 0.5f);
    std::string error;
    for (int i = 0; i < frames; ++i) {
        // The first frame shows time zero, so frame i shows i / fps seconds: at 30 fps, frame 30
        // is the picture at one second.
        runtime.Tick(i == 0 ? 0 : 1.0f / static_cast<float>(cl.fps));
        char name[32];
        // Four padded digits keep the names in frame order when sorted, up to frame 9999. The
        // buffer has room for any int.
        std::snprintf(name, sizeof name, "frame_%04d.png", i);
        const std::string file = (std::filesystem::path(cl.introFrames) / name).string();
        // The first failure ends the run; frames written before it stay in the folder.
        if (!offscreen.Render(runtime, error) || !offscreen.SavePng(file, error)) {
            std::fprintf(stderr, "polyanka: %s\n", error.c_str());
            return 1;
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    app::CommandLine cl = app::ParseCommandLine(argc, argv);
    // Tested before anything else, because parsing stops at the first error and the remaining
    // fields may then hold only their defaults.
    if (!cl.error.empty()) {
        std::fputs(app::UsageErrorText(cl.error).c_str(), stderr);
        return 2;
    }
    if (cl.help) {
        std::fputs(app::UsageText().c_str(), stdout);
        return 0;
    }
    if (cl.version) {
        std::fputs(app::VersionText().c_str(), stdout);
        return 0;
    }
    // Handled before the assets are looked for, since the picture's path comes straight from the
    // command line.
    if (!cl.renderPicture.empty()) {
        std::string error;
        const int size = cl.renderPictureSize;
        if (engine::PictureLoader::SavePng(cl.renderPicture, size, size, cl.renderPictureOut, error))
            return 0;
        std::fprintf(stderr, "polyanka: %s: %s\n", cl.renderPicture.c_str(), error.c_str());
        return 1;
    }
    if (!cl.castSheet.empty()) {
        const app::AssetLocation assets =
            app::FindAssets(cl.assetsDir, app::ProgramPath(argv[0]), POLYANKA_DEFAULT_ASSETS);
        if (assets.Folder.empty()) {
            std::fprintf(stderr, "polyanka: %s\n", app::NoAssetsMessage(assets).c_str());
            return 1;
        }
        return RenderCastSheet(cl, assets.Folder);
    }
    if (!cl.introFrames.empty()) {
        const app::AssetLocation assets =
            app::FindAssets(cl.assetsDir, app::ProgramPath(argv[0]), POLYANKA_DEFAULT_ASSETS);
        if (assets.Folder.empty()) {
            std::fprintf(stderr, "polyanka: %s\n", app::NoAssetsMessage(assets).c_str());
            return 1;
        }
        return RenderIntroFrames(cl, assets.Folder);
    }
    // Declared out here because the runner reads from it until the end of main; it stays unopened
    // when the script is standard input or there is none.
    std::ifstream scriptFile;
    if (!cl.automation.empty() && cl.automation != "-") {
        // A folder opens like a file on Linux and reads as nothing: the run
        // would "succeed" without a single command.
        std::error_code ec;
        // A path that does not exist gives false here without throwing, and the open below then
        // reports it.
        if (std::filesystem::is_directory(cl.automation, ec)) {
            std::fprintf(stderr, "polyanka: the script %s is a folder, not a file\n", cl.automation.c_str());
            return 2;
        }
        scriptFile.open(cl.automation);
        if (!scriptFile) {
            std::fprintf(stderr, "polyanka: cannot read the script %s\n", cl.automation.c_str());
            return 2;
        }
    }
    if (!cl.automation.empty()) {
        // Standard output carries nothing but the protocol's lines.
        engine::AutomationOutput::Enable(stdout);
        // This has to come before Init, which can already log warnings, for instance about a data
        // folder it cannot use.
        engine::Log::SetEchoToStderr(false);
        app::AutomationRunner::MirrorLogToOutput();
    }
    app::GameApp game;
    // Init has already printed the reason on stderr, so only the exit code is left to give.
    if (!game.Init(cl)) return 1;
    if (cl.automation.empty()) return game.RunInteractive();
    // A reference to the chosen stream, as streams cannot be copied. The game and the stream are
    // both declared before the runner, so they outlive it.
    std::istream& script = cl.automation == "-" ? std::cin : static_cast<std::istream&>(scriptFile);
    app::AutomationRunner runner(game, script);
    return runner.Run();
}
