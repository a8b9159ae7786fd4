/*
 * Turns the file pairs left by earlier runs back into lists of events still to be sent, and
 * deletes pairs that hold none. ReadCache takes the list from GetCacheFiles and loads the
 * delivered ids of a pair before its events, because the ids filter the events. An empty optional
 * stands for a file that could not be read, which is not the same as an empty result.
 */
#include "analytics/client/cache_file_reader.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace Lumeno::DataPlatform::Core {

namespace fs = std::filesystem;

namespace {

void StripCarriageReturn(std::string& line) {
    // The files are opened in binary mode, so a CRLF line end leaves its '\r' here.
    if (!line.empty() && line.back() == '\r') line.pop_back();
}

}  // namespace

std::vector<CacheFileReader::Pair> CacheFileReader::GetCacheFiles(const fs::path& dir) {
    std::vector<Pair> pairs;
    std::error_code ec;
    // An error ends the walk without throwing; a missing directory gives an empty list.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& p = it->path();
        if (p.extension() != ".sent") continue;
        fs::path events = p;
        events.replace_extension(".events");
        pairs.push_back({events, p});
    }
    std::sort(pairs.begin(), pairs.end(), [](const Pair& a, const Pair& b) { return a.sent < b.sent; });
    return pairs;
}

std::vector<CacheFileReader::PairEvents> CacheFileReader::ReadCache(const std::vector<Pair>& pairs) {
    std::vector<PairEvents> loaded;
    for (const Pair& pair : pairs) {
        std::error_code ec;
        // With ec set the absence is not certain, so the sent file is kept.
        if (!fs::exists(pair.events, ec) && !ec) {
            // Left when the app was killed between the two deletions of a pair.
            fs::remove(pair.sent, ec);
            continue;
        }
        auto sentIds = ReadSentEventIds(pair.sent);
        // Unreadable ids must not pass for an empty set, or delivered events would be loaded
        // again.
        auto events = sentIds ? ReadUnsentEvents(pair.events, *sentIds) : std::nullopt;
        if (!events) {
            engine::Log::Warning("DataPlatform cache files could not be read: " +
                                 pair.events.filename().string());
            continue;
        }
        if (events->empty()) {
            fs::remove(pair.events, ec);
            fs::remove(pair.sent, ec);
            continue;
        }
        loaded.push_back({pair, std::move(*events)});
    }
    return loaded;
}

std::optional<std::unordered_set<std::string>> CacheFileReader::ReadSentEventIds(const fs::path& sent) {
    std::ifstream in(sent, std::ios::binary);
    if (!in) return std::nullopt;
    std::unordered_set<std::string> ids;
    for (std::string line; std::getline(in, line);) {
        StripCarriageReturn(line);
        if (!line.empty()) ids.insert(line);
    }
    if (in.bad()) return std::nullopt;
    return ids;
}

std::optional<std::vector<std::pair<std::string, std::string>>> CacheFileReader::ReadUnsentEvents(
    const fs::path& events, const std::unordered_set<std::string>& sentIds) {
    std::ifstream in(events, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::pair<std::string, std::string>> out;
    std::unordered_set<std::string> seen;
    for (std::string line; std::getline(in, line);) {
        StripCarriageReturn(line);
        // Only the first colon splits: a7:{"n":2} gives id a7 and text {"n":2}.
        size_t colon = line.find(':');
        if (colon == 0 || colon == std::string::npos) continue;
        std::string id = line.substr(0, colon);
        if (sentIds.count(id) || seen.count(id)) continue;
        std::string text = line.substr(colon + 1);
        // accept alone would also pass a bare number or an array.
        if (text.empty() || text.front() != '{' || !nlohmann::json::accept(text)) continue;
        // Marked only now, so a cut line does not hide a later whole one with the same id.
        seen.insert(id);
        out.emplace_back(std::move(id), std::move(text));
    }
    if (in.bad()) return std::nullopt;
    return out;
}

}  // namespace Lumeno::DataPlatform::Core
