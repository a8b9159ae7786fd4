/*
 * Checks how undelivered events survive on disk from one run to the next. A run owns a pair of
 * files: .events holds lines of the form id:json, and .sent holds the ids that need no more
 * sending, so what is unsent is the difference of the two. Tests either write pairs by hand and
 * start a cache on them, or play several runs on one folder with Start and Close. Loading and
 * closing finish in the background, so the helpers wait for them and drain the dispatcher
 * meanwhile.
 */
#include "analytics/client/file_event_cache.h"

#include <gtest/gtest.h>

#include <regex>

#include "engine/core/log_capture.h"
#include "engine/core/main_thread_dispatcher.h"
#include "tests/analytics/analytics_test_support.h"

using Lumeno::DataPlatform::Core::FileEventCache;
using namespace analytics_test;
namespace fs = std::filesystem;

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

// The dispatcher is handed to the caches and must outlive them; they are locals of the tests, so
// they go first.
class FileEventCacheTest : public ::testing::Test {
  protected:
    fs::path CacheDir() const { return dir.Path() / "EventsCache"; }

    // The callback is set before the first Drain, which happens inside WaitFor, so the count of
    // callbacks starts from the beginning. The lambda holds the fixture, not the cache.
    std::unique_ptr<FileEventCache> Start() {
        auto cache = std::make_unique<FileEventCache>(dir.Path(), dispatcher);
        cache->OnUnsentEventsLoaded() = [this] { ++loadedCallbacks; };
        EXPECT_TRUE(WaitFor([&] { return cache->IsLoaded(); }));
        return cache;
    }
    // Tests the condition before the deadline and drains between attempts, since work posted to
    // the dispatcher runs nowhere else in these tests. After ten seconds it returns false instead
    // of hanging.
    bool WaitFor(const std::function<bool()>& done) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            dispatcher.Drain();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }
    // Binary mode keeps the line ends exactly as given, which the test with a \r\n line depends
    // on. The folder is created here because tests call this before a cache exists.
    void WriteFile(const std::string& name, const std::string& text) {
        fs::create_directories(CacheDir());
        std::ofstream(CacheDir() / name, std::ios::binary) << text;
    }
    // Waits until the files are closed before freeing the cache, so that a test can then read or
    // count them. The caller's pointer is null afterwards.
    void Close(std::unique_ptr<FileEventCache>& cache) {
        cache->Dispose();
        EXPECT_TRUE(WaitFor([&] { return cache->IsFilesClosed(); }));
        cache.reset();
    }

    TempDir dir;
    engine::MainThreadDispatcher dispatcher;
    int loadedCallbacks = 0;
};

TEST_F(FileEventCacheTest, ARunStartsWithItsOwnEmptyPairNamedByDateAndGuid) {
    auto cache = Start();
    EXPECT_EQ(loadedCallbacks, 1);
    auto files = FilesIn(CacheDir());
    ASSERT_EQ(files.size(), 2u);
    std::regex name(R"(\d{4}-\d{2}-\d{2}_[0-9A-F]{32}\.(events|sent))");
    for (auto& f : files) {
        EXPECT_TRUE(std::regex_match(f.filename().string(), name)) << f;
        EXPECT_EQ(fs::file_size(f), 0u);
    }
    // Both files share date and GUID and differ in the extension alone; that is how a pair is
    // recognized.
    EXPECT_EQ(files[0].stem(), files[1].stem());
    // An id can be in the cache once: the second Add of "A" throws.
    EXPECT_THROW(({
                     cache->Add("A", "{}");
                     cache->Add("A", "{}");
                 }),
                 std::invalid_argument);
}

TEST_F(FileEventCacheTest, ARunThatDeliversEverythingLeavesNoFiles) {
    auto cache = Start();
    cache->Add("E1", "{\n  \"a\": \"1\"\n}");
    cache->Add("E2", "{\n  \"a\": \"2\"\n}");
    cache->Remove("E1");
    cache->Remove("E2");
    EXPECT_EQ(cache->CurrentCacheFileUnsentEventCount(), 0);
    Close(cache);
    EXPECT_TRUE(FilesIn(CacheDir()).empty());
}

TEST_F(FileEventCacheTest, UndeliveredEventsAreLoadedAtTheNextStartInOneLineForm) {
    auto cache = Start();
    // The file holds one event per line, so the line breaks and indents of the JSON must go, while
    // the spaces inside "Pixel 7 Pro" must stay.
    cache->Add("E1", "{\n  \"device_hw_model\": \"Pixel 7 Pro\",\n  \"n\": \"1\"\n}");
    cache->Add("E2", "{\n  \"n\": \"2\"\n}");
    cache->Add("E3", "{\n  \"n\": \"3\"\n}");
    cache->Remove("E2");
    Close(cache);
    ASSERT_EQ(FilesIn(CacheDir()).size(), 2u);

    auto next = Start();
    EXPECT_EQ(next->UnsentEvents(),
              (Pairs{{"E1", "{\"device_hw_model\":\"Pixel 7 Pro\",\"n\":\"1\"}"}, {"E3", "{\"n\":\"3\"}"}}));
    // Loaded events are not written again into the new run's events file.
    next->Add("N1", "{}");
    // Copied before Close, which frees the cache that knows the path.
    fs::path newEvents = next->EventsPath();
    Close(next);
    EXPECT_EQ(ReadAll(newEvents), "N1:{}\n");
}

TEST_F(FileEventCacheTest, PairWithEveryEventSentIsDeletedWithoutLoading) {
    WriteFile("2024-01-01_A.events", "ID1:{\"a\":\"1\"}\nID2:{\"a\":\"2\"}\n");
    WriteFile("2024-01-01_A.sent", "ID1\nID2\n");
    auto cache = Start();
    EXPECT_TRUE(cache->UnsentEvents().empty());
    EXPECT_FALSE(fs::exists(CacheDir() / "2024-01-01_A.events"));
    EXPECT_FALSE(fs::exists(CacheDir() / "2024-01-01_A.sent"));
}

TEST_F(FileEventCacheTest, LinesAreSplitAtTheFirstColonOnly) {
    // The id ends at the first colon, giving "ID1"; the colons in the time and the url belong to
    // the JSON.
    WriteFile("2024-01-01_B.events", "ID1:{\"time\":\"08:05:09\",\"url\":\"a:b:c\"}\n");
    WriteFile("2024-01-01_B.sent", "");
    auto cache = Start();
    EXPECT_EQ(cache->UnsentEvents(), (Pairs{{"ID1", "{\"time\":\"08:05:09\",\"url\":\"a:b:c\"}"}}));
}

TEST_F(FileEventCacheTest, BrokenLinesAndLoneSentFilesNeverStopTheLoading) {
    WriteFile("2024-01-01_A.sent", "X1\n");  // its events file is gone
    // The lines are, in order: no colon, blank, good, empty id, and a last one cut off in
    // mid-write. ID1 alone survives.
    WriteFile("2024-01-02_B.events",
              "no delimiter here\n\nID1:{\"a\":\"1\"}\n:{\"a\":\"no id\"}\nID2:{\"a\":\"cut sho");
    WriteFile("2024-01-02_B.sent", "");
    // The \r must be stripped, or it would end up at the end of the loaded JSON.
    WriteFile("2024-01-03_C.events", "ID3:{\"a\":\"3\"}\r\n");
    WriteFile("2024-01-03_C.sent", "");
    WriteFile("2024-01-04_D.events", "never read: no sent file\n");
    auto cache = Start();
    EXPECT_EQ(cache->UnsentEvents(), (Pairs{{"ID1", "{\"a\":\"1\"}"}, {"ID3", "{\"a\":\"3\"}"}}));
    EXPECT_FALSE(fs::exists(CacheDir() / "2024-01-01_A.sent"));
    // An events file without its .sent partner is neither read nor deleted, whereas a lone .sent
    // file is removed.
    EXPECT_TRUE(fs::exists(CacheDir() / "2024-01-04_D.events"));
}

TEST_F(FileEventCacheTest, DeliveredEarlierEventIsNotLoadedAgainAndItsPairGoesWhenAllAreDelivered) {
    WriteFile("2024-01-01_P.events", "ID1:{\"a\":\"1\"}\nID2:{\"a\":\"2\"}\nID3:{\"a\":\"3\"}\n");
    WriteFile("2024-01-01_P.sent", "ID1\n");
    auto cache = Start();
    ASSERT_EQ(cache->UnsentEvents().size(), 2u);
    // ID2 came from an earlier run, so its id is added to that run's .sent file and not to the
    // current one.
    cache->Remove("ID2");
    Close(cache);  // ID3 still undelivered
    EXPECT_EQ(ReadAll(CacheDir() / "2024-01-01_P.sent"), "ID1\nID2\n");

    auto next = Start();
    EXPECT_EQ(next->UnsentEvents(), (Pairs{{"ID3", "{\"a\":\"3\"}"}}));
    next->Remove("ID3");
    // The old pair goes while the cache is still open, once ID1, ID2 and ID3 are all in its .sent
    // file. The wait is there because the deletion may finish after Remove returns.
    EXPECT_TRUE(WaitFor([&] { return !fs::exists(CacheDir() / "2024-01-01_P.sent"); }));
    EXPECT_FALSE(fs::exists(CacheDir() / "2024-01-01_P.events"));
    Close(next);
    EXPECT_TRUE(FilesIn(CacheDir()).empty());
}

// The earlier runs' events are older: when sending starts (at consent) they
// go out first, in the order they were made.
TEST_F(FileEventCacheTest, LoadedEventsGoBeforeThisRunsOwnAndTheCallbackRunsOnce) {
    WriteFile("2024-01-01_Q.events", "OLD:{\"a\":\"old\"}\n");
    WriteFile("2024-01-01_Q.sent", "");
    // Built without Start, which would wait for the loading and leave no chance to add an event
    // before it.
    FileEventCache cache(dir.Path(), dispatcher);
    cache.OnUnsentEventsLoaded() = [this] { ++loadedCallbacks; };
    cache.Add("NEW", "{}");  // before the loader is back
    EXPECT_TRUE(WaitFor([&] { return cache.IsLoaded(); }));
    EXPECT_EQ(cache.UnsentEvents(), (Pairs{{"OLD", "{\"a\":\"old\"}"}, {"NEW", "{}"}}));
    EXPECT_EQ(loadedCallbacks, 1);
    cache.Dispose();
}

// Before, a service gone for good let the cache grow without end, and every
// start held the whole backlog in memory. The earlier runs' events are read
// one pair after another, the newest CacheLimits::MaxEvents kept; the oldest
// are dropped with one line saying how many, recorded so that no later
// start reads them again.
TEST_F(FileEventCacheTest, ABacklogPastTheBoundKeepsTheNewestAndRecordsTheDroppedOnes) {
    using Lumeno::DataPlatform::Core::CacheLimits;
    // The older file gets MaxEvents + 5 events and the newer one 10, so the total is 15 over the
    // bound. A0 to A14 are dropped and A15 becomes the first.
    const size_t extra = 15, newer = 10;
    std::string older;
    for (size_t i = 0; i < CacheLimits::MaxEvents + extra - newer; ++i)
        older += "A" + std::to_string(i) + ":{\"n\":\"" + std::to_string(i) + "\"}\n";
    WriteFile("2024-01-01_A.events", older);
    WriteFile("2024-01-01_A.sent", "");
    std::string recent;
    for (size_t i = 0; i < newer; ++i) recent += "B" + std::to_string(i) + ":{}\n";
    WriteFile("2024-01-02_B.events", recent);
    WriteFile("2024-01-02_B.sent", "");
    engine::LogCapture log;
    auto cache = Start();
    auto events = cache->UnsentEvents();
    ASSERT_EQ(events.size(), CacheLimits::MaxEvents);
    EXPECT_EQ(events.front().first, "A" + std::to_string(extra)) << "the oldest went first";
    EXPECT_EQ(events.back().first, "B" + std::to_string(newer - 1));
    EXPECT_EQ(cache->DroppedAtStart(), extra);
    EXPECT_EQ(log.CountContaining("15 of the oldest undelivered events were dropped at start"), 1);
    // The dropped ids go into the .sent file of their own pair, which makes the next start treat
    // them as done.
    auto dropped = ReadLines(CacheDir() / "2024-01-01_A.sent");
    ASSERT_EQ(dropped.size(), extra);
    EXPECT_EQ(dropped.front(), "A0");
    Close(cache);

    auto next = Start();
    EXPECT_EQ(next->UnsentEvents().size(), CacheLimits::MaxEvents) << "the dropped ones stay dropped";
    EXPECT_EQ(next->DroppedAtStart(), 0u);
    next->Dispose();
}

// The bound holds while a run makes events too, by count and by bytes: the
// oldest leave as new ones come, said once when it starts and counted when
// the run ends.
TEST_F(FileEventCacheTest, ARunPastTheBoundDropsItsOldestEventsAsNewOnesCome) {
    using Lumeno::DataPlatform::Core::CacheLimits;
    engine::LogCapture log;
    auto cache = Start();
    const std::string big = "{\"pad\":\"" + std::string(512 * 1024, 'x') + "\"}";
    // The division rounds down to the number of whole events that fit. Adding three more pushes
    // out E0, E1 and E2, so E3 is the oldest left.
    const size_t fit = CacheLimits::MaxBytes / big.size();
    for (size_t i = 0; i < fit + 3; ++i) cache->Add("E" + std::to_string(i), big);
    auto events = cache->UnsentEvents();
    ASSERT_EQ(events.size(), fit);
    EXPECT_EQ(events.front().first, "E3");
    EXPECT_EQ(cache->DroppedThisRun(), 3u);
    // Read while the cache is still open: the dropped ids must already be on disk, not written at
    // the end.
    EXPECT_EQ(ReadLines(cache->SentPath()), (std::vector<std::string>{"E0", "E1", "E2"}));
    EXPECT_EQ(log.CountContaining("the event cache is full"), 1);
    Close(cache);
    EXPECT_EQ(log.CountContaining("3 of the oldest events were dropped from the full cache"), 1);
}

// RejectedEvents.txt keeps the newest refused events under its bound: past
// it, the oldest half goes, with one line saying how many.
TEST_F(FileEventCacheTest, TheRefusedEventsFileStaysUnderItsBound) {
    using Lumeno::DataPlatform::Core::CacheLimits;
    std::string old;
    const std::string line(1000, 'r');
    size_t lines = 0;
    // Stops when at most 1001 bytes are free under the bound. The new event needs more than 2000,
    // so rejecting it must trigger the trimming.
    while (old.size() + line.size() + 1 < CacheLimits::MaxRejectedBytes) {
        old += "R" + std::to_string(lines++) + ":" + line + "\n";
    }
    std::ofstream(dir.Path() / "RejectedEvents.txt", std::ios::binary) << old;
    engine::LogCapture log;
    auto cache = Start();
    cache->Add("NEW", "{\"the\":\"" + std::string(2000, 'n') + "\"}");
    cache->Reject("NEW", 400);
    auto kept = ReadLines(cache->RejectedPath());
    // The 3000 bytes leave room for the new event of about 2000 and for one old line of about 1000
    // at the cut.
    EXPECT_LE(fs::file_size(cache->RejectedPath()), CacheLimits::MaxRejectedBytes / 2 + 3000);
    ASSERT_FALSE(kept.empty());
    EXPECT_EQ(kept.back().rfind("NEW:", 0), 0u) << "the newest is there";
    EXPECT_EQ(kept.front().rfind("R", 0), 0u) << "whole lines only";
    EXPECT_EQ(kept.front().size(), kept[1].size());
    // One kept line is the new event, so it is not counted among the old ones. With 100 old lines
    // and 51 kept, 50 are gone and R50 is the first left.
    const size_t gone = lines - (kept.size() - 1);
    EXPECT_EQ(kept[0], "R" + std::to_string(gone) + ":" + line) << "the oldest went";
    EXPECT_EQ(log.CountContaining(std::to_string(gone) +
                                  " of the oldest events in RejectedEvents.txt were dropped"),
              1);
    Close(cache);
}

}  // namespace
