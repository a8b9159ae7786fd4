#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Lumeno::DataPlatform::Core {

// Reads the cache files that earlier runs left (on the loader thread; it
// touches only those files). A run leaves a pair: "<base>.events" with one
// "<id>:<event json>" line per event and "<base>.sent" with one id per line of
// an event that is not to be sent again (delivered, set aside, or dropped to
// keep the cache within its bounds).
//
// Files are read as a stream, one pair after another: what is held at any time
// is the events kept so far (at most the limits) and the ids of one sent file,
// so an old backlog of any size is read in bounded memory. Nothing is read
// through a link or from anything but a plain file.
class CacheFileReader {
  public:
    struct Pair {
        std::filesystem::path events;
        std::filesystem::path sent;
    };
    struct PairEvents {
        Pair files;
        std::vector<std::pair<std::string, std::string>> events;  // undelivered, in file order
    };
    struct Limits {
        size_t maxEvents = SIZE_MAX;
        size_t maxBytes = SIZE_MAX;  // of event texts
    };
    struct Loaded {
        std::vector<PairEvents> pairs;  // pairs that still hold events, oldest first
        // Undelivered events given up, oldest first, so that the newest ones
        // fit the limits; each is recorded in its pair's sent file.
        size_t dropped = 0;
    };

    // Every plain "*.sent" file of `dir` (sorted by name, so oldest runs
    // first) with its events file.
    static std::vector<Pair> GetCacheFiles(const std::filesystem::path& dir);
    // The newest undelivered events of every pair, within `limits`. Pairs left
    // with nothing undelivered are deleted (events file first, so that an
    // interruption can only leave a lone sent file, which is cleaned up here
    // too). A pair that cannot be read is left alone for a later start.
    static Loaded ReadCache(const std::vector<Pair>& pairs, Limits limits);

    // The ids of a sent file as hashes (sorted); none when it cannot be read.
    static std::optional<std::vector<uint64_t>> ReadSentEventIds(const std::filesystem::path& sent);
    // Calls `take` with each undelivered line of an events file, in order.
    // Lines without ":", whose event text is not a whole JSON object (a line
    // cut short when the app was killed while writing) or whose id came
    // before are skipped. False when the file cannot be read.
    static bool ReadUnsentEvents(const std::filesystem::path& events, const std::vector<uint64_t>& sentIds,
                                 const std::function<void(std::string id, std::string text)>& take);
    static uint64_t IdHash(std::string_view id);
    // Reads `file` (a plain file, never through a link) line by line; a last
    // line without its line feed is given too. False when it cannot be read.
    static bool ForEachLine(const std::filesystem::path& file, const std::function<void(std::string&)>& line);
    // Appends lines to a plain file that exists (a sent file), starting on a
    // new line if it ends inside one. False when that fails.
    static bool AppendLines(const std::filesystem::path& file, const std::string& lines);
};

}  // namespace Lumeno::DataPlatform::Core
