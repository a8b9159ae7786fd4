#include "analytics/client/parallel_file_writer.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <nlohmann/json.hpp>

#include "tests/analytics/analytics_test_support.h"

using Lumeno::DataPlatform::Core::ParallelFileWriter;
using namespace analytics_test;

namespace {

TEST(ParallelFileWriter, LineWrittenJustBeforeCloseIsInTheFileOnceClosed) {
    TempDir dir;
    auto path = dir.Path() / "a.events";
    ParallelFileWriter writer;
    EXPECT_TRUE(writer.IsClosed());
    writer.Open(path.string());
    EXPECT_FALSE(writer.IsClosed());
    EXPECT_TRUE(std::filesystem::exists(path));  // created at once, empty
    writer.WriteLine("first");
    writer.WriteLine("second");
    writer.Close();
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
    for (auto& t : threads) t.join();
    writer.Close();
    auto lines = ReadLines(path);
    ASSERT_EQ(lines.size(), 1001u);
    EXPECT_EQ(lines[0], "old");
    std::vector<int> next(4, 0);
    for (size_t i = 1; i < lines.size(); ++i) {
        int t = lines[i][0] - '0';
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

namespace {

// Past a file size limit a write goes as far as the limit allows and stops
// inside the line, as on a disk that is full: the same for every user, root
// too, and undone by the test.
class SizeLimit {
  public:
    explicit SizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &_old);
        _signal = signal(SIGXFSZ, SIG_IGN);
        rlimit small = _old;
        small.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~SizeLimit() {
        setrlimit(RLIMIT_FSIZE, &_old);
        signal(SIGXFSZ, _signal);
    }

  private:
    rlimit _old{};
    void (*_signal)(int) = nullptr;
};

// Before, a write that failed half way left half a line, and the next line,
// once there was room again, was written onto the end of it: the reader then
// dropped both. Now the half line is cut off, the line is kept and written
// first when writing works again, so both arrive whole and in order.
TEST(ParallelFileWriter, AWriteThatFailsHalfWayIsCutBackAndWrittenOnceThereIsRoom) {
    TempDir dir;
    auto path = dir.Path() / "full.events";
    ParallelFileWriter writer;
    writer.Open(path.string());
    ASSERT_TRUE(writer.WriteLine("first"));
    {
        SizeLimit full(std::filesystem::file_size(path) + 5);
        EXPECT_FALSE(writer.WriteLine("second, longer than the room left"));
        EXPECT_EQ(ReadAll(path), "first\n") << "the part that fitted is taken back";
        EXPECT_FALSE(writer.WriteLine("third"));
        EXPECT_EQ(ReadAll(path), "first\n");
    }
    ASSERT_TRUE(writer.WriteLine("fourth"));
    EXPECT_EQ(ReadAll(path), "first\nsecond,longerthantheroomleft\nthird\nfourth\n");
    writer.Close();
}

// A file that a killed run left ending inside a line: the next line starts
// on a line of its own, so only the cut one is lost.
TEST(ParallelFileWriter, AFileEndingInsideALineGetsTheNextLineOnANewOne) {
    TempDir dir;
    auto path = dir.Path() / "ragged.sent";
    { std::ofstream(path) << "ID1\nID2-cut-sho"; }
    ParallelFileWriter writer;
    writer.Open(path.string());
    writer.WriteLine("ID3");
    writer.WriteLine("ID4");
    writer.Close();
    EXPECT_EQ(ReadAll(path), "ID1\nID2-cut-sho\nID3\nID4\n");
}

// A name in the game's folder that is a link, a named pipe or a folder is
// never written through, and never holds the game.
TEST(ParallelFileWriter, NeverOpensALinkAPipeOrAFolder) {
    TempDir dir;
    const auto outside = dir.Path() / "outside.txt";
    { std::ofstream(outside) << "the user's\n"; }
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&)> make;
    };
    const Case cases[] = {
        {"a link", [&](const std::filesystem::path& p) { std::filesystem::create_symlink(outside, p); }},
        {"a link to nothing",
         [&](const std::filesystem::path& p) { std::filesystem::create_symlink(dir.Path() / "made", p); }},
        {"a named pipe", [](const std::filesystem::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
        {"a folder", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto path = dir.Path() / (std::string(c.what) + ".events");
        c.make(path);
        ParallelFileWriter writer;
        writer.Open(path.string());
        EXPECT_TRUE(writer.IsClosed());
        EXPECT_FALSE(writer.WriteLine("an event"));
        writer.Close();
    }
    EXPECT_EQ(ReadAll(outside), "the user's\n");
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "made"));
    // A run's own new file must not be there already.
    ParallelFileWriter fresh;
    fresh.OpenNew(outside.string());
    EXPECT_TRUE(fresh.IsClosed());
}

}  // namespace
