/*
 * Reads scene layouts from JSON and lets a scene fall back to defaults instead of failing. Parsing
 * makes one shared document, and every node is a light view of it: a pointer to a value plus the
 * file and path used in messages. Keyed reads go through one lookup that notes the key's path in
 * the document. Once a scene has read all it wants, the notes are compared with the whole tree to
 * list the keys nobody asked for.
 */
#include "kit/layout_file.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace kit {

namespace {

// Exactly two numbers: [1, 2, 3] is refused as well.
bool IsPair(const nlohmann::json& j) {
    return j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number();
}

// Call only after IsPair has agreed, since the indexing and conversions here check nothing
// themselves.
engine::Vec2 ToVec2(const nlohmann::json& j) {
    return {j[0].get<float>(), j[1].get<float>()};
}

// The root's path is empty and must not leave a leading dot: "cast" stays "cast", and below it
// comes "cast.jumpInX".
std::string Joined(const std::string& path, const std::string& key) {
    return path.empty() ? key : path + "." + key;
}

std::string Item(const std::string& path, size_t index) {
    return path + "[" + std::to_string(index) + "]";
}

// Finds keys by comparing path texts, so paths must be spelled exactly as Find and List spell
// them, through Joined and Item. Only object keys are tested; list items are not reported
// themselves, but keys of objects inside them are.
void CollectUnread(const nlohmann::json& j, const std::string& path, const std::set<std::string>& read,
                   std::vector<std::string>& out) {
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            const std::string at = Joined(path, it.key());
            if (!read.count(at)) {
                out.push_back(at);
                continue;  // what lies below an unread key is unread too; one line says so
            }
            CollectUnread(it.value(), at, read, out);
        }
    } else if (j.is_array()) {
        for (size_t i = 0; i < j.size(); ++i) CollectUnread(j[i], Item(path, i), read, out);
    }
}

}  // namespace

// Members are set up in the order they are declared, so _where must be declared after _file and
// _path, whose values it uses.
LayoutNode::LayoutNode(std::shared_ptr<Document> doc, const nlohmann::json* node, std::string file,
                       std::string path)
    : _doc(std::move(doc)),
      _node(node),
      _file(std::move(file)),
      _path(std::move(path)),
      _where(_path.empty() ? _file : _file + ": " + _path) {}

std::string LayoutNode::PathOf(const std::string& key) const {
    return Joined(_path, key);
}

// A key counts as read as soon as it is found, even if its value then turns out to have the wrong
// type. Any node with a value must also have a document, because _doc is used without a check. The
// pointer leads into the document's tree and lasts only as long as that document.
const nlohmann::json* LayoutNode::Find(const std::string& key) const {
    if (!_node || !_node->is_object()) return nullptr;
    auto it = _node->find(key);
    if (it == _node->end()) return nullptr;
    _doc->Read.insert(PathOf(key));
    return &*it;
}

void LayoutNode::Complain(const std::string& key, const char* wanted) const {
    engine::Log::Error("[Layout] " + _where + ": \"" + key + "\" is not " + wanted + "; using the default");
}

// Asking also marks the key as read.
bool LayoutNode::Has(const std::string& key) const {
    return Find(key) != nullptr;
}

// The type test matters because the JSON library gives a single number or text a size of 1; here
// it counts as 0.
size_t LayoutNode::Size() const {
    return _node && (_node->is_array() || _node->is_object()) ? _node->size() : 0;
}

float LayoutNode::Number(const std::string& key, float fallback) const {
    const nlohmann::json* j = Find(key);
    if (!j) return fallback;
    if (!j->is_number()) {
        Complain(key, "a number");
        return fallback;
    }
    return j->get<float>();
}

// Only a JSON true or false will do; 0, 1 and "true" are refused.
bool LayoutNode::Flag(const std::string& key, bool fallback) const {
    const nlohmann::json* j = Find(key);
    if (!j) return fallback;
    if (!j->is_boolean()) {
        Complain(key, "true or false");
        return fallback;
    }
    return j->get<bool>();
}

std::string LayoutNode::Text(const std::string& key, const std::string& fallback) const {
    const nlohmann::json* j = Find(key);
    if (!j) return fallback;
    if (!j->is_string()) {
        Complain(key, "a text");
        return fallback;
    }
    return j->get<std::string>();
}

// Items that are not texts are skipped, so positions can shift: ["Bear", 3, "Pig"] gives two
// texts.
std::vector<std::string> LayoutNode::Texts(const std::string& key) const {
    std::vector<std::string> out;
    const nlohmann::json* j = Find(key);
    if (!j) return out;
    if (!j->is_array()) {
        Complain(key, "a list of texts");
        return out;
    }
    for (size_t i = 0; i < j->size(); ++i) {
        if ((*j)[i].is_string()) {
            out.push_back((*j)[i].get<std::string>());
        } else {
            engine::Log::Error("[Layout] " + _file + ": " + Item(PathOf(key), i) +
                               " is not a text; left out");
        }
    }
    return out;
}

engine::Vec2 LayoutNode::Vec2(const std::string& key, engine::Vec2 fallback) const {
    const nlohmann::json* j = Find(key);
    if (!j) return fallback;
    if (!IsPair(*j)) {
        Complain(key, "a pair of numbers");
        return fallback;
    }
    return ToVec2(*j);
}

// An index past the end, or a node that is no list, gives the fallback silently; only a broken
// item is logged.
engine::Vec2 LayoutNode::Vec2At(size_t index, engine::Vec2 fallback) const {
    if (!_node || !_node->is_array() || index >= _node->size()) return fallback;
    const nlohmann::json& j = (*_node)[index];
    if (!IsPair(j)) {
        engine::Log::Error("[Layout] " + _where + "[" + std::to_string(index) +
                           "] is not a pair of numbers; using the default");
        return fallback;
    }
    return ToVec2(j);
}

// The items share the document, so they stay valid after this node is gone. Their types are not
// checked: keyed reads on an item that is no object give the fallbacks without a message.
std::vector<LayoutNode> LayoutNode::List(const std::string& key) const {
    std::vector<LayoutNode> out;
    const nlohmann::json* j = Find(key);
    if (!j) return out;
    if (!j->is_array()) {
        Complain(key, "a list");
        return out;
    }
    for (size_t i = 0; i < j->size(); ++i)
        out.push_back(LayoutNode(_doc, &(*j)[i], _file, Item(PathOf(key), i)));
    return out;
}

// A missing key still gives a node, one without a value whose reads return their fallbacks, so
// callers need not check first.
LayoutNode LayoutNode::Child(const std::string& key) const {
    return LayoutNode(_doc, Find(key), _file, PathOf(key));
}

// Useful only after the scene is fully built; earlier it also lists keys that are still to be
// read.
std::vector<std::string> LayoutNode::UnreadKeys() const {
    std::vector<std::string> out;
    if (_doc) CollectUnread(_doc->Root, "", _doc->Read, out);
    return out;
}

LayoutNode LayoutFile::Parse(const std::string& text, const std::string& name) {
    auto doc = std::make_shared<LayoutNode::Document>();
    // With exceptions off, broken text gives a discarded value, which is no object and so ends in
    // the same branch as a list or a number.
    doc->Root = nlohmann::json::parse(text, nullptr, false);
    if (!doc->Root.is_object()) {
        engine::Log::Error("[Layout] " + name + " is not a JSON object; the scene uses its defaults");
        return LayoutNode(nullptr, nullptr, name, "");
    }
    // Taken before doc is moved away, since the order in which arguments are evaluated is not
    // fixed. The address stays good, because moving the pointer does not move the document.
    const nlohmann::json* node = &doc->Root;
    return LayoutNode(std::move(doc), node, name, "");
}

LayoutNode LayoutFile::Load(const std::string& resourcePath) {
    auto text = engine::Resources::ReadFile(engine::Resources::PathOf(resourcePath));
    if (!text) {
        engine::Log::Error("[Layout] " + resourcePath + " is missing; the scene uses its defaults");
        // Without a document every keyed read gives its fallback, and UnreadKeys gives an empty
        // list.
        return LayoutNode(nullptr, nullptr, resourcePath, "");
    }
    return Parse(*text, resourcePath);
}

}  // namespace kit
