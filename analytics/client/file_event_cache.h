#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "analytics/client/cache_file_reader.h"
#include "analytics/client/i_event_cache.h"
#include "analytics/client/parallel_file_writer.h"
#include "analytics/client/unsent_event_map.h"

namespace engine {
class MainThreadDispatcher;
}

namespace Lumeno::DataPlatform::Core {

// Keeps every undelivered event on disk. Each run appends its events to
// "<yyyy-MM-dd>_<guid>.events" and the ids not to be sent again to the
// ".sent" file of the same name; at start the pairs of earlier runs are read
// on a worker thread and their undelivered events are loaded, before this
// run's own (they are older).
//
// An event loaded from an earlier pair is recorded as delivered in that same
// pair's sent file (the reader matches each events file with its own sent file
// only), so it is not loaded again at a later start; once every loaded event
// of a pair is delivered the pair is deleted, events file first.
//
// The cache holds at most CacheLimits::MaxEvents events and MaxBytes of their
// text: past either bound the oldest are dropped (recorded in their sent file
// like a delivery) and the log says how many. RejectedEvents.txt is kept under
// MaxRejectedBytes the same way.
//
// The cache folder must be a folder of its own inside the data folder: a link
// there (or a file) is never followed, and the run then keeps its events in
// memory only. Files in it are never reached through links either.
//
// Main thread only, apart from the loader's thread and DeliveryRecorder.
class FileEventCache : public IEventCache {
  public:
    static constexpr const char* CacheDirectory = "EventsCache";
    static constexpr const char* EventsFile = ".events";
    static constexpr const char* SentEventsFile = ".sent";
    static constexpr char Delimiter = ':';
    // Beside the cache folder, not in it: the start-up reading never sees it.
    static constexpr const char* RejectedEventsFile = "RejectedEvents.txt";

    // Results of the loader come back through `dispatcher`.
    FileEventCache(const std::filesystem::path& persistentDataPath, engine::MainThreadDispatcher& dispatcher);
    ~FileEventCache() override;
    FileEventCache(const FileEventCache&) = delete;
    FileEventCache& operator=(const FileEventCache&) = delete;

    std::function<void()>& OnUnsentEventsLoaded() override { return _onUnsentEventsLoaded; }
    bool IsLoaded() const override { return _loaded; }
    // Throws std::invalid_argument for an id that is already cached.
    void Add(const std::string& evetnId, const std::string& eventData) override;
    void Remove(const std::string& eventId) override;
    // Appends "<id>:<event text>" to RejectedEventsFile in the data folder,
    // then records the event as delivered so that no later start loads it.
    // When the line cannot be written the event only leaves this run's
    // memory: the next start finds it again.
    void Reject(const std::string& eventId, int statusCode) override;
    std::vector<std::pair<std::string, std::string>> UnsentEvents() const override {
        return _cache.Entries();
    }
    std::vector<std::string> UnsentEventIds() const override { return _cache.Ids(); }
    const std::string* Find(const std::string& eventId) const override { return _cache.Find(eventId); }
    std::function<void()> DeliveryRecorder(const std::vector<std::string>& eventIds) override;
    // Closes this run's files: kept while any of their events is undelivered,
    // deleted otherwise.
    void Dispose() override;

    bool IsFilesClosed() const;
    const std::filesystem::path& Directory() const { return _dir; }
    std::filesystem::path EventsPath() const { return _dir / (_base + EventsFile); }
    std::filesystem::path SentPath() const { return _dir / (_base + SentEventsFile); }
    std::filesystem::path RejectedPath() const { return _dir.parent_path() / RejectedEventsFile; }
    int CurrentCacheFileUnsentEventCount() const { return _currentCacheFileUnsentEventCount; }
    // Events dropped to keep within the limits, at start and in this run.
    size_t DroppedAtStart() const { return _droppedAtStart; }
    size_t DroppedThisRun() const { return _droppedThisRun; }

  private:
    struct EarlierPair {
        CacheFileReader::Pair files;
        size_t undelivered = 0;
        std::shared_ptr<ParallelFileWriter> sentWriter;  // opened at its first delivery
    };
    // Ids whose delivery a recorder has already written (any thread).
    struct Recorded {
        std::mutex mutex;
        std::unordered_set<std::string> ids;
        bool Take(const std::string& id) {
            std::lock_guard lock(mutex);
            return ids.erase(id) != 0;
        }
    };

    void MergeLoaded(CacheFileReader::Loaded loaded);
    void RecordEarlierDelivery(const std::string& eventId, size_t pairIndex, bool written);
    ParallelFileWriter& EarlierSentWriter(size_t pairIndex);
    // Drops the oldest events until the limits hold; how many went.
    size_t KeepWithinLimits();
    bool WriteRejected(const std::string& line);

    std::filesystem::path _dir;
    std::string _base;
    bool _onDisk = false;  // false when the folder cannot be used: events are kept in memory
    UnsentEventMap _cache;
    std::unordered_set<std::string> _addedThisRun;
    std::unordered_map<std::string, size_t> _earlierOrigin;  // loaded id → index in _earlier
    std::vector<EarlierPair> _earlier;
    int _currentCacheFileUnsentEventCount = 0;
    size_t _droppedAtStart = 0;
    size_t _droppedThisRun = 0;
    std::function<void()> _onUnsentEventsLoaded;
    bool _loaded = false;
    bool _disposed = false;
    std::shared_ptr<ParallelFileWriter> _cacheWriter;
    std::shared_ptr<ParallelFileWriter> _sentWriter;
    std::unique_ptr<ParallelFileWriter> _rejectedWriter;  // opened at the first refusal
    std::shared_ptr<Recorded> _recorded = std::make_shared<Recorded>();
    std::shared_ptr<int> _life = std::make_shared<int>(0);  // lets late loader results find us gone
    std::thread _loader;
};

}  // namespace Lumeno::DataPlatform::Core
