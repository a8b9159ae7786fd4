/*
 * Mirrors an in-memory map of unsent events in append-only files. Add writes an event line, Remove
 * writes the id to the sent file of the pair the event came from, and Dispose closes or deletes
 * this run's pair. The constructor starts a loader thread over the earlier pairs before it opens
 * new files; the loader posts its result to the dispatcher, where MergeLoaded folds it into the
 * map. Remove tells the two origins apart by _addedThisRun and _earlierOrigin.
 */
#include "analytics/client/file_event_cache.h"

#include <ctime>
#include <stdexcept>

#include "analytics/client/guid_generator.h"
#include "engine/core/log.h"
#include "engine/core/main_thread_dispatcher.h"
#include "engine/core/wall_clock.h"

namespace Lumeno::DataPlatform::Core {

namespace {

std::string UtcDateText() {
    std::time_t now = std::chrono::system_clock::to_time_t(engine::WallClock::UtcNow());
    std::tm f{};
    gmtime_r(&now, &f);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &f);
    return text;
}

}  // namespace

FileEventCache::FileEventCache(const std::filesystem::path& persistentDataPath,
                               engine::MainThreadDispatcher& dispatcher)
    : _dir(persistentDataPath / CacheDirectory) {
    // The error_code overload does not throw: a failure is logged and construction goes on.
    std::error_code ec;
    std::filesystem::create_directories(_dir, ec);
    if (ec) engine::Log::Error("DataPlatform cache directory could not be created: " + _dir.string());
    // The earlier pairs are listed now, before this run's own pair exists.
    LoadSavedData(dispatcher);
    _base = UtcDateText() + "_" + GUIDGenerator::Generate();
    _cacheWriter = std::make_unique<ParallelFileWriter>();
    _cacheWriter->Open(EventsPath().string());
    _sentWriter = std::make_unique<ParallelFileWriter>();
    _sentWriter->Open(SentPath().string());
}

FileEventCache::~FileEventCache() {
    // The token goes first, so a merge still queued in the dispatcher finds it expired and leaves
    // this object alone. The join must follow, since destroying a joinable std::thread terminates
    // the process.
    _life.reset();
    if (_loader.joinable()) _loader.join();
    // The writers' destructors close (if still open) and join their workers.
}

void FileEventCache::LoadSavedData(engine::MainThreadDispatcher& dispatcher) {
    auto pairs = CacheFileReader::GetCacheFiles(_dir);
    std::weak_ptr<int> life = _life;
    _loader = std::thread([this, life, pairs = std::move(pairs), &dispatcher] {
        auto loaded =
            std::make_shared<std::vector<CacheFileReader::PairEvents>>(CacheFileReader::ReadCache(pairs));
        dispatcher.Post([this, life, loaded] {
            if (life.lock()) MergeLoaded(std::move(*loaded));
        });
    });
}

void FileEventCache::MergeLoaded(std::vector<CacheFileReader::PairEvents> loaded) {
    _loaded = true;
    // After Dispose nothing is merged; the earlier files stay as they are for a later start.
    if (_disposed) return;
    for (auto& pairEvents : loaded) {
        size_t index = _earlier.size();
        EarlierPair& pair = _earlier.emplace_back();
        pair.files = pairEvents.files;
        for (auto& [id, text] : pairEvents.events) {
            // An id already in the map is skipped and not counted, so undelivered covers just the
            // events whose removal leads back to this pair.
            if (!_cache.Add(id, text)) continue;
            _earlierOrigin.emplace(id, index);
            ++pair.undelivered;
        }
    }
    // Called after the last pair is merged, so a handler that asks for the unsent events sees them
    // all.
    if (_onUnsentEventsLoaded) _onUnsentEventsLoaded();
}

void FileEventCache::Add(const std::string& evetnId, const std::string& eventData) {
    // The map is tried first, so a duplicate throws before a line is written or the count changes.
    if (!_cache.Add(evetnId, eventData)) throw std::invalid_argument("Event is already cached: " + evetnId);
    _addedThisRun.insert(evetnId);
    _cacheWriter->WriteLine(evetnId + Delimiter + eventData);
    ++_currentCacheFileUnsentEventCount;
}

void FileEventCache::Remove(const std::string& eventId) {
    // An id that is not in the map, such as one removed before, ends here, so the counts below
    // drop once per event.
    if (!_cache.Remove(eventId)) return;
    if (_addedThisRun.erase(eventId)) {
        _sentWriter->WriteLine(eventId);
        --_currentCacheFileUnsentEventCount;
        return;
    }
    auto origin = _earlierOrigin.find(eventId);
    if (origin == _earlierOrigin.end()) return;
    size_t index = origin->second;
    _earlierOrigin.erase(origin);
    RecordEarlierDelivery(eventId, index);
}

void FileEventCache::Reject(const std::string& eventId, int statusCode) {
    // Find gives a pointer, not a copy, so the text has to be written out before Remove drops the
    // entry.
    const std::string* text = _cache.Find(eventId);
    if (!text) return;
    if (!_rejectedWriter) {
        _rejectedWriter = std::make_unique<ParallelFileWriter>();
        _rejectedWriter->Open(RejectedPath().string());
    }
    // Written before the delivery record: a kill in between leaves the event
    // in both places, never in neither.
    _rejectedWriter->WriteLine(eventId + Delimiter + *text);
    engine::Log::Warning("DataPlatform Analytics: the service refused an event (status " +
                         std::to_string(statusCode) + "); it is kept in " + RejectedEventsFile +
                         " and not sent again");
    Remove(eventId);
}

void FileEventCache::RecordEarlierDelivery(const std::string& eventId, size_t pairIndex) {
    EarlierPair& pair = _earlier[pairIndex];
    if (!pair.sentWriter) {
        pair.sentWriter = std::make_unique<ParallelFileWriter>();
        // Must be registered before the close request, because the worker copies this list when it
        // wakes to close the file.
        pair.sentWriter->RemoveFirst(pair.files.events);
        pair.sentWriter->Open(pair.files.sent.string());
    }
    pair.sentWriter->WriteLine(eventId);
    // With two events loaded from a pair, the first delivery takes the count to 1 and keeps the
    // files; the second takes it to 0 and deletes both.
    if (--pair.undelivered == 0) pair.sentWriter->CloseAndRemove();
}

void FileEventCache::Dispose() {
    if (_disposed) return;
    _disposed = true;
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
    // A pair already told to delete itself still does so: Close never clears the removal flag.
    for (auto& pair : _earlier)
        if (pair.sentWriter) pair.sentWriter->Close();
    if (_rejectedWriter) _rejectedWriter->Close();
}

// The workers set these flags only after closing and deleting, so this may still be false just
// after Dispose returns.
bool FileEventCache::IsFilesClosed() const {
    return _cacheWriter->IsClosed() && _sentWriter->IsClosed();
}

}  // namespace Lumeno::DataPlatform::Core
