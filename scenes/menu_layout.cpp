#include "scenes/menu_layout.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace scenes {

namespace {

engine::Vec2 ReadVec2(const nlohmann::json& j, engine::Vec2 fallback) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return fallback;
    return {j[0].get<float>(), j[1].get<float>()};
}

const char* const kModes[] = {"Colors", "Forms", "PlaceRoom", "Food", "Search",
                              "Cooking", "Sorting", "Sizes", "Memory"};

}  // namespace

MenuLayout LoadMenuLayout() {
    MenuLayout layout;
    nlohmann::json doc = nlohmann::json::object();
    if (auto text = engine::Resources::ReadFile(engine::Resources::PathOf("pictures/menu/layout.json"))) {
        doc = nlohmann::json::parse(*text, nullptr, false);
        if (!doc.is_object()) {
            engine::Log::Error("Menu layout is not valid JSON; using the plain grid");
            doc = nlohmann::json::object();
        }
    }
    auto vec = [&](const char* key, engine::Vec2 fallback) {
        auto it = doc.find(key);
        return it == doc.end() ? fallback : ReadVec2(*it, fallback);
    };
    layout.buttonSize = vec("buttonSize", layout.buttonSize);
    layout.gridSpacing = vec("gridSpacing", layout.gridSpacing);
    layout.gridCentre = vec("gridCentre", layout.gridCentre);
    auto pos = [&](const char* key, engine::Vec2 fallback) {
        return doc.contains(key) ? ReadVec2(doc[key].value("pos", nlohmann::json()), fallback) : fallback;
    };
    layout.title = pos("title", layout.title);
    layout.soundToggle = pos("soundToggle", layout.soundToggle);
    layout.musicToggle = pos("musicToggle", layout.musicToggle);
    const nlohmann::json buttons = doc.value("buttons", nlohmann::json::object());
    int index = 0;
    for (const char* mode : kModes) {
        MenuButtonLayout b;
        b.base = std::string("pictures/menu/") + mode + "/base.svg";
        b.column = index % 3;
        b.row = index / 3;
        ++index;
        if (buttons.contains(mode)) {
            const auto& j = buttons[mode];
            b.base = j.value("base", b.base);
            engine::Vec2 grid = ReadVec2(j.value("grid", nlohmann::json()), {float(b.column), float(b.row)});
            b.column = static_cast<int>(grid.x);
            b.row = static_cast<int>(grid.y);
            for (auto& p : j.value("parts", nlohmann::json::array()))
                b.parts.push_back({p.value("sprite", ""), ReadVec2(p.value("size", nlohmann::json()), {100, 100}),
                                   ReadVec2(p.value("pos", nlohmann::json()), {0, 0})});
            for (auto& p : j.value("positions", nlohmann::json::array())) b.positions.push_back(ReadVec2(p, {0, 0}));
        }
        layout.buttons[mode] = std::move(b);
    }
    return layout;
}

}  // namespace scenes
