/*
 * Holds undelivered events in memory and mirrors them in a pair of files per run, one with the
 * events and one with the ids already dealt with, from which a later start works out what is still
 * unsent. The constructor opens this run's pair, then a thread reads the earlier pairs and posts
 * the result to the dispatcher, where MergeLoaded puts those events ahead of the new ones. A
 * removal is recorded in the pair the event came from, and a pair with nothing left to deliver is
 * deleted. If the folder cannot be used, the same calls work on memory alone.
 */
#include "analytics/client/file_event_cache.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <cstring>
#include <ctime>
#include <optional>
#include <stdexcept>

#include "analytics/client/guid_generator.h"
#include "analytics/client/plain_file.h"
#include "engine/core/log.h"
#include "engine/core/main_thread_dispatcher.h"
#include "engine/core/wall_clock.h"

namespace Lumeno::DataPlatform::Core {

namespace fs = std::filesystem;

namespace {

std::string UtcDateText() {
    std::time_t now = std::chrono::system_clock::to_time_t(engine::WallClock::UtcNow());
    std::tm f{};
    gmtime_r(&now, &f);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &f);
    return text;
}

std::string LimitsText() {
    return std::to_string(CacheLimits::MaxEvents) + " events or " +
           std::to_string(CacheLimits::MaxBytes / (1024 * 1024)) + " MB";
}

// Keeps the newest whole lines of `file` that fit in `keep` bytes (a new file
// put in its place); how many lines went, or none when it could not be done.
std::optional<size_t> KeepNewestLines(const fs::path& file, size_t keep) {
    size_t size = 0;
    int in = PlainFile::Open(file, O_RDONLY, &size);
    if (in < 0) return std::nullopt;
    // A file that already fits reports 0 lines dropped, which callers can tell from the empty
    // result of a failure.
    if (size <= keep) {
        ::close(in);
        return 0;
    }
    // With size 100 and keep 60, cut is 40: a line starting at 38 is dropped, and if the next
    // starts at 46, the 54 bytes from there on are kept.
    const size_t cut = size - keep;  // the kept part starts at a line start at or after this
    const fs::path temp = file.string() + ".tmp" + std::to_string(::getpid());
    // O_EXCL makes the open fail when the temporary name already exists, even as a link, so only a
    // file created here is ever written.
    int out = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (out < 0) {
        ::close(in);
        return std::nullopt;
    }
    size_t dropped = 0, at = 0;
    bool keeping = cut == 0, ok = true;
    char chunk[65536];
    for (;;) {
        ssize_t n = ::read(in, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) ok = false;
        if (n <= 0) break;
        size_t from = 0;
        if (!keeping) {
            for (size_t i = 0; i < static_cast<size_t>(n); ++i) {
                if (chunk[i] != '\n') continue;
                ++dropped;
                // `at` is the file offset of this chunk, so at + i + 1 is where the next line
                // starts, even when a line spans two chunks.
                if (at + i + 1 >= cut) {
                    keeping = true;
                    from = i + 1;
                    break;
                }
            }
        }
        if (keeping && !PlainFile::WriteAll(out, chunk + from, static_cast<size_t>(n) - from)) ok = false;
        at += static_cast<size_t>(n);
    }
    ::close(in);
    // The result of close counts too, since a write error may surface only there.
    ok = (::close(out) == 0) && ok;
    // The rename swaps the file in one step; on any failure before it the original is untouched
    // and only the temporary file goes.
    if (!ok || ::rename(temp.c_str(), file.c_str()) != 0) {
        ::unlink(temp.c_str());
        return std::nullopt;
    }
    return dropped;
}

}  // namespace

FileEventCache::FileEventCache(const fs::path& persistentDataPath, engine::MainThreadDispatcher& dispatcher)
    : _dir(persistentDataPath / CacheDirectory) {
    std::error_code ec;
    // Errors are ignored here because the lstat check below decides whether the folder is usable.
    fs::create_directories(persistentDataPath, ec);
    fs::create_directory(_dir, ec);
    // Our own folder, not a link to somewhere else: nothing outside the data
    // folder is ever written or cleaned up.
    struct stat st {};
    if (::lstat(_dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        const std::string why = S_ISLNK(st.st_mode) ? "it is a link" : "it is not a folder";
        engine::Log::Warning("DataPlatform cache folder " + _dir.string() + " cannot be used (" + why +
                             "); events are kept in memory for this run");
        // No loader runs on this path, so the cache counts as loaded at once; otherwise
        // SetSendingAllowed would wait for a load that never comes.
        _loaded = true;
        return;
    }
    // The earlier pairs are listed now, before this run's own pair exists.
    auto pairs = CacheFileReader::GetCacheFiles(_dir);
    _base = UtcDateText() + "_" + GUIDGenerator::Generate();
    _cacheWriter = std::make_shared<ParallelFileWriter>();
    _cacheWriter->OpenNew(EventsPath().string());
    _sentWriter = std::make_shared<ParallelFileWriter>();
    if (!_cacheWriter->IsClosed()) _sentWriter->OpenNew(SentPath().string());
    if (_cacheWriter->IsClosed() || _sentWriter->IsClosed()) {
        // Events no delivery could be recorded for would go out again at
        // every start; and earlier events read here could not be marked.
        if (!_cacheWriter->IsClosed()) _cacheWriter->CloseAndRemove();
        engine::Log::Warning("DataPlatform cache folder " + _dir.string() +
                             " cannot be written; events are kept in memory for this run");
        _loaded = true;
        return;
    }
    _onDisk = true;
    // The posted merge holds only a weak reference to _life, so it does nothing if the cache has
    // been destroyed before the dispatcher runs it.
    std::weak_ptr<int> life = _life;
    _loader = std::thread([this, life, pairs = std::move(pairs), &dispatcher] {
        // The file reading stays on this thread and touches no member; the maps change only in the
        // posted closure. The shared pointer lets that closure be copied without copying the
        // events.
        auto loaded = std::make_shared<CacheFileReader::Loaded>(
            CacheFileReader::ReadCache(pairs, {CacheLimits::MaxEvents, CacheLimits::MaxBytes}));
        dispatcher.Post([this, life, loaded] {
            if (life.lock()) MergeLoaded(std::move(*loaded));
        });
    });
}

FileEventCache::~FileEventCache() {
    // Expires the weak references first, so a merge still queued is skipped; the join then ensures
    // that the loader posts nothing more once the destructor is done.
    _life.reset();
    if (_loader.joinable()) _loader.join();
    // The writers' destructors close what is still open.
}

void FileEventCache::MergeLoaded(CacheFileReader::Loaded loaded) {
    _loaded = true;
    // After Dispose nothing is merged and no earlier pair is marked, so its events are left for
    // the next start.
    if (_disposed) return;
    // The earlier runs' events are older than this run's: they go first.
    std::vector<UnsentEventMap::Entry> entries;
    std::unordered_map<std::string, size_t> pairOf;
    for (auto& pairEvents : loaded.pairs) {
        const size_t index = _earlier.size();
        _earlier.push_back({pairEvents.files, 0, nullptr});
        for (auto& entry : pairEvents.events) {
            // emplace leaves an existing key alone, so an id found in two pairs belongs to the
            // first.
            pairOf.emplace(entry.first, index);
            entries.push_back(std::move(entry));
        }
    }
    // Only the ids Prepend returns count as undelivered; counting any other would keep its pair
    // from ever reaching zero and being deleted.
    for (const std::string& id : _cache.Prepend(std::move(entries))) {
        const size_t index = pairOf[id];
        _earlierOrigin.emplace(id, index);
        ++_earlier[index].undelivered;
    }
    loaded.pairs.clear();
    // Runs after the origins are filled in, because Remove needs them to record a dropped event in
    // its own pair. If the backlog is exactly at the event limit and 3 events were added during
    // loading, the 3 oldest go.
    _droppedAtStart = loaded.dropped + KeepWithinLimits();
#ifdef __GLIBC__
    // The backlog was read through buffers that are free now: give them back
    // rather than keep the peak for the rest of the run.
    malloc_trim(0);
#endif
    if (_droppedAtStart)
        engine::Log::Warning(
            "DataPlatform Analytics: " + std::to_string(_droppedAtStart) +
            " of the oldest undelivered events were dropped at start to keep the cache within " +
            LimitsText());
    // Called last, as the callback may start a retry pass at once and must find the merged and
    // trimmed cache.
    if (_onUnsentEventsLoaded) _onUnsentEventsLoaded();
}

void FileEventCache::Add(const std::string& evetnId, const std::string& eventData) {
    // A duplicate id throws before anything is written or counted, so the files and counters still
    // match the map.
    if (!_cache.Add(evetnId, eventData)) throw std::invalid_argument("Event is already cached: " + evetnId);
    _addedThisRun.insert(evetnId);
    ++_currentCacheFileUnsentEventCount;
    if (_onDisk) _cacheWriter->WriteLine(evetnId + Delimiter + eventData);
    if (size_t dropped = KeepWithinLimits()) {
        // Only the first drop is logged here; Dispose reports the total for the run.
        if (_droppedThisRun == 0)
            engine::Log::Warning("DataPlatform Analytics: the event cache is full (" + LimitsText() +
                                 "); the oldest events are dropped to make room");
        _droppedThisRun += dropped;
    }
}

// Drops from the front until both limits hold. Each id is copied before the call, since Remove
// still uses it after the entry has left the map.
size_t FileEventCache::KeepWithinLimits() {
    size_t dropped = 0;
    while (_cache.Size() > CacheLimits::MaxEvents || _cache.Bytes() > CacheLimits::MaxBytes) {
        // Recorded like a delivery: no later start loads it again.
        Remove(std::string(_cache.FrontId()));
        ++dropped;
    }
    return dropped;
}

void FileEventCache::Remove(const std::string& eventId) {
    // Taken before the lookup, so the mark is used up even if the event is already gone. True
    // means that the delivery recorder has written the sent line and a second one is not needed.
    const bool written = _recorded->Take(eventId);
    if (!_cache.Remove(eventId)) return;
    // An event of this run goes to this run's sent file; any other must have an origin among the
    // earlier pairs.
    if (_addedThisRun.erase(eventId)) {
        if (_onDisk && !written) _sentWriter->WriteLine(eventId);
        --_currentCacheFileUnsentEventCount;
        return;
    }
    auto origin = _earlierOrigin.find(eventId);
    if (origin == _earlierOrigin.end()) return;
    size_t index = origin->second;
    _earlierOrigin.erase(origin);
    RecordEarlierDelivery(eventId, index, written);
}

// Opens the sent file of an earlier pair on first need. The events file is named for removal
// first, because left without its sent file it would load again as wholly undelivered.
ParallelFileWriter& FileEventCache::EarlierSentWriter(size_t pairIndex) {
    EarlierPair& pair = _earlier[pairIndex];
    if (!pair.sentWriter) {
        pair.sentWriter = std::make_shared<ParallelFileWriter>();
        pair.sentWriter->RemoveFirst(pair.files.events);
        pair.sentWriter->Open(pair.files.sent.string());
    }
    return *pair.sentWriter;
}

void FileEventCache::RecordEarlierDelivery(const std::string& eventId, size_t pairIndex, bool written) {
    ParallelFileWriter& writer = EarlierSentWriter(pairIndex);
    if (!written) writer.WriteLine(eventId);
    // The last undelivered event takes the whole pair with it: a count of 2 goes to 1 and the
    // files stay, then to 0 and they are deleted.
    if (--_earlier[pairIndex].undelivered == 0) writer.CloseAndRemove();
}

// Returns a closure that records deliveries without going through the cache: it shares ownership
// of the writers and the set of recorded ids and never uses `this`. An empty function means there
// is no file to record in, and the sender is then called without one.
std::function<void()> FileEventCache::DeliveryRecorder(const std::vector<std::string>& eventIds) {
    if (!_onDisk || _disposed) return {};
    std::vector<std::pair<std::shared_ptr<ParallelFileWriter>, std::string>> lines;
    for (const std::string& id : eventIds) {
        if (_addedThisRun.count(id)) {
            lines.emplace_back(_sentWriter, id);
        } else if (auto origin = _earlierOrigin.find(id); origin != _earlierOrigin.end()) {
            // Called for its effect: it makes sure the writer exists before its pointer is copied
            // on the next line.
            EarlierSentWriter(origin->second);
            lines.emplace_back(_earlier[origin->second].sentWriter, id);
        }
    }
    if (lines.empty()) return {};
    return [lines = std::move(lines), recorded = _recorded] {
        for (auto& [writer, id] : lines) {
            // A line that could not be written leaves no mark, so a later Remove still tries to
            // write it.
            if (!writer->WriteLineIfOpen(id)) continue;
            std::lock_guard lock(recorded->mutex);
            recorded->ids.insert(id);
        }
    };
}

void FileEventCache::Reject(const std::string& eventId, int statusCode) {
    const std::string* text = _cache.Find(eventId);
    if (!text) return;
    const std::string status = "(status " + std::to_string(statusCode) + ")";
    if (!_onDisk) {
        engine::Log::Warning("DataPlatform Analytics: the service refused an event " + status +
                             "; it is not sent again");
        Remove(eventId);
        return;
    }
    // Written before the delivery record: a kill in between leaves the event
    // in both places, never in neither.
    if (WriteRejected(eventId + Delimiter + *text)) {
        engine::Log::Warning("DataPlatform Analytics: the service refused an event " + status +
                             "; it is kept in " + RejectedEventsFile + " and not sent again");
        Remove(eventId);
        return;
    }
    // Not set aside: it leaves this run's memory only, and the next start
    // finds it in its cache file again.
    engine::Log::Warning("DataPlatform Analytics: the service refused an event " + status + "; " +
                         RejectedEventsFile + " cannot be written, so it stays in the cache for a later run");
    // Bypasses this class's Remove, which would write a sent line. The undelivered counters stay
    // as they are too, so neither Dispose nor a later delivery deletes the pair that still holds
    // the event.
    _recorded->Take(eventId);
    _cache.Remove(eventId);
}

bool FileEventCache::WriteRejected(const std::string& line) {
    // Measured in the one-line form, plus 1 for the newline, to match what is added to the file.
    const size_t size = ParallelFileWriter::ToOneLine(line).size() + 1;
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!_rejectedWriter) {
            _rejectedWriter = std::make_unique<ParallelFileWriter>();
            _rejectedWriter->Open(RejectedPath().string());
        }
        if (_rejectedWriter->IsClosed()) {
            // Discarded so that the next refused event tries to open the file again.
            _rejectedWriter.reset();
            return false;
        }
        // With a limit of 100, a file of 98 and a line of 5, the first attempt trims the file to
        // at most 50 and the second writes. The second attempt writes even if trimming failed, so
        // the event is not lost for the sake of the limit.
        if (_rejectedWriter->Size() + size <= CacheLimits::MaxRejectedBytes || attempt > 0) break;
        // Too big: the oldest half goes, so that trimming is rare.
        _rejectedWriter->Close();
        // The writer has to go before the trim: a new file is renamed into place, and an open
        // descriptor would go on writing to the old one.
        _rejectedWriter.reset();
        auto dropped = KeepNewestLines(RejectedPath(), CacheLimits::MaxRejectedBytes / 2);
        if (dropped && *dropped)
            engine::Log::Warning("DataPlatform Analytics: " + std::to_string(*dropped) +
                                 " of the oldest events in " + RejectedEventsFile +
                                 " were dropped to keep it under " +
                                 std::to_string(CacheLimits::MaxRejectedBytes / (1024 * 1024)) + " MB");
    }
    return _rejectedWriter->WriteLine(line);
}

void FileEventCache::Dispose() {
    if (_disposed) return;
    _disposed = true;
    if (_droppedThisRun)
        engine::Log::Warning("DataPlatform Analytics: " + std::to_string(_droppedThisRun) +
                             " of the oldest events were dropped from the full cache in this run");
    if (!_onDisk) return;
    // With events still unsent the pair is closed and left for the next start; otherwise both
    // files are deleted.
    if (_currentCacheFileUnsentEventCount != 0) {
        _cacheWriter->Close();
        _sentWriter->Close();
    } else {
        // Events file first: an interruption can then leave only a lone sent
        // file, which the next start removes.
        _sentWriter->RemoveFirst(EventsPath());
        _cacheWriter->CloseAndRemove();
        _sentWriter->CloseAndRemove();
    }
    // Earlier pairs are only closed, since RecordEarlierDelivery has already removed those that
    // were fully delivered.
    for (auto& pair : _earlier)
        if (pair.sentWriter) pair.sentWriter->Close();
    if (_rejectedWriter) _rejectedWriter->Close();
}

// Looks at this run's pair only, and is true in memory-only mode, where there is nothing to close.
bool FileEventCache::IsFilesClosed() const {
    return !_onDisk || (_cacheWriter->IsClosed() && _sentWriter->IsClosed());
}

}  // namespace Lumeno::DataPlatform::Core
