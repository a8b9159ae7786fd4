#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <set>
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
    bool Flag(const std::string& key, bool fallback) const;
    std::string Text(const std::string& key, const std::string& fallback) const;
    // A list of texts; an entry that is not a text is left out with an error.
    std::vector<std::string> Texts(const std::string& key) const;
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

    // Every key of the whole file that no read has asked for yet, as a path
    // ("things[2].colour"): a misspelt or forgotten key a builder never sees.
    std::vector<std::string> UnreadKeys() const;

  private:
    friend class LayoutFile;
    struct Document {
        nlohmann::json Root;
        // The keys asked for, by their path in the file.
        std::set<std::string> Read;
    };
    LayoutNode(std::shared_ptr<Document> doc, const nlohmann::json* node, std::string file, std::string path);
    const nlohmann::json* Find(const std::string& key) const;
    std::string PathOf(const std::string& key) const;
    void Complain(const std::string& key, const char* wanted) const;

    // Keeps the parsed document alive for every node taken from it.
    std::shared_ptr<Document> _doc;
    const nlohmann::json* _node = nullptr;
    std::string _file;
    // This node's own path in the file ("" for the top, "things[2]" for a list item).
    std::string _path;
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
