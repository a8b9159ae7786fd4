/*
 * Turns event files on disk into lists of events still to send and deletes the pairs that have
 * nothing left. GetCacheFiles lists the pairs, and ReadCache takes them in turn: it loads the
 * hashes of the sent ids, streams the events file past them and queues what remains. Both readers
 * go through ForEachLine, while ids given up for the limits go back to disk through AppendLines.
 * No state outlives a call, so the order of the pairs passed in decides which events count as
 * oldest.
 */
#include "analytics/client/cache_file_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <deque>
#include <map>
#include <nlohmann/json.hpp>
#include <unordered_set>

#include "analytics/client/plain_file.h"
#include "engine/core/hash64.h"
#include "engine/core/log.h"

namespace Lumeno::DataPlatform::Core {

namespace fs = std::filesystem;

namespace {

// Which kind of thing is under a name, not following a link.
enum class Kind { Missing, Plain, Other };
Kind KindOf(const fs::path& p) {
    struct stat st {};
    // Only ENOENT counts as missing, because ReadCache deletes the sent file of a missing events
    // file. Other errors give Other, which leaves the pair in place.
    if (::lstat(p.c_str(), &st) != 0) return errno == ENOENT ? Kind::Missing : Kind::Other;
    return S_ISREG(st.st_mode) ? Kind::Plain : Kind::Other;
}

bool Contains(const std::vector<uint64_t>& sorted, uint64_t h) {
    return std::binary_search(sorted.begin(), sorted.end(), h);
}

}  // namespace

// Sent ids and event ids must both be hashed here, since they are compared only by hash.
uint64_t CacheFileReader::IdHash(std::string_view id) {
    return engine::Hash64(id);
}

// A false result can come after some lines were already given to `take`.
bool CacheFileReader::ForEachLine(const fs::path& file, const std::function<void(std::string&)>& take) {
    int fd = PlainFile::Open(file, O_RDONLY);
    if (fd < 0) return false;
    std::string line;
    char chunk[65536];
    bool ok = true;
    // `line` outlives a chunk: if one read ends in "ab" and the next starts with "c\n", `take`
    // gets "abc" once.
    for (;;) {
        ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ok = false;
            break;
        }
        if (n == 0) break;
        const char* p = chunk;
        const char* end = chunk + n;
        while (p < end) {
            const char* nl = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(end - p)));
            if (!nl) {
                line.append(p, end);
                break;
            }
            line.append(p, nl);
            if (!line.empty() && line.back() == '\r') line.pop_back();
            take(line);
            line.clear();
            p = nl + 1;
        }
    }
    ::close(fd);
    // After a read error the rest in `line` may be only part of a line, so it is held back.
    if (ok && !line.empty()) take(line);
    return ok;
}

bool CacheFileReader::AppendLines(const fs::path& file, const std::string& lines) {
    size_t size = 0;
    int fd = PlainFile::Open(file, O_RDWR | O_APPEND, &size);
    if (fd < 0) return false;
    std::string out;
    char last = '\n';
    // With "a\nb" on disk, appending "c\n" directly would make the id "bc"; the extra line feed
    // keeps "b" and "c" apart. Reading the last byte is why the file is opened with O_RDWR.
    if (size > 0 && ::pread(fd, &last, 1, static_cast<off_t>(size - 1)) == 1 && last != '\n') out = "\n";
    out += lines;
    const bool ok = PlainFile::WriteAll(fd, out.data(), out.size());
    ::close(fd);
    return ok;
}

std::vector<CacheFileReader::Pair> CacheFileReader::GetCacheFiles(const fs::path& dir) {
    std::vector<Pair> pairs;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& p = it->path();
        if (p.extension() != ".sent") continue;
        // A link or anything else under our name is not ours to read or delete.
        std::error_code sec;
        if (it->symlink_status(sec).type() != fs::file_type::regular) continue;
        fs::path events = p;
        events.replace_extension(".events");
        pairs.push_back({events, p});
    }
    // Directory order is unspecified, and ReadCache drops from the front, so the order has to be
    // fixed here.
    std::sort(pairs.begin(), pairs.end(), [](const Pair& a, const Pair& b) { return a.sent < b.sent; });
    return pairs;
}

CacheFileReader::Loaded CacheFileReader::ReadCache(const std::vector<Pair>& pairs, Limits limits) {
    struct Kept {
        size_t pair;
        std::string id;
        std::string text;
    };
    std::deque<Kept> kept;
    size_t keptBytes = 0;
    // Set only for pairs read to the end; the deletion step below touches no others.
    std::vector<bool> readable(pairs.size(), false);
    // Ids dropped for the limits, per pair, written out in chunks.
    std::map<size_t, std::string> droppedIds;
    size_t dropped = 0;
    auto flushDropped = [&](size_t pair) {
        auto it = droppedIds.find(pair);
        if (it == droppedIds.end() || it->second.empty()) return;
        if (!AppendLines(pairs[pair].sent, it->second))
            engine::Log::Warning("DataPlatform cache files: events dropped from " +
                                 pairs[pair].events.filename().string() + " could not be recorded there");
        it->second.clear();
    };
    for (size_t i = 0; i < pairs.size(); ++i) {
        const Pair& pair = pairs[i];
        const Kind events = KindOf(pair.events);
        if (events == Kind::Missing) {
            // Left when the app was killed between the two deletions of a pair.
            ::unlink(pair.sent.c_str());
            continue;
        }
        // An events path that is neither plain nor missing gets no ids, and so takes the same path
        // as a failed read.
        auto sentIds = events == Kind::Plain ? ReadSentEventIds(pair.sent) : std::nullopt;
        bool ok =
            sentIds.has_value() &&
            ReadUnsentEvents(pair.events, *sentIds, [&](std::string id, std::string text) {
                keptBytes += text.size();
                kept.push_back({i, std::move(id), std::move(text)});
                // The oldest go first, so that the newest fit.
                while (!kept.empty() && (kept.size() > limits.maxEvents || keptBytes > limits.maxBytes)) {
                    // With maxEvents 2 and A, B kept, adding C makes three, so A goes. A may
                    // belong to an earlier pair than the one being read, so its id is filed under
                    // its own pair. `old` refers into the queue and must not be used after
                    // pop_front.
                    Kept& old = kept.front();
                    std::string& ids = droppedIds[old.pair];
                    ids += old.id;
                    ids += '\n';
                    if (ids.size() >= 64 * 1024) flushDropped(old.pair);
                    keptBytes -= old.text.size();
                    kept.pop_front();
                    ++dropped;
                }
            });
        if (!ok) {
            engine::Log::Warning("DataPlatform cache files could not be read: " +
                                 pair.events.filename().string());
            continue;
        }
        readable[i] = true;
    }
    // This must come before the deletions, as AppendLines needs the sent file to exist.
    for (auto& [pair, ids] : droppedIds) flushDropped(pair);

    Loaded loaded;
    loaded.dropped = dropped;
    std::vector<bool> holds(pairs.size(), false);
    for (const Kept& k : kept) holds[k.pair] = true;
    for (size_t i = 0; i < pairs.size(); ++i) {
        if (!readable[i] || holds[i]) continue;
        ::unlink(pairs[i].events.c_str());
        ::unlink(pairs[i].sent.c_str());
    }
    for (Kept& k : kept) {
        // Events were queued pair by pair, so comparing with the last group is enough: pairs 0, 0,
        // 2 give two groups.
        if (loaded.pairs.empty() || loaded.pairs.back().files.sent != pairs[k.pair].sent)
            loaded.pairs.push_back({pairs[k.pair], {}});
        loaded.pairs.back().events.emplace_back(std::move(k.id), std::move(k.text));
    }
    return loaded;
}

// An unreadable file must not look like an empty one, or delivered events would count as unsent.
std::optional<std::vector<uint64_t>> CacheFileReader::ReadSentEventIds(const fs::path& sent) {
    std::vector<uint64_t> ids;
    if (!ForEachLine(sent, [&](std::string& line) {
            if (!line.empty()) ids.push_back(IdHash(line));
        }))
        return std::nullopt;
    // Contains does a binary search and relies on this order.
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

bool CacheFileReader::ReadUnsentEvents(const fs::path& events, const std::vector<uint64_t>& sentIds,
                                       const std::function<void(std::string id, std::string text)>& take) {
    std::unordered_set<uint64_t> seen;
    return ForEachLine(events, [&](std::string& line) {
        // The first colon ends the id, so colons inside the JSON stay in the text: `a1:{"x":1}`
        // gives the id "a1".
        size_t colon = line.find(':');
        if (colon == 0 || colon == std::string::npos) return;
        const std::string_view id(line.data(), colon);
        const uint64_t h = IdHash(id);
        if (Contains(sentIds, h) || seen.count(h)) return;
        std::string_view text(line.data() + colon + 1, line.size() - colon - 1);
        // The parser alone would also accept a bare number or an array, hence the check for the
        // brace.
        if (text.empty() || text.front() != '{' || !nlohmann::json::accept(text)) return;
        // Marked only once the text has passed, so a damaged line does not hide a later whole one
        // with the same id.
        seen.insert(h);
        take(std::string(id), std::string(text));
    });
}

}  // namespace Lumeno::DataPlatform::Core
