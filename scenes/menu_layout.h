#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace scenes {

// Where the menu's pieces go, read from assets/pictures/menu/layout.json.
struct MenuPart {
    std::string sprite;
    engine::Vec2 size;
    engine::Vec2 pos;  // from the button's centre, y up
};
struct MenuButtonLayout {
    std::string base;
    int column = 0, row = 0;
    std::vector<MenuPart> parts;
    std::vector<engine::Vec2> positions;
};
struct MenuLayout {
    engine::Vec2 buttonSize{300, 300};
    // Distance between grid cells and the centre cell's position.
    engine::Vec2 gridSpacing{400, 290};
    engine::Vec2 gridCentre{0, -85};
    std::map<std::string, MenuButtonLayout> buttons;
    engine::Vec2 title{0, 430};
    engine::Vec2 soundToggle{-860, 460};
    engine::Vec2 musicToggle{-740, 460};
};

// The layout file's values; missing ones keep the defaults above, and a mode
// without an entry gets its base picture in the next free grid cell.
MenuLayout LoadMenuLayout();

}  // namespace scenes
