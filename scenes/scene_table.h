#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "framework/e_game_mode.h"
#include "shell/scene_info.h"

namespace kit {
class LayoutNode;
}

// The game's scenes. Scene 0 is the menu; the game scenes are the rows of the
// assets' file `scenes.json`, numbered from 1 in the order they stand there:
//
//   { "scenes": [ { "mode": "Colors", "layout": "pictures/colors/layout.json" }, ... ] }
//
// so a new scene of a game is a layout file, its pictures and one row there.
// The registry walks each kind of game through its scenes in the order of
// their numbers, so the rows of one kind stand together.
namespace scenes {

// A game's builder: makes one of its scenes from that scene's layout file.
using SceneBuilder = void (*)(engine::Scene&, const kit::LayoutNode&);

struct SceneRow {
    int SceneNumber;
    EGameMode Mode;
    SceneBuilder Build;
    // The layout file under the assets ("pictures/colors/layout.json").
    std::string Layout;
};

// The builder of each kind of game; null for Menu and for a mode with none.
SceneBuilder BuilderOf(EGameMode mode);

// A scene made by `build` from the layout file `layout`, read when the scene is built.
std::function<void(engine::Scene&)> FromLayout(SceneBuilder build, std::string layout);

// The rows of a table file's text; `name` appears in error lines. A row with
// an unknown or Menu mode, no layout file, or a mode whose rows do not stand
// together is left out with an error line, and the rows after it move up.
std::vector<SceneRow> ParseSceneTable(const std::string& text, const std::string& name);
// The shipped table: `scenes.json` of the assets in use.
std::vector<SceneRow> SceneTable();

// Scene 0 as given, then one scene per row, each loading its layout file
// when the scene is built; the engine's build list, indexed by scene number.
std::vector<engine::SceneDefinition> BuildList(const std::function<void(engine::Scene&)>& menu,
                                               const std::vector<SceneRow>& table);
std::vector<engine::SceneDefinition> BuildList(const std::function<void(engine::Scene&)>& menu);

// The registry's data: one entry per row, scene n at position n - 1.
std::vector<SceneInfo> RegistryData(const std::vector<SceneRow>& table);
std::vector<SceneInfo> RegistryData();

}  // namespace scenes
