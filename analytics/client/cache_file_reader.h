#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

namespace Lumeno::DataPlatform::Core {

// Reads the cache files that earlier runs left (on the loader thread; it
// touches only those files). A run leaves a pair: "<base>.events" with one
// "<id>:<event json>" line per event and "<base>.sent" with one delivered id
// per line.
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

    // Every "*.sent" file of `dir` (sorted by name, so oldest runs first) with
    // its events file.
    static std::vector<Pair> GetCacheFiles(const std::filesystem::path& dir);
    // The undelivered events of every pair that still has some. Pairs with
    // nothing undelivered are deleted (events file first, so that an
    // interruption can only leave a lone sent file, which is cleaned up here
    // too). A pair that cannot be read is left alone for a later start.
    static std::vector<PairEvents> ReadCache(const std::vector<Pair>& pairs);

    static std::optional<std::unordered_set<std::string>> ReadSentEventIds(const std::filesystem::path& sent);
    // Lines without ":" or whose event text is not a whole JSON object (a line
    // cut short when the app was killed while writing) are skipped.
    static std::optional<std::vector<std::pair<std::string, std::string>>> ReadUnsentEvents(
        const std::filesystem::path& events, const std::unordered_set<std::string>& sentIds);
};

}  // namespace Lumeno::DataPlatform::Core
