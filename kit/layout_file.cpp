#include "kit/layout_file.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace kit {

namespace {

bool IsPair(const nlohmann::json& j) {
    return j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number();
}

engine::Vec2 ToVec2(const nlohmann::json& j) {
    return {j[0].get<float>(), j[1].get<float>()};
}

}  // namespace

LayoutNode::LayoutNode(std::shared_ptr<const nlohmann::json> root, const nlohmann::json* node,
                       std::string where)
    : _root(std::move(root)), _node(node), _where(std::move(where)) {}

const nlohmann::json* LayoutNode::Find(const std::string& key) const {
    if (!_node || !_node->is_object()) return nullptr;
    auto it = _node->find(key);
    return it == _node->end() ? nullptr : &*it;
}

void LayoutNode::Complain(const std::string& key, const char* wanted) const {
    engine::Log::Error("[Layout] " + _where + ": \"" + key + "\" is not " + wanted + "; using the default");
}

bool LayoutNode::Has(const std::string& key) const {
    return Find(key) != nullptr;
}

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

std::string LayoutNode::Text(const std::string& key, const std::string& fallback) const {
    const nlohmann::json* j = Find(key);
    if (!j) return fallback;
    if (!j->is_string()) {
        Complain(key, "a text");
        return fallback;
    }
    return j->get<std::string>();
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

std::vector<LayoutNode> LayoutNode::List(const std::string& key) const {
    std::vector<LayoutNode> out;
    const nlohmann::json* j = Find(key);
    if (!j) return out;
    if (!j->is_array()) {
        Complain(key, "a list");
        return out;
    }
    for (size_t i = 0; i < j->size(); ++i)
        out.push_back(LayoutNode(_root, &(*j)[i], _where + ": " + key + "[" + std::to_string(i) + "]"));
    return out;
}

LayoutNode LayoutNode::Child(const std::string& key) const {
    const nlohmann::json* j = Find(key);
    if (!j) return LayoutNode(_root, nullptr, _where + ": " + key);
    return LayoutNode(_root, j, (_node == _root.get() ? _where + ": " : _where + ".") + key);
}

LayoutNode LayoutFile::Parse(const std::string& text, const std::string& name) {
    auto doc = std::make_shared<nlohmann::json>(nlohmann::json::parse(text, nullptr, false));
    if (!doc->is_object()) {
        engine::Log::Error("[Layout] " + name + " is not a JSON object; the scene uses its defaults");
        return LayoutNode(nullptr, nullptr, name);
    }
    const nlohmann::json* node = doc.get();
    return LayoutNode(std::move(doc), node, name);
}

LayoutNode LayoutFile::Load(const std::string& resourcePath) {
    auto text = engine::Resources::ReadFile(engine::Resources::PathOf(resourcePath));
    if (!text) {
        engine::Log::Error("[Layout] " + resourcePath + " is missing; the scene uses its defaults");
        return LayoutNode(nullptr, nullptr, resourcePath);
    }
    return Parse(*text, resourcePath);
}

}  // namespace kit
