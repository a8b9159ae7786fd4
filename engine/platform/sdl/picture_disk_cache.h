#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Rasters of pictures kept on disk between runs, so that a picture drawn at a
// size it has been drawn at before is read back instead of rasterised. An
// entry is found by the picture file's content (its hash and length, never its
// name or date) and the raster's size; one file per entry, written under a
// temporary name and renamed, so that a crash leaves no half entry under the
// real name. Everything read back is checked (magic, version, key, size,
// payload checksum); whatever does not match is a miss, and a broken entry of
// ours is removed. The total is kept under a budget by removing the entries
// used least recently (a hit touches the file's modification time).
// Nothing here is fatal: a read-only or full disk only means no caching.
// Nothing is read, written or removed through a link or in anything but a
// plain file named as this cache names its files.
// All methods may be called from several threads at once.
class PictureDiskCache {
  public:
    static constexpr uint32_t kFormatVersion = 1;
    static constexpr uint64_t kDefaultBudget = uint64_t(64) << 20;

    struct Key {
        uint64_t ContentHash = 0;
        uint64_t ContentSize = 0;
        uint32_t Width = 0, Height = 0;
        bool operator==(const Key&) const = default;
    };
    // 4 bytes a pixel, rows packed; at most the key's size (a drawing keeps its
    // shape inside the box it is rasterised for). `Format` is the pixel
    // layout's code (the caller's, checked on the way back), `Opaque` that no
    // pixel lets anything through, `OpaqueInside` the same for all but the
    // outermost pixels.
    struct Pixels {
        uint32_t Width = 0, Height = 0;
        uint32_t Format = 0;
        bool Opaque = false;
        bool OpaqueInside = false;
        std::vector<unsigned char> Bytes;
    };

    // A cache in `dir`, created when missing; null (logged) when it cannot be
    // made or is not a folder. `ownFolder`: a folder the game names inside the
    // user's cache folder (DefaultDir), which must then not be a link.
    static std::unique_ptr<PictureDiskCache> Open(const std::filesystem::path& dir,
                                                  uint64_t budget = kDefaultBudget, bool ownFolder = false);
    // $XDG_CACHE_HOME/polyanka, else ~/.cache/polyanka; none when neither is set.
    static std::optional<std::filesystem::path> DefaultDir();

    // The cache that renderers made from now on use (not owned); null: none.
    static PictureDiskCache* Shared();
    static void SetShared(PictureDiskCache* cache);

    static Key KeyOf(std::string_view content, uint32_t width, uint32_t height);

    // The pixels stored for `key` in `format`; false on a miss of any kind.
    bool Load(const Key& key, uint32_t format, Pixels& out);
    // Stores pixels for `key`; false (and nothing under the entry's name) when
    // it cannot be written.
    bool Store(const Key& key, const Pixels& pixels);

    const std::filesystem::path& Dir() const { return _dir; }
    std::filesystem::path EntryPath(const Key& key) const;
    // Bytes of entries on disk as this cache counts them (after the first store).
    uint64_t Bytes() const;
    uint64_t Budget() const { return _budget; }

  private:
    PictureDiskCache(std::filesystem::path dir, uint64_t budget) : _dir(std::move(dir)), _budget(budget) {}
    void Count(const std::filesystem::path& replaced, uint64_t added);
    void Evict(const std::filesystem::path& keep);

    std::filesystem::path _dir;
    uint64_t _budget;
    mutable std::mutex _mutex;
    bool _counted = false;  // _bytes has been read from the folder
    uint64_t _bytes = 0;
    uint64_t _serial = 0;  // temporary names of this process
};

}  // namespace engine
