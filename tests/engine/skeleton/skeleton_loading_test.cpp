/*
 * Feeds the skeleton reader and the skeleton library good, damaged and misplaced input and checks
 * what comes back. The reader tests work on text in memory: a broken case changes one thing in a
 * fresh copy of the shared fixture, and the reader must return no data and an error holding a
 * given fragment. The library tests need real files, so their fixture class writes a temporary
 * assets directory and builds a Runtime on it before a test, then removes both. The shared library
 * is used only while that Runtime exists.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/log_capture.h"
#include "engine/core/runtime.h"
#include "engine/render/skeleton/skeleton_json_reader.h"
#include "engine/render/skeleton/skeleton_library.h"
#include "skeleton_fixture.h"

using namespace engine;
using nlohmann::json;

namespace {

// One way to damage the fixture. The edit is made in place on the parsed document, and the
// fragment must occur somewhere in the reader's error.
struct BrokenCase {
    const char* what;
    std::function<void(json&)> spoil;
    const char* errorFragment;
};

}  // namespace

TEST(SkeletonJsonReaderTest, RefusesEveryKindOfBrokenFileWithAReason) {
    // The cases edit parsed JSON and not raw text, so the document stays valid JSON and a refusal
    // has to come from the reader's own checks, not from the parser.
    const BrokenCase cases[] = {
        {"no name", [](json& j) { j.erase("skeleton"); }, "missing \"skeleton\""},
        {"no bones", [](json& j) { j["bones"] = json::array(); }, "at least one bone"},
        {"parent after child", [](json& j) { j["bones"][1]["parent"] = "hand"; }, "must come before it"},
        {"second root", [](json& j) { j["bones"][2].erase("parent"); }, "only the first bone is the root"},
        {"twice the same bone", [](json& j) { j["bones"][2]["name"] = "arm"; }, "defined twice"},
        {"part on unknown bone", [](json& j) { j["parts"][0]["bone"] = "leg"; }, "unknown bone \"leg\""},
        {"zero size",
         [](json& j) {
             // The braces become the JSON array [0, 2]. One side of zero is enough for a refusal,
             // even with the other positive.
             j["parts"][0]["size"] = {0, 2};
         },
         "\"size\" must be positive"},
        {"picture outside assets", [](json& j) { j["parts"][0]["picture"] = "../../etc/passwd"; },
         "inside assets"},
        {"absolute picture", [](json& j) { j["parts"][1]["picture"] = "/tmp/a.svg"; }, "inside assets"},
        {"attachment outside assets", [](json& j) { j["parts"][0]["attachments"]["fist"] = "a/../../b.svg"; },
         "inside assets"},
        {"reserved attachment name", [](json& j) { j["parts"][0]["attachments"]["none"] = "x.svg"; },
         "reserved"},
        {"no duration", [](json& j) { j["animations"]["Wave"].erase("duration"); },
         "\"duration\" must be positive"},
        {"key after the end",
         [](json& j) { j["animations"]["Wave"]["bones"]["arm"]["rotate"][1]["time"] = 2; },
         "outside the animation"},
        {"keys out of order",
         [](json& j) { j["animations"]["Curves"]["bones"]["root"]["translate"][2]["time"] = 0.5; },
         "must not decrease"},
        {"unknown curve",
         [](json& j) { j["animations"]["Wave"]["bones"]["arm"]["rotate"][0]["curve"] = "bouncy"; },
         "unknown curve"},
        {"timeline on unknown bone",
         [](json& j) { j["animations"]["Wave"]["bones"]["leg"] = j["animations"]["Wave"]["bones"]["arm"]; },
         "unknown bone \"leg\""},
        {"unknown attachment key",
         [](json& j) { j["animations"]["Fade"]["parts"]["hand"]["attachment"][0]["name"] = "open"; },
         "unknown attachment \"open\""},
        {"empty timeline", [](json& j) { j["animations"]["Wave"]["bones"]["arm"]["rotate"] = json::array(); },
         "non-empty array"},
        {"text where a number goes", [](json& j) { j["bones"][1]["x"] = "five"; }, "\"x\" must be a number"},
    };
    for (const BrokenCase& c : cases) {
        // Parsed anew for each case, so the damage of one can't cause or hide the error of the
        // next.
        json doc = json::parse(skeleton_test::kFixtureJson);
        c.spoil(doc);
        auto result = SkeletonJsonReader::Read(doc.dump(), "fixture.json");
        EXPECT_EQ(result.Data, nullptr) << c.what;
        // Without this check a case could pass by being refused for some other reason.
        EXPECT_NE(result.Error.find(c.errorFragment), std::string::npos) << c.what << ": " << result.Error;
    }
    // Input without a usable top-level object: empty text, a cut-off object, an array and a bare
    // null.
    for (const char* text : {"", "{", "[1, 2]", "null"})
        EXPECT_EQ(SkeletonJsonReader::Read(text, "x").Data, nullptr);
}

TEST(SkeletonJsonReaderTest, ReadsTheFixtureCompletely) {
    auto data = skeleton_test::FixtureData();
    // Stops here on null, since the lines below dereference the data; FixtureData has already
    // reported the reader's error by then.
    ASSERT_TRUE(data);
    EXPECT_EQ(data->Name, "Fixture");
    EXPECT_EQ(data->Bones.size(), 3u);
    // Parent is an index into Bones: the hand is bone 2 and its parent, the arm, is bone 1.
    EXPECT_EQ(data->Bones[2].Parent, 1);
    EXPECT_FLOAT_EQ(data->Bones[1].Length, 10);
    ASSERT_EQ(data->Parts.size(), 3u);
    EXPECT_EQ(data->Parts[0].Attachments.at("fist"), "fixture/fist.svg");
    ASSERT_NE(data->FindAnimation("Curves"), nullptr);
    EXPECT_EQ(data->FindAnimation("Curves")->Bones.at(0).Translate.size(), 5u);
    EXPECT_EQ(data->FindAnimation("Curves")->Bones.at(0).Translate[0].Curve, CurveType::Stepped);
}

class SkeletonLibraryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The test's name is part of the directory name, so two tests of this class don't work on
        // the same files within a run.
        root = std::filesystem::temp_directory_path() /
               ("skeleton_library_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Also creates root itself. It has to come before Write, because opening an output stream
        // doesn't create directories.
        std::filesystem::create_directories(root / "characters");
        Write("characters/good.json", skeleton_test::kFixtureJson);
        // Cut off inside the bones array, so parsing itself fails.
        Write("characters/broken.json", "{\"skeleton\": \"Broken\", \"bones\": [");
        RuntimeOptions options;
        options.app.assetsPath = root;
        runtime = std::make_unique<Runtime>(options);
    }
    void TearDown() override {
        // The Runtime is destroyed before the directory it was given as assets path is deleted.
        runtime.reset();
        std::filesystem::remove_all(root);
    }
    void Write(const std::string& relative, const std::string& text) {
        // The stream is a temporary, so the file is closed at the end of this statement and can be
        // read at once. An existing file is overwritten.
        std::ofstream(root / relative) << text;
    }

    std::filesystem::path root;
    std::unique_ptr<Runtime> runtime;
};

TEST_F(SkeletonLibraryTest, LoadsOnceAndSharesTheData) {
    auto& library = SkeletonLibrary::Shared();
    auto first = library.Load("characters/good.json");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Path, "characters/good.json");
    // Changing the file does not matter: the cached data is handed out again.
    Write("characters/good.json", "garbage");
    // Compares pointers: the same object must come back. Reading the file again would fail on the
    // new text.
    EXPECT_EQ(library.Load("characters/good.json"), first);
}

TEST_F(SkeletonLibraryTest, MissingBrokenAndEscapingPathsGiveOneErrorLineEach) {
    auto& library = SkeletonLibrary::Shared();
    LogCapture log;
    // The second round repeats the same four paths to show that a known failure isn't logged
    // again.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(library.Load("characters/nobody.json"), nullptr);
        EXPECT_EQ(library.Load("characters/broken.json"), nullptr);
        EXPECT_EQ(library.Load("../characters/good.json"), nullptr);
        EXPECT_EQ(library.Load("/etc/hostname"), nullptr);
    }
    EXPECT_EQ(log.Count(LogLevel::Error, "Skeleton file not found: characters/nobody.json"), 1);
    EXPECT_EQ(log.CountContaining("Skeleton file is broken: characters/broken.json: not valid JSON"), 1);
    // One line for the path that climbs out with ".." and one for the absolute path.
    EXPECT_EQ(log.CountContaining("Skeleton path refused"), 2);
    // Eight failed loads leave four lines, one per distinct path, and nothing else is logged.
    EXPECT_EQ(log.Lines().size(), 4u);
}
