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
struct MenuCharacterLayout {
    std::string type;
    engine::Vec2 feet;
    float height = 360;
    bool laughsTwice = false;
};
struct MenuLayout {
    engine::Vec2 buttonSize{300, 300};
    // Distance between grid cells and the centre cell's position.
    engine::Vec2 gridSpacing{400, 290};
    engine::Vec2 gridCentre{0, -85};
    std::map<std::string, MenuButtonLayout> buttons;
    engine::Vec2 title{0, 430};
    // Canvas units left to the corner buttons at each side of the title.
    float titleMargin = 400;
    engine::Vec2 soundToggle{-860, 460};
    engine::Vec2 musicToggle{-740, 460};
    // What the cards and the cast fit into together: a screen that shows
    // less shows them smaller.
    engine::Vec2 content{1780, 1080};
    std::vector<MenuCharacterLayout> characters = {{"Cow2", {-725, -500}, 330, false},
                                                   {"Pig", {725, -500}, 320, true}};
};

// The layout file's values; missing ones keep the defaults above, and a mode
// without an entry gets its base picture in the next free grid cell.
MenuLayout LoadMenuLayout();

}  // namespace scenes
