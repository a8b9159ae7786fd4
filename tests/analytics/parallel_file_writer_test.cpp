/*
 * Exercises a writer that takes lines from several threads and appends them to a file. The tests
 * open it on a path in a temporary directory, write lines, close it and wait, then compare the
 * file with what was written. Contents are read only after WaitClosed or the destructor has
 * returned, since Close alone is not relied on to have finished the file.
 */
#include "analytics/client/parallel_file_writer.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/analytics/analytics_test_support.h"

using Lumeno::DataPlatform::Core::ParallelFileWriter;
using namespace analytics_test;

namespace {

TEST(ParallelFileWriter, LineWrittenJustBeforeCloseIsInTheFileOnceClosed) {
    TempDir dir;
    auto path = dir.Path() / "a.events";
    ParallelFileWriter writer;
    // A writer that was never opened counts as closed.
    EXPECT_TRUE(writer.IsClosed());
    writer.Open(path.string());
    EXPECT_FALSE(writer.IsClosed());
    EXPECT_TRUE(std::filesystem::exists(path));  // created at once, empty
    writer.WriteLine("first");
    writer.WriteLine("second");
    writer.Close();
    writer.WaitClosed();
    EXPECT_TRUE(writer.IsClosed());
    EXPECT_EQ(ReadAll(path), "first\nsecond\n");
    writer.WriteLine("after close");  // ignored
    EXPECT_EQ(ReadAll(path), "first\nsecond\n");
}

TEST(ParallelFileWriter, AppendsToAnExistingFileInCallOrderFromManyThreads) {
    TempDir dir;
    auto path = dir.Path() / "b.sent";
    { std::ofstream(path) << "old\n"; }
    ParallelFileWriter writer;
    writer.Open(path.string());
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&writer, t] {
            for (int i = 0; i < 250; ++i) writer.WriteLine(std::to_string(t) + ":" + std::to_string(i));
        });
    // All threads have to finish before Close, because lines written after it are ignored.
    for (auto& t : threads) t.join();
    writer.Close();
    writer.WaitClosed();
    auto lines = ReadLines(path);
    // The old line plus 4 threads times 250 lines.
    ASSERT_EQ(lines.size(), 1001u);
    EXPECT_EQ(lines[0], "old");
    std::vector<int> next(4, 0);
    for (size_t i = 1; i < lines.size(); ++i) {
        int t = lines[i][0] - '0';
        // Threads may interleave freely, but each one's numbers must rise by one: after "2:0" the
        // next line starting with 2 has to be "2:1". Reading the thread from one character works
        // because there are fewer than ten.
        EXPECT_EQ(lines[i], std::to_string(t) + ":" + std::to_string(next[t]++));
    }
}

TEST(ParallelFileWriter, CloseAndRemoveDeletesTheFilesGivenFirstThenItsOwn) {
    TempDir dir;
    auto own = dir.Path() / "c.sent", other = dir.Path() / "c.events";
    { std::ofstream(other) << "x\n"; }
    ParallelFileWriter writer;
    writer.RemoveFirst(other);
    writer.Open(own.string());
    writer.WriteLine("id");
    writer.CloseAndRemove();
    writer.WaitClosed();
    EXPECT_FALSE(std::filesystem::exists(own));
    EXPECT_FALSE(std::filesystem::exists(other));
}

TEST(ParallelFileWriter, DestructorWritesWhatIsQueuedAndJoins) {
    TempDir dir;
    auto path = dir.Path() / "d.events";
    {
        // The block ends the writer's life without a Close, so the destructor alone has to get the
        // line to disk before the file is read.
        ParallelFileWriter writer;
        writer.Open(path.string());
        writer.WriteLine("kept");
    }
    EXPECT_EQ(ReadAll(path), "kept\n");
}

TEST(ParallelFileWriter, OneLineFormKeepsSpacesInsideStrings) {
    struct Case {
        const char* in;
        const char* out;
    };
    // Whitespace goes only outside strings. The second case has escaped quotes, which must not
    // count as the end of a string, and the last is plain text that has to pass unchanged.
    const Case cases[] = {
        {"{\n  \"device_hw_model\": \"Pixel 7 Pro\",\n  \"os\": \"Android OS 13 / API-33\"\n}",
         "{\"device_hw_model\":\"Pixel 7 Pro\",\"os\":\"Android OS 13 / API-33\"}"},
        {"{\r\n\t\"q\": \"say \\\"hi there\\\" \\\\ ok \"\r\n}", "{\"q\":\"say \\\"hi there\\\" \\\\ ok \"}"},
        {"{ \"a:b\" : \"c : d\" }", "{\"a:b\":\"c : d\"}"},
        {"ABCDEF0123", "ABCDEF0123"},
    };
    for (const Case& c : cases) EXPECT_EQ(ParallelFileWriter::ToOneLine(c.in), c.out) << c.in;
    // The one-line form is the same JSON.
    std::string indented = cases[0].in;
    // ordered_json keeps the order of keys, so a change of order would fail here too.
    EXPECT_EQ(nlohmann::ordered_json::parse(ParallelFileWriter::ToOneLine(indented)),
              nlohmann::ordered_json::parse(indented));
}

TEST(ParallelFileWriter, OpenFailureLeavesItClosed) {
    TempDir dir;
    ParallelFileWriter writer;
    // The directory "missing" is not created, so the file cannot be opened. The calls that follow
    // must still return normally.
    writer.Open((dir.Path() / "missing" / "x.events").string());
    EXPECT_TRUE(writer.IsClosed());
    writer.WriteLine("nothing");
    writer.Close();
}

}  // namespace
