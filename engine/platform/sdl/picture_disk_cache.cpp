#include "engine/platform/sdl/picture_disk_cache.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/core/hash64.h"
#include "engine/core/log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr char kMagic[8] = {'P', 'L', 'N', 'K', 'R', 'A', 'S', '\x1a'};
constexpr size_t kHeaderSize = 72;
constexpr uint32_t kOpaqueFlag = 1;
constexpr uint32_t kOpaqueInsideFlag = 2;
constexpr const char* kSuffix = ".raster";
// A temporary file this old was left by a run that ended while writing it.
constexpr auto kAbandonedAfter = std::chrono::hours(1);
// No raster is made larger than this on a side; a header that says more is not ours.
constexpr uint32_t kMaxSide = 16384;

// The raster asked for (the key's size) may be smaller on one side: a drawing
// keeps its shape inside the box it is rasterised for.
struct Header {
    uint32_t Version = 0, KeyWidth = 0, KeyHeight = 0, Width = 0, Height = 0, Format = 0, Flags = 0;
    uint64_t ContentHash = 0, ContentSize = 0, PayloadSize = 0, Checksum = 0;
};

template <typename T>
void Put(std::array<unsigned char, kHeaderSize>& b, size_t at, T v) {
    std::memcpy(b.data() + at, &v, sizeof v);
}
template <typename T>
T Take(const std::array<unsigned char, kHeaderSize>& b, size_t at) {
    T v;
    std::memcpy(&v, b.data() + at, sizeof v);
    return v;
}

std::array<unsigned char, kHeaderSize> Encode(const Header& h) {
    std::array<unsigned char, kHeaderSize> b{};
    std::memcpy(b.data(), kMagic, sizeof kMagic);
    Put(b, 8, h.Version);
    Put(b, 12, h.KeyWidth);
    Put(b, 16, h.KeyHeight);
    Put(b, 20, h.Width);
    Put(b, 24, h.Height);
    Put(b, 28, h.Format);
    Put(b, 32, h.Flags);
    Put(b, 40, h.ContentHash);
    Put(b, 48, h.ContentSize);
    Put(b, 56, h.PayloadSize);
    Put(b, 64, h.Checksum);
    return b;
}

Header Decode(const std::array<unsigned char, kHeaderSize>& b) {
    return {Take<uint32_t>(b, 8),  Take<uint32_t>(b, 12), Take<uint32_t>(b, 16), Take<uint32_t>(b, 20),
            Take<uint32_t>(b, 24), Take<uint32_t>(b, 28), Take<uint32_t>(b, 32), Take<uint64_t>(b, 40),
            Take<uint64_t>(b, 48), Take<uint64_t>(b, 56), Take<uint64_t>(b, 64)};
}

// Reads up to `size` bytes; fewer only at the end of the file or on an error.
size_t ReadFully(int fd, void* data, size_t size) {
    size_t done = 0;
    while (done < size) {
        ssize_t n = ::read(fd, static_cast<char*>(data) + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    return done;
}

bool WriteFully(int fd, const void* data, size_t size) {
    size_t done = 0;
    while (done < size) {
        ssize_t n = ::write(fd, static_cast<const char*>(data) + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// The first bytes of a file are ours when they agree with our magic as far as they go.
bool OurMagic(const unsigned char* bytes, size_t n) {
    return std::memcmp(bytes, kMagic, std::min(n, sizeof kMagic)) == 0;
}

// Digits (hexadecimal ones when `hex`) from `at`; false when there are none.
bool Digits(const std::string& s, size_t& at, bool hex = false) {
    const size_t from = at;
    while (at < s.size() && (hex ? std::isxdigit(static_cast<unsigned char>(s[at])) != 0
                                 : std::isdigit(static_cast<unsigned char>(s[at])) != 0))
        ++at;
    return at > from;
}

bool Literal(const std::string& s, size_t& at, const char* text) {
    const size_t n = std::strlen(text);
    if (s.compare(at, n, text) != 0) return false;
    at += n;
    return true;
}

// "<hash>-<size>-<w>x<h>.v<version>.raster", the name EntryPath gives, and
// nothing else: a file of the user's that merely ends like one is never ours.
// `at` is left after the suffix.
bool EntryNamePrefix(const std::string& name, size_t& at) {
    at = 0;
    const size_t hashStart = at;
    if (!Digits(name, at, true) || at - hashStart != 16) return false;
    return Literal(name, at, "-") && Digits(name, at) && Literal(name, at, "-") && Digits(name, at) &&
           Literal(name, at, "x") && Digits(name, at) && Literal(name, at, ".v") && Digits(name, at) &&
           Literal(name, at, kSuffix);
}

bool IsEntryName(const fs::path& p) {
    const std::string name = p.filename().string();
    size_t at = 0;
    return EntryNamePrefix(name, at) && at == name.size();
}

// An entry's name with ".tmp<pid>-<serial>": a store of ours under way, or
// left by a run that ended while writing.
bool IsTemporaryName(const fs::path& p) {
    const std::string name = p.filename().string();
    size_t at = 0;
    return EntryNamePrefix(name, at) && Literal(name, at, ".tmp") && Digits(name, at) &&
           Literal(name, at, "-") && Digits(name, at) && at == name.size();
}

// Whether the file at `p` (not through a link) starts as an entry of ours does.
bool StartsAsOurs(const fs::path& p) {
    int fd = ::open(p.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    unsigned char head[sizeof kMagic] = {};
    struct stat st {};
    const bool plain = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    const size_t n = plain ? ReadFully(fd, head, sizeof head) : 0;
    ::close(fd);
    return plain && OurMagic(head, n);
}

}  // namespace

std::unique_ptr<PictureDiskCache> PictureDiskCache::Open(const fs::path& dir, uint64_t budget,
                                                         bool ownFolder) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    // A folder the game makes for itself (inside the user's cache folder) is
    // never a link: entries would be written, and old ones removed, wherever
    // it pointed.
    if (ownFolder && fs::is_symlink(dir, ec)) {
        Log::Warning("The picture cache " + dir.string() +
                     " is a link, not a folder of its own; pictures are rasterised each run");
        return nullptr;
    }
    if (!fs::is_directory(dir, ec)) {
        Log::Warning("The picture cache " + dir.string() +
                     " cannot be made; pictures are rasterised each run");
        return nullptr;
    }
    return std::unique_ptr<PictureDiskCache>(new PictureDiskCache(dir, budget));
}

namespace {
std::atomic<PictureDiskCache*> sharedCache{nullptr};
}  // namespace

PictureDiskCache* PictureDiskCache::Shared() {
    return sharedCache.load();
}

void PictureDiskCache::SetShared(PictureDiskCache* cache) {
    sharedCache.store(cache);
}

std::optional<fs::path> PictureDiskCache::DefaultDir() {
    // Relative values are to be ignored, as for every XDG directory.
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg == '/')
        return fs::path(xdg) / "polyanka";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".cache" / "polyanka";
    return std::nullopt;
}

PictureDiskCache::Key PictureDiskCache::KeyOf(std::string_view content, uint32_t width, uint32_t height) {
    return {Hash64(content), content.size(), width, height};
}

fs::path PictureDiskCache::EntryPath(const Key& key) const {
    char name[96];
    std::snprintf(
        name, sizeof name, "%016llx-%llu-%ux%u.v%u%s", static_cast<unsigned long long>(key.ContentHash),
        static_cast<unsigned long long>(key.ContentSize), key.Width, key.Height, kFormatVersion, kSuffix);
    return _dir / name;
}

bool PictureDiskCache::Load(const Key& key, uint32_t format, Pixels& out) {
    const fs::path path = EntryPath(key);
    // Not through a link: whatever it points at is not ours to read or touch.
    // O_NONBLOCK: a named pipe under the name would otherwise hold the game
    // until something writes to it; it is no plain file and is left alone.
    int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    std::array<unsigned char, kHeaderSize> raw{};
    const size_t got = ReadFully(fd, raw.data(), raw.size());
    const Header h = Decode(raw);
    const uint64_t pixels = uint64_t(h.Width) * h.Height * 4;
    bool ours = OurMagic(raw.data(), got);
    bool good = ours && got == kHeaderSize && h.Version == kFormatVersion && h.KeyWidth == key.Width &&
                h.KeyHeight == key.Height && h.ContentHash == key.ContentHash &&
                h.ContentSize == key.ContentSize && h.Format == format && h.Width <= key.Width &&
                h.Height <= key.Height && key.Width <= kMaxSide && key.Height <= kMaxSide && h.Width > 0 &&
                h.Height > 0 && h.PayloadSize == pixels &&
                static_cast<uint64_t>(st.st_size) == kHeaderSize + pixels;
    if (good) {
        out.Width = h.Width;
        out.Height = h.Height;
        out.Format = h.Format;
        out.Opaque = (h.Flags & kOpaqueFlag) != 0;
        out.OpaqueInside = (h.Flags & kOpaqueInsideFlag) != 0;
        out.Bytes.resize(static_cast<size_t>(pixels));
        good = ReadFully(fd, out.Bytes.data(), out.Bytes.size()) == out.Bytes.size() &&
               Hash64(out.Bytes.data(), out.Bytes.size()) == h.Checksum;
    }
    // A hit is the entry's last use; the eviction goes by it.
    if (good) ::futimens(fd, nullptr);
    ::close(fd);
    if (!good) {
        out.Bytes.clear();
        // A broken entry of ours goes; a file that is not ours is left as it is.
        if (ours) {
            Log::Warning("A broken picture cache entry is removed: " + path.filename().string());
            ::unlink(path.c_str());
        }
    }
    return good;
}

bool PictureDiskCache::Store(const Key& key, const Pixels& pixels) {
    if (pixels.Width == 0 || pixels.Height == 0 || pixels.Width > key.Width || pixels.Height > key.Height ||
        pixels.Bytes.size() != uint64_t(pixels.Width) * pixels.Height * 4 || key.Width > kMaxSide ||
        key.Height > kMaxSide)
        return false;
    const fs::path path = EntryPath(key);
    struct stat st {};
    uint64_t replaced = 0;
    if (::lstat(path.c_str(), &st) == 0) {
        // Something other than an entry of ours sits under the name: leave it be.
        if (!S_ISREG(st.st_mode) || !StartsAsOurs(path)) return false;
        replaced = static_cast<uint64_t>(st.st_size);
    }
    Header h;
    h.Version = kFormatVersion;
    h.KeyWidth = key.Width;
    h.KeyHeight = key.Height;
    h.Width = pixels.Width;
    h.Height = pixels.Height;
    h.Format = pixels.Format;
    h.Flags = (pixels.Opaque ? kOpaqueFlag : 0) | (pixels.OpaqueInside ? kOpaqueInsideFlag : 0);
    h.ContentHash = key.ContentHash;
    h.ContentSize = key.ContentSize;
    h.PayloadSize = pixels.Bytes.size();
    h.Checksum = Hash64(pixels.Bytes.data(), pixels.Bytes.size());
    const auto header = Encode(h);

    uint64_t serial = 0;
    {
        std::lock_guard lock(_mutex);
        serial = ++_serial;
    }
    fs::path temp = path;
    temp += ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(serial);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = WriteFully(fd, header.data(), header.size()) &&
              WriteFully(fd, pixels.Bytes.data(), pixels.Bytes.size());
    ok = (::close(fd) == 0) && ok;
    if (!ok || ::rename(temp.c_str(), path.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    const uint64_t written = kHeaderSize + pixels.Bytes.size();
    Count(path, written - std::min(replaced, written));
    return true;
}

uint64_t PictureDiskCache::Bytes() const {
    std::lock_guard lock(_mutex);
    return _bytes;
}

void PictureDiskCache::Count(const fs::path& stored, uint64_t added) {
    std::lock_guard lock(_mutex);
    if (_counted) {
        _bytes += added;
        if (_bytes > _budget) Evict(stored);
        return;
    }
    // The folder is read once, at the first store: runs that only read pay nothing.
    _counted = true;
    Evict(stored);
}

void PictureDiskCache::Evict(const fs::path& keep) {
    struct Found {
        fs::path Path;
        fs::file_time_type Used;
        uint64_t Size;
    };
    std::vector<Found> entries;
    std::error_code ec;
    const auto now = fs::file_time_type::clock::now();
    for (fs::directory_iterator it(_dir, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& p = it->path();
        // Plain files only, never what a link points at; and only names this
        // cache gives: whatever else is in the folder is not ours to remove.
        if (it->symlink_status(ec).type() != fs::file_type::regular) continue;
        const auto used = it->last_write_time(ec);
        if (ec) continue;
        if (IsTemporaryName(p)) {
            if (now - used > kAbandonedAfter) ::unlink(p.c_str());
            continue;
        }
        if (!IsEntryName(p)) continue;
        const uint64_t size = it->file_size(ec);
        if (!ec) entries.push_back({p, used, size});
    }
    uint64_t total = 0;
    for (const Found& f : entries) total += f.Size;
    // Oldest use first; equal times in name order, so that the choice is repeatable.
    std::sort(entries.begin(), entries.end(), [](const Found& a, const Found& b) {
        return a.Used != b.Used ? a.Used < b.Used : a.Path < b.Path;
    });
    for (const Found& f : entries) {
        if (total <= _budget) break;
        if (f.Path == keep || !StartsAsOurs(f.Path)) continue;
        if (::unlink(f.Path.c_str()) == 0) total -= f.Size;
    }
    _bytes = total;
}

}  // namespace engine
