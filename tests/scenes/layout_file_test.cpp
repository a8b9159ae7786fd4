/*
 * Checks how a layout text turns into values, through nodes that take a fallback with each read. A
 * test parses a short JSON text, asks the node for keys by name or index, and compares the result
 * with either the text or the fallback. Where messages matter, a log capture is opened before the
 * parse, so that errors from parsing and from later reads are counted together. Nodes taken from
 * one document share it, which shows in two ways: items stay readable after the file node is gone,
 * and a read through any node counts for the list of unread keys.
 */
#include "kit/layout_file.h"

#include <gtest/gtest.h>

#include "engine/core/log_capture.h"

using engine::LogLevel;
using engine::Vec2;
using kit::LayoutFile;
using kit::LayoutNode;

namespace {

// Adds one for each line of exactly the Error level, so lines of other levels never change the
// count.
int Errors(const engine::LogCapture& log) {
    int n = 0;
    for (const auto& line : log.Lines()) n += line.level == LogLevel::Error;
    return n;
}

}  // namespace

TEST(LayoutFile, ReadsTheValuesAFileHolds) {
    engine::LogCapture log;
    LayoutNode doc = LayoutFile::Parse(R"({"room": "room.svg", "size": [1920, 1080], "z": 2.5,
        "objects": [{"name": "Bed", "target": [-710, -120]}, {"name": "Lamp"}],
        "startSlots": [[0, -418], [200, -418]], "title": {"pos": [0, 430]}})",
                                       "layout.json");
    EXPECT_EQ(doc.Text("room", ""), "room.svg");
    EXPECT_EQ(doc.Vec2("size", {}), (Vec2{1920, 1080}));
    EXPECT_FLOAT_EQ(doc.Number("z", 0), 2.5f);
    auto objects = doc.List("objects");
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_EQ(objects[0].Text("name", ""), "Bed");
    EXPECT_EQ(objects[0].Vec2("target", {}), (Vec2{-710, -120}));
    // The second object has no target. The odd fallback (7, 7) shows that the value came from this
    // call and not from a zero default.
    EXPECT_EQ(objects[1].Vec2("target", {7, 7}), (Vec2{7, 7}));
    LayoutNode slots = doc.Child("startSlots");
    EXPECT_EQ(slots.Size(), 2u);
    EXPECT_EQ(slots.Vec2At(1, {}), (Vec2{200, -418}));
    // Index 5 lies past the two slots, so it behaves like a missing key: fallback, no error.
    EXPECT_EQ(slots.Vec2At(5, {3, 3}), (Vec2{3, 3}));
    EXPECT_EQ(doc.Child("title").Vec2("pos", {}), (Vec2{0, 430}));
    EXPECT_EQ(Errors(log), 0) << "values that are there, or simply missing, are not errors";
}

// A value of the wrong kind takes the fallback and says which file and key.
TEST(LayoutFile, AWrongValueFallsBackWithOneErrorNamingFileAndKey) {
    struct Case {
        const char* json;
        const char* key;
    };
    // Each text holds one bad key and leaves the others out. All four reads run on every text, so
    // exactly one of them may complain.
    const Case cases[] = {
        {R"({"size": [1920]})", "size"},   {R"({"size": "big"})", "size"},
        {R"({"size": [1, "2"]})", "size"}, {R"({"z": "deep"})", "z"},
        {R"({"room": 3})", "room"},        {R"({"objects": {"name": "Bed"}})", "objects"},
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        LayoutNode doc = LayoutFile::Parse(c.json, "pictures/x/layout.json");
        // A half-right value is not kept in part: [1920] gives (4, 5), not (1920, 5).
        EXPECT_EQ(doc.Vec2("size", {4, 5}), (Vec2{4, 5})) << c.json;
        EXPECT_FLOAT_EQ(doc.Number("z", 1), 1) << c.json;
        EXPECT_EQ(doc.Text("room", "fallback"), "fallback") << c.json;
        EXPECT_TRUE(doc.List("objects").empty()) << c.json;
        EXPECT_EQ(Errors(log), 1) << c.json;
        EXPECT_EQ(log.CountContaining("pictures/x/layout.json"), 1) << c.json;
        // The key is searched with its quotes, so the same word elsewhere in the message would not
        // count.
        EXPECT_EQ(log.CountContaining(std::string("\"") + c.key + "\""), 1) << c.json;
    }
}

TEST(LayoutFile, AnErrorInAListItemSaysWhichItem) {
    engine::LogCapture log;
    LayoutNode doc = LayoutFile::Parse(R"({"objects": [{"size": [1, 1]}, {"size": [2]}]})", "l.json");
    auto objects = doc.List("objects");
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_EQ(objects[1].Vec2("size", {9, 9}), (Vec2{9, 9}));
    // Items are counted from 0, so the second item is reported as objects[1].
    EXPECT_EQ(log.CountContaining("l.json: objects[1]"), 1);
}

TEST(LayoutFile, ABrokenOrMissingFileGivesDefaultsAndOneError) {
    struct Case {
        const char* text;
        const char* says;
    };
    const Case cases[] = {
        {"{ not json", "is not a JSON object"}, {"[1, 2]", "is not a JSON object"}, {"", "is not"}};
    for (const Case& c : cases) {
        // A new capture for each text keeps the counts from adding up over the loop.
        engine::LogCapture log;
        LayoutNode doc = LayoutFile::Parse(c.text, "broken.json");
        EXPECT_EQ(doc.Vec2("size", {1, 2}), (Vec2{1, 2}));
        EXPECT_FALSE(doc.Has("size"));
        EXPECT_TRUE(doc.List("objects").empty());
        EXPECT_EQ(doc.Child("title").Vec2("pos", {3, 4}), (Vec2{3, 4}));
        // The parse reports the failure once; the five reads on the resulting node add no errors
        // of their own.
        EXPECT_EQ(Errors(log), 1) << c.text;
        EXPECT_EQ(log.CountContaining("broken.json"), 1) << c.text;
    }
    engine::LogCapture log;
    LayoutNode missing = LayoutFile::Load("pictures/no_such_game/layout.json");
    EXPECT_EQ(missing.Text("room", "plain.svg"), "plain.svg");
    EXPECT_EQ(log.CountContaining("pictures/no_such_game/layout.json is missing"), 1);
}

// Nodes keep their document alive: a list item read after the file node is gone still reads.
TEST(LayoutFile, NodesOutliveTheNodeTheyCameFrom) {
    // Declared outside the block, so that only the list items still hold the document when the
    // name is read.
    std::vector<LayoutNode> objects;
    {
        LayoutNode doc = LayoutFile::Parse(R"({"objects": [{"name": "Bed"}]})", "l.json");
        objects = doc.List("objects");
    }
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_EQ(objects[0].Text("name", ""), "Bed");
}

TEST(LayoutFile, ReadsFlagsAndListsOfNamesAndSaysWhichEntryIsWrong) {
    engine::LogCapture log;
    LayoutNode doc = LayoutFile::Parse(
        R"({"cast": {"characters": ["Bear", 3, "Dog"], "onlookers": false}, "loud": "yes"})", "l.json");
    const LayoutNode cast = doc.Child("cast");
    // The 3 is dropped and the names around it keep their order. The error gives its index in the
    // file, 1, where the result has "Dog".
    EXPECT_EQ(cast.Texts("characters"), (std::vector<std::string>{"Bear", "Dog"}));
    EXPECT_EQ(log.CountContaining("l.json: cast.characters[1] is not a text"), 1);
    // The fallback is true, so a false here can only come from the file.
    EXPECT_FALSE(cast.Flag("onlookers", true));
    EXPECT_TRUE(cast.Flag("missing", true));
    EXPECT_TRUE(doc.Flag("loud", true));
    EXPECT_EQ(log.CountContaining("l.json: \"loud\" is not true or false"), 1);
    EXPECT_TRUE(doc.Texts("nothing").empty());
    // One error for characters[1] and one for "loud"; the two missing keys add none.
    EXPECT_EQ(Errors(log), 2);
}

// A key that no read asks for is a misspelt or a forgotten one: the file
// tells which, however deep, and a read of a list or an object covers its key.
TEST(LayoutFile, TellsWhichKeysNoReadHasAskedFor) {
    LayoutNode doc = LayoutFile::Parse(R"({"picture": "a.svg", "dropTolerence": [1, 1],
        "things": [{"name": "Apple", "colour": "red"}, {"name": "Lemon"}],
        "bowl": {"at": [0, 0], "front": {"sprite": "f.svg"}}, "spots": [[0, 0], [1, 1]]})",
                                       "l.json");
    // The result is thrown away: the call is made only to mark the key as asked for.
    doc.Text("picture", "");
    for (const LayoutNode& thing : doc.List("things")) thing.Text("name", "");
    doc.Child("bowl").Vec2("at", {});
    doc.Child("spots").Vec2At(0, {});
    // The paths come in alphabetical order, not file order. An unread object is named once,
    // without its inner "sprite", and reading one spot covers the whole "spots" list.
    EXPECT_EQ(doc.UnreadKeys(),
              (std::vector<std::string>{"bowl.front", "dropTolerence", "things[0].colour"}));
    // Reads through any node of the file count, copies included.
    const LayoutNode copy = doc;
    copy.Child("bowl").Child("front").Text("sprite", "");
    // Asking whether a key exists counts as a read too.
    copy.Has("dropTolerence");
    doc.List("things")[0].Text("colour", "");
    EXPECT_TRUE(doc.UnreadKeys().empty());
    EXPECT_TRUE(LayoutFile::Parse("{ broken", "b.json").UnreadKeys().empty());
}
