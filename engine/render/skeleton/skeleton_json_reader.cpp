/*
 * Parses skeleton JSON and builds the shared data that the pose code indexes directly. Read takes
 * bones first, then parts, then animations, because parts look up bones by name and animations
 * look up both; names become indices here. The helpers report a bad value by throwing through
 * Fail, and Read turns that into a null result with a message, so a file is accepted whole or not
 * at all.
 */
#include "engine/render/skeleton/skeleton_json_reader.h"

#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

namespace engine {

namespace {

using nlohmann::json;

// Thrown by Fail and caught in Read, where its text becomes the Error of the result. The helpers
// can therefore return plain values without passing a status along.
struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] void Fail(const std::string& what) {
    throw FormatError(what);
}

float Number(const json& obj, const char* key, float fallback) {
    // A missing key must be ruled out first, since the const operator[] of nlohmann::json may not
    // be used with a key that is absent. A key that is present with the wrong type is refused, not
    // replaced by the fallback.
    if (!obj.contains(key)) return fallback;
    const json& v = obj[key];
    if (!v.is_number()) Fail(std::string("\"") + key + "\" must be a number");
    float f = v.get<float>();
    // Tested after the conversion, because a number such as 1e39 is finite as a double but too
    // large for a float.
    if (!std::isfinite(f)) Fail(std::string("\"") + key + "\" must be finite");
    return f;
}

// An absent optional key and an empty string both give "", so callers treat them alike. The
// required flag demands only that the key exists; an empty string still passes.
std::string Text(const json& obj, const char* key, bool required) {
    if (!obj.contains(key)) {
        if (required) Fail(std::string("missing \"") + key + "\"");
        return "";
    }
    if (!obj[key].is_string()) Fail(std::string("\"") + key + "\" must be a string");
    return obj[key].get<std::string>();
}

Vec2 Pair(const json& obj, const char* key, Vec2 fallback) {
    if (!obj.contains(key)) return fallback;
    const json& v = obj[key];
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
        Fail(std::string("\"") + key + "\" must be [x, y]");
    return {v[0].get<float>(), v[1].get<float>()};
}

const json& ArrayOf(const json& obj, const char* key) {
    static const json empty = json::array();
    if (!obj.contains(key)) return empty;
    if (!obj[key].is_array()) Fail(std::string("\"") + key + "\" must be an array");
    return obj[key];
}

CurveType Curve(const json& key) {
    static const std::pair<const char*, CurveType> names[] = {
        {"linear", CurveType::Linear}, {"stepped", CurveType::Stepped}, {"eased", CurveType::Eased},
        {"easeIn", CurveType::EaseIn}, {"easeOut", CurveType::EaseOut},
    };
    // An absent or empty curve means linear, while a misspelt one is refused.
    std::string name = Text(key, "curve", false);
    if (name.empty()) return CurveType::Linear;
    for (auto& [n, c] : names)
        if (name == n) return c;
    Fail("unknown curve \"" + name + "\"");
}

// Keys of one timeline: times inside [0, duration] and not decreasing.
template <class Key, class ReadOne>
std::vector<Key> Keys(const json& list, float duration, const std::string& where, ReadOne readOne) {
    // A timeline that should have no effect is left out of the file. Its vector then stays empty,
    // and sampling falls back to the setup value.
    if (!list.is_array() || list.empty()) Fail(where + ": a timeline must be a non-empty array of keys");
    std::vector<Key> out;
    for (const json& k : list) {
        if (!k.is_object()) Fail(where + ": a key must be an object");
        // The callback fills everything except the time, which is read and checked here for both
        // kinds of key.
        Key key = readOne(k);
        key.Time = Number(k, "time", 0);
        // The small margin admits rounding in exported times: in an animation of 1 second a key at
        // 1.00005 passes and one at 1.001 does not.
        if (key.Time < 0 || key.Time > duration + 1e-4f) Fail(where + ": key time outside the animation");
        // Equal times are allowed and make a jump: with keys at 0.5 holding 0 and then 10,
        // sampling at exactly 0.5 gives 10 if a later key follows. Sampling uses a binary search,
        // which needs this order.
        if (!out.empty() && key.Time < out.back().Time) Fail(where + ": key times must not decrease");
        out.push_back(std::move(key));
    }
    return out;
}

// With b null the timeline has a single value, stored in x with y at 0. A number absent from a key
// takes the fallback, so a scale key with only x = 2 becomes (2, 1).
std::vector<Keyframe> ValueKeys(const json& list, float duration, const std::string& where, const char* a,
                                const char* b, Vec2 fallback) {
    return Keys<Keyframe>(list, duration, where, [&](const json& k) {
        Keyframe key;
        key.Value =
            b ? Vec2{Number(k, a, fallback.x), Number(k, b, fallback.y)} : Vec2{Number(k, a, fallback.x), 0};
        key.Curve = Curve(k);
        return key;
    });
}

void ReadBones(const json& root, SkeletonData& data) {
    for (const json& b : ArrayOf(root, "bones")) {
        BoneData bone;
        bone.Name = Text(b, "name", true);
        // Lookup by name returns the first match, so a second bone of the same name could never be
        // reached.
        if (data.FindBone(bone.Name) >= 0) Fail("bone \"" + bone.Name + "\" is defined twice");
        std::string parent = Text(b, "parent", false);
        if (!parent.empty()) {
            // Only bones already read can be found, so a parent's index is always lower than its
            // child's. This rules out cycles and a bone that names itself, and lets the pose code
            // use a parent's matrix while computing the child.
            bone.Parent = data.FindBone(parent);
            if (bone.Parent < 0)
                Fail("bone \"" + bone.Name + "\": parent \"" + parent + "\" must come before it");
        } else if (!data.Bones.empty()) {
            Fail("bone \"" + bone.Name + "\" has no parent; only the first bone is the root");
        }
        bone.Position = {Number(b, "x", 0), Number(b, "y", 0)};
        bone.Rotation = Number(b, "rotation", 0);
        bone.Scale = {Number(b, "scaleX", 1), Number(b, "scaleY", 1)};
        bone.Length = Number(b, "length", 0);
        data.Bones.push_back(std::move(bone));
    }
    if (data.Bones.empty()) Fail("a skeleton needs at least one bone");
}

// Needs the bones in data already, since the bone name is resolved to an index at once.
void ReadParts(const json& root, SkeletonData& data) {
    for (const json& p : ArrayOf(root, "parts")) {
        PartData part;
        part.Name = Text(p, "name", true);
        if (data.FindPart(part.Name) >= 0) Fail("part \"" + part.Name + "\" is defined twice");
        std::string bone = Text(p, "bone", true);
        part.Bone = data.FindBone(bone);
        if (part.Bone < 0) Fail("part \"" + part.Name + "\": unknown bone \"" + bone + "\"");
        part.Picture = Text(p, "picture", true);
        if (!SkeletonJsonReader::IsSafeAssetPath(part.Picture))
            Fail("part \"" + part.Name + "\": picture path must be relative, inside assets");
        part.Offset = {Number(p, "x", 0), Number(p, "y", 0)};
        part.Rotation = Number(p, "rotation", 0);
        // The zero fallback makes size mandatory: leaving it out fails the test below.
        part.Size = Pair(p, "size", {0, 0});
        if (part.Size.x <= 0 || part.Size.y <= 0)
            Fail("part \"" + part.Name + "\": \"size\" must be positive");
        part.Pivot = Pair(p, "pivot", {0.5f, 0.5f});
        // The fraction is cut off, so orders 2.2 and 2.7 both become 2 and then keep their file
        // order.
        part.Order = static_cast<int>(Number(p, "order", 0));
        part.Alpha = Number(p, "alpha", 1);
        if (p.contains("attachments")) {
            if (!p["attachments"].is_object())
                Fail("part \"" + part.Name + "\": \"attachments\" must be an object");
            for (auto& [name, pic] : p["attachments"].items()) {
                if (!pic.is_string() || !SkeletonJsonReader::IsSafeAssetPath(pic.get<std::string>()))
                    Fail("part \"" + part.Name + "\": attachment pictures are relative paths inside assets");
                // PictureFor handles these two names before it looks in the map, so a picture
                // stored under them would never be shown.
                if (name == "default" || name == "none") Fail("attachment name \"" + name + "\" is reserved");
                part.Attachments[name] = pic.get<std::string>();
            }
        }
        data.Parts.push_back(std::move(part));
    }
}

// Each timeline is optional. Its fallback is the value that changes nothing, 0 for the added ones
// and 1 for scale, so a key without a number leaves the setup pose as it is.
BoneTimeline ReadBoneTimeline(const json& t, float duration, const std::string& where) {
    if (!t.is_object()) Fail(where + ": a bone timeline must be an object");
    BoneTimeline out;
    if (t.contains("translate"))
        out.Translate = ValueKeys(t["translate"], duration, where + " translate", "x", "y", {0, 0});
    if (t.contains("rotate"))
        out.Rotate = ValueKeys(t["rotate"], duration, where + " rotate", "value", nullptr, {0, 0});
    if (t.contains("scale")) out.Scale = ValueKeys(t["scale"], duration, where + " scale", "x", "y", {1, 1});
    return out;
}

// Takes the part because attachment names are checked against that part's own list.
PartTimeline ReadPartTimeline(const json& t, const PartData& part, float duration, const std::string& where) {
    if (!t.is_object()) Fail(where + ": a part timeline must be an object");
    PartTimeline out;
    if (t.contains("alpha"))
        out.Alpha = ValueKeys(t["alpha"], duration, where + " alpha", "value", nullptr, {1, 0});
    if (t.contains("attachment")) {
        out.Attachment =
            Keys<AttachmentKey>(t["attachment"], duration, where + " attachment", [&](const json& k) {
                AttachmentKey key;
                key.Name = Text(k, "name", true);
                if (key.Name != "default" && key.Name != "none" && !part.Attachments.contains(key.Name))
                    Fail(where + ": unknown attachment \"" + key.Name + "\"");
                return key;
            });
    }
    return out;
}

void ReadAnimations(const json& root, SkeletonData& data) {
    if (!root.contains("animations")) return;
    if (!root["animations"].is_object()) Fail("\"animations\" must be an object of named animations");
    for (auto& [name, a] : root["animations"].items()) {
        if (!a.is_object()) Fail("animation \"" + name + "\" must be an object");
        AnimationData anim;
        anim.Name = name;
        anim.Duration = Number(a, "duration", 0);
        // Zero is refused as well as negative values, because looping takes the elapsed time
        // modulo the duration. The fallback of 0 makes the key mandatory.
        if (anim.Duration <= 0) Fail("animation \"" + name + "\": \"duration\" must be positive");
        if (a.contains("bones")) {
            if (!a["bones"].is_object()) Fail("animation \"" + name + "\": \"bones\" must be an object");
            for (auto& [bone, t] : a["bones"].items()) {
                int index = data.FindBone(bone);
                if (index < 0) Fail("animation \"" + name + "\": unknown bone \"" + bone + "\"");
                // Stored under the bone's index, so the pose code needs no name lookup per frame.
                // Bones without an entry keep their setup values.
                anim.Bones[index] = ReadBoneTimeline(t, anim.Duration, name + "/" + bone);
            }
        }
        if (a.contains("parts")) {
            if (!a["parts"].is_object()) Fail("animation \"" + name + "\": \"parts\" must be an object");
            for (auto& [part, t] : a["parts"].items()) {
                int index = data.FindPart(part);
                if (index < 0) Fail("animation \"" + name + "\": unknown part \"" + part + "\"");
                anim.Parts[index] = ReadPartTimeline(t, data.Parts[index], anim.Duration, name + "/" + part);
            }
        }
        data.Animations.push_back(std::move(anim));
    }
}

}  // namespace

// Looks only at the text and never at the disk. Whole path pieces are compared with "..", so
// "a/../b.png" is refused while "a..b.png" passes. Refusing ':' also excludes drive letters.
bool SkeletonJsonReader::IsSafeAssetPath(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.front() == '\\') return false;
    if (path.find(':') != std::string::npos || path.find('\\') != std::string::npos) return false;
    for (const auto& piece : std::filesystem::path(path))
        if (piece == "..") return false;
    return true;
}

SkeletonJsonReader::Result SkeletonJsonReader::Read(const std::string& text, const std::string& path) {
    // With exceptions turned off, a syntax error gives a discarded value, which the next line
    // tests.
    json root = json::parse(text, nullptr, false);
    if (root.is_discarded()) return {nullptr, "not valid JSON"};
    if (!root.is_object()) return {nullptr, "the file must hold one JSON object"};
    auto data = std::make_shared<SkeletonData>();
    data->Path = path;
    try {
        data->Name = Text(root, "skeleton", true);
        data->Height = Number(root, "height", 0);
        ReadBones(root, *data);
        ReadParts(root, *data);
        ReadAnimations(root, *data);
    } catch (const FormatError& e) {
        return {nullptr, e.what()};
    } catch (const json::exception& e) {
        // Errors raised by the JSON library itself end as the same null result, so they do not
        // reach the caller as exceptions.
        return {nullptr, e.what()};
    }
    return {std::move(data), ""};
}

}  // namespace engine
