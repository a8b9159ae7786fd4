/*
 * Turns the menu's JSON layout into a MenuLayout for BuildMenuScene. Each simple value is read
 * with the field's present value as its fallback. Buttons are driven by GameModes() rather than by
 * the file, so an entry under another name is ignored.
 */
#include "scenes/menu_layout.h"

#include "framework/e_game_mode.h"
#include "kit/layout_file.h"

namespace scenes {

MenuLayout LoadMenuLayout() {
    MenuLayout layout;
    kit::LayoutNode doc = kit::LayoutFile::Load("pictures/menu/layout.json");
    layout.buttonSize = doc.Vec2("buttonSize", layout.buttonSize);
    layout.gridSpacing = doc.Vec2("gridSpacing", layout.gridSpacing);
    layout.gridCentre = doc.Vec2("gridCentre", layout.gridCentre);
    layout.title = doc.Child("title").Vec2("pos", layout.title);
    layout.titleMargin = doc.Child("title").Number("margin", layout.titleMargin);
    layout.content = doc.Vec2("content", layout.content);
    // A list in the file replaces the default pair whole, so an empty one leaves no cast; without
    // the key the pair stays.
    if (doc.Has("characters")) {
        layout.characters.clear();
        for (const kit::LayoutNode& c : doc.List("characters"))
            layout.characters.push_back({c.Text("type", "Cow2"), c.Vec2("feet", {0, 0}),
                                         c.Number("height", 360), c.Flag("laughsTwice", false)});
    }
    layout.soundToggle = doc.Child("soundToggle").Vec2("pos", layout.soundToggle);
    layout.musicToggle = doc.Child("musicToggle").Vec2("pos", layout.musicToggle);
    const kit::LayoutNode buttons = doc.Child("buttons");
    int index = 0;
    for (EGameMode m : GameModes()) {
        const std::string mode = ToString(m);
        MenuButtonLayout b;
        b.base = "pictures/menu/" + mode + "/base.svg";
        // Cells fill row by row, three to a row: index 4 gives column 1, row 1, which
        // MakeLevelButton puts at gridCentre. Modes with their own entry use up an index too.
        b.column = index % 3;
        b.row = index / 3;
        ++index;
        if (buttons.Has(mode)) {
            const kit::LayoutNode j = buttons.Child(mode);
            b.base = j.Text("base", b.base);
            engine::Vec2 grid = j.Vec2("grid", {float(b.column), float(b.row)});
            // The cast drops any fraction: 1.9 becomes column 1.
            b.column = static_cast<int>(grid.x);
            b.row = static_cast<int>(grid.y);
            for (const kit::LayoutNode& p : j.List("parts"))
                b.parts.push_back({p.Text("sprite", ""), p.Vec2("size", {100, 100}), p.Vec2("pos", {0, 0})});
            const kit::LayoutNode positions = j.Child("positions");
            for (size_t i = 0; i < positions.Size(); ++i) b.positions.push_back(positions.Vec2At(i, {0, 0}));
        }
        // MakeLevelButton turns this key back into a mode, so it must be a mode's name.
        layout.buttons[mode] = std::move(b);
    }
    return layout;
}

}  // namespace scenes
