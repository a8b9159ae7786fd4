#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace kit {

// A scene's layout data (positions and sizes in design pixels, picture names)
// read from a JSON file of the assets. Every read names what it wants and a
// fallback: a missing value quietly takes the fallback, a value of the wrong
// kind logs one error that says which file and which key, then takes it too,
// so that a broken file shows as a wrong-looking scene, never a crash.
class LayoutNode {
  public:
    LayoutNode() = default;

    bool Has(const std::string& key) const;
    float Number(const std::string& key, float fallback) const;
    std::string Text(const std::string& key, const std::string& fallback) const;
    engine::Vec2 Vec2(const std::string& key, engine::Vec2 fallback) const;
    // An [x, y] pair standing in a list (the node itself is the list).
    engine::Vec2 Vec2At(size_t index, engine::Vec2 fallback) const;
    // A list of objects, or of pairs; empty when the key is missing or not a list.
    std::vector<LayoutNode> List(const std::string& key) const;
    // A nested object; an empty node when missing.
    LayoutNode Child(const std::string& key) const;
    size_t Size() const;

    // Where this node is, for error lines: "pictures/placeroom/layout.json: objects[2]".
    const std::string& Where() const { return _where; }

  private:
    friend class LayoutFile;
    LayoutNode(std::shared_ptr<const nlohmann::json> root, const nlohmann::json* node, std::string where);
    const nlohmann::json* Find(const std::string& key) const;
    void Complain(const std::string& key, const char* wanted) const;

    // Keeps the parsed document alive for every node taken from it.
    std::shared_ptr<const nlohmann::json> _root;
    const nlohmann::json* _node = nullptr;
    std::string _where;
};

class LayoutFile {
  public:
    // The file's top-level object; an empty node (every read falls back) and
    // one error line when the file is missing, is not JSON or is not an object.
    static LayoutNode Load(const std::string& resourcePath);
    // The same from text, for tests and tools; `name` appears in error lines.
    static LayoutNode Parse(const std::string& text, const std::string& name);
};

}  // namespace kit
