#include "engine/platform/sdl/picture_disk_cache.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>

#include "engine/core/hash64.h"
#include "engine/platform/sdl/raster_pool.h"
#include "engine/platform/sdl/sdl_renderer.h"
#include "engine/platform/sdl/texture_cache.h"
#include "tests/platform_sdl/sdl_test_scene.h"
#include "tests/support/temp_dir.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A file that can't be opened gives an empty string, not an error.
std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream is a temporary that closes at the end of the statement, so the bytes are in the file
// before the next line reads it.
void WriteAll(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

// A picture made by the test and a disk cache in a folder of its own.
struct DiskFixture {
    // Declared first because picture is built from it, and so destroyed last, after the cache that
    // works inside the folder.
    testsupport::TempDir dir{"picture_disk_cache"};
    fs::path picture = dir.Path() / "square.svg";
    std::unique_ptr<PictureDiskCache> cache;

    // The picture has to be written before a key can be made from it. The cache gets a subfolder
    // of its own, so that a test can ask whether that folder is empty without meeting the picture.
    explicit DiskFixture(uint64_t budget = PictureDiskCache::kDefaultBudget) {
        Svg("#FF0000");
        cache = PictureDiskCache::Open(dir.Path() / "cache", budget);
    }
    void Svg(const char* colour) {
        WriteAll(picture,
                 std::string("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"20\">") +
                     "<rect width=\"40\" height=\"20\" fill=\"" + colour + "\"/></svg>");
    }
    // One raster of the picture through the cache (or none).
    RasterPool::Job Make(int w = 40, int h = 20, PictureDiskCache* through = nullptr) {
        // The job goes back with a raw Surface that the caller has to free, which is what Freed is
        // for.
        RasterPool::Job job;
        job.File = picture;
        job.Width = w;
        job.Height = h;
        // With no cache given, the fixture's own is used.
        RasterPool::Make(job, through ? through : cache.get());
        return job;
    }
    // Reads the file anew each time, so after Svg writes another colour both KeyOf and Entry stand
    // for another entry. A test that needs the old one has to keep its key from before.
    PictureDiskCache::Key KeyOf(int w = 40, int h = 20) const {
        return PictureDiskCache::KeyOf(ReadAll(picture), w, h);
    }
    fs::path Entry(int w = 40, int h = 20) const { return cache->EntryPath(KeyOf(w, h)); }
};

// Copies row by row without the padding that pitch may add, since its bytes could differ between
// two equal rasters. The job must have a surface.
std::string PixelsOf(const RasterPool::Job& job) {
    const SDL_Surface* s = job.Surface;
    std::string out;
    for (int y = 0; y < s->h; ++y)
        out.append(static_cast<const char*>(s->pixels) + static_cast<size_t>(y) * s->pitch,
                   static_cast<size_t>(s->w) * 4);
    return out;
}

// Frees the surface at the end of the scope, also when an ASSERT leaves the test early;
// SDL_FreeSurface accepts null. Don't copy a Freed, or the same surface is freed twice.
struct Freed {
    RasterPool::Job job;
    ~Freed() { SDL_FreeSurface(job.Surface); }
};

PictureDiskCache::Pixels Block(uint32_t w, uint32_t h, unsigned char fill) {
    PictureDiskCache::Pixels p;
    p.Width = w;
    p.Height = h;
    p.Format = SDL_PIXELFORMAT_RGBA32;
    // Four bytes to a pixel, all with the same value; size_t comes first so that the whole product
    // is made in that width.
    p.Bytes.assign(size_t(w) * h * 4, fill);
    return p;
}

TEST(Hash64, AgreesWithTheAlgorithmsPublishedValues) {
    // Reference values of the XXH64 algorithm, lengths on both sides of its 4-, 8- and 32-byte steps.
    std::string hundred;
    // The bytes 0 to 99 make three steps of 32 and one of 4. Used with two seeds, they also show
    // that the seed changes the result.
    for (int i = 0; i < 100; ++i) hundred.push_back(static_cast<char>(i));
    struct Case {
        std::string bytes;
        uint64_t seed, expected;
    } cases[] = {
        {"", 0, 0xef46db3751d8e999ULL},
        {"a", 0, 0xd24ec4f1a98c6e5bULL},
        {"abc", 0, 0x44bc2cf5ad770999ULL},
        {"Polyanka", 0, 0x39a3f487d89eb295ULL},
        {"0123456789abcdef0123456789abcdef0123", 1, 0xd0e9fb2270defadcULL},
        {hundred, 0, 0x6ac1e58032166597ULL},
        {hundred, 7, 0x80653e7e9b887cddULL},
    };
    for (const Case& c : cases) EXPECT_EQ(Hash64(c.bytes, c.seed), c.expected) << c.bytes.size() << " bytes";
}

TEST(PictureDiskCache, AnEntryIsFoundByContentAndSizeNeverByNameOrDate) {
    DiskFixture f;
    // Taken before the picture is copied, touched and rewritten, as the value the later keys are
    // compared with.
    const auto key = f.KeyOf();
    // The same bytes under another name, or touched: the same entry.
    fs::copy_file(f.picture, f.dir.Path() / "renamed.svg");
    EXPECT_EQ(PictureDiskCache::KeyOf(ReadAll(f.dir.Path() / "renamed.svg"), 40, 20), key);
    fs::last_write_time(f.picture, fs::file_time_type::clock::now() - std::chrono::hours(5));
    EXPECT_EQ(f.KeyOf(), key);
    // Another size or another byte: another entry.
    EXPECT_NE(f.Entry(80, 40), f.Entry());
    EXPECT_NE(f.Entry(40, 21), f.Entry());
    // One digit of the colour differs and the length stays the same, so only a key that depends on
    // the content itself can tell the two apart.
    f.Svg("#FF0001");
    EXPECT_NE(f.KeyOf(), key);
    // Unequal keys alone would not show that the entries get separate files, so the paths are
    // compared as well.
    EXPECT_NE(f.cache->EntryPath(f.KeyOf()), f.cache->EntryPath(key));
}

TEST(PictureDiskCache, ARasterComesBackFromDiskAsItWasMade) {
    DiskFixture f;
    Freed first{f.Make()};
    ASSERT_NE(first.job.Surface, nullptr) << first.job.Error;
    EXPECT_FALSE(first.job.FromDisk);
    EXPECT_TRUE(first.job.Opaque);
    EXPECT_TRUE(fs::is_regular_file(f.Entry()));

    Freed again{f.Make()};
    ASSERT_NE(again.job.Surface, nullptr);
    EXPECT_TRUE(again.job.FromDisk);
    // Opaque has to survive the way through the disk too, not only the pixels.
    EXPECT_TRUE(again.job.Opaque);
    EXPECT_EQ(again.job.Surface->w, 40);
    EXPECT_EQ(again.job.Surface->h, 20);
    EXPECT_EQ(PixelsOf(again.job), PixelsOf(first.job));

    // Another size is made anew; changed content too, even under the same name.
    Freed bigger{f.Make(80, 40)};
    EXPECT_FALSE(bigger.job.FromDisk);
    f.Svg("#0000FF");
    Freed blue{f.Make()};
    EXPECT_FALSE(blue.job.FromDisk);
    ASSERT_NE(blue.job.Surface, nullptr);
    const auto* px = static_cast<const unsigned char*>(blue.job.Surface->pixels);
    // The bytes are in the order red, green, blue, alpha, so index 0 is red and index 2 is blue.
    EXPECT_EQ(px[0], 0);
    EXPECT_EQ(px[2], 255) << "blue, not the red stored before";
}

TEST(PictureDiskCache, ATextureCacheOfALaterRunReadsWhatAnEarlierOneMade) {
    sdltest::PictureScene scene;
    scene.Draw();
    SDL_Renderer* renderer = scene.Offscreen().Drawer()->Renderer();
    testsupport::TempDir dir("texture_disk_cache");
    auto disk = PictureDiskCache::Open(dir.Path());
    ASSERT_NE(disk, nullptr);
    {
        // The inner scope ends the first cache with all it holds in memory, so the folder is the
        // only thing that the second can have the raster from.
        TextureCache run1(renderer, 64 << 20, 1, disk.get());
        ASSERT_NE(run1.Get("red_square.svg", 100, 100), nullptr);
        EXPECT_EQ(run1.DiskHits(), 0);
    }
    TextureCache run2(renderer, 64 << 20, 1, disk.get());
    const auto* e = run2.Get("red_square.svg", 100, 100);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(run2.DiskHits(), 1);
    EXPECT_EQ(e->Width, 100);
    EXPECT_TRUE(e->Opaque);
    run2.Get("red_square.svg", 200, 200);
    EXPECT_EQ(run2.DiskHits(), 1) << "a size not made before is rasterised";
}

// What can sit under an entry's name instead of a good entry. Every one is a
// miss and the picture is rasterised again; a broken entry of ours is
// removed (and stored anew), anything else is left as it is.
TEST(PictureDiskCache, EveryKindOfBrokenOrForeignFileIsRejectedAndThePictureRasterisedAgain) {
    enum class After { Replaced, LeftAlone };
    struct Case {
        const char* what;
        std::function<void(const fs::path& entry, const fs::path& dir)> spoil;
        After after;
    } cases[] = {
        {"cut short in the pixels",
         [](const fs::path& e, const fs::path&) { fs::resize_file(e, fs::file_size(e) - 7); },
         After::Replaced},
        {"cut short in the header", [](const fs::path& e, const fs::path&) { fs::resize_file(e, 20); },
         After::Replaced},
        {"empty", [](const fs::path& e, const fs::path&) { fs::resize_file(e, 0); }, After::Replaced},
        {"longer than it says", [](const fs::path& e, const fs::path&) { WriteAll(e, ReadAll(e) + "extra"); },
         After::Replaced},
        {"a pixel changed",
         [](const fs::path& e, const fs::path&) {
             std::string b = ReadAll(e);
             b[b.size() - 5] ^= 0x40;
             WriteAll(e, b);
         },
         After::Replaced},
        {"another width in the header",
         [](const fs::path& e, const fs::path&) {
             std::string b = ReadAll(e);
             b[20] ^= 1;  // the raster's width
             WriteAll(e, b);
         },
         After::Replaced},
        {"another format version",
         [](const fs::path& e, const fs::path&) {
             std::string b = ReadAll(e);
             b[8] = static_cast<char>(PictureDiskCache::kFormatVersion + 1);
             WriteAll(e, b);
         },
         After::Replaced},
        {"another picture's entry under this name",
         [](const fs::path& e, const fs::path&) {
             std::string b = ReadAll(e);
             b[40] ^= 1;  // the content hash it was made for
             WriteAll(e, b);
         },
         After::Replaced},
        {"not ours", [](const fs::path& e, const fs::path&) { WriteAll(e, std::string(4096, 'x')); },
         After::LeftAlone},
        {"a folder",
         [](const fs::path& e, const fs::path&) {
             fs::remove(e);
             fs::create_directory(e);
         },
         After::LeftAlone},
        {"a link to a good entry elsewhere",
         [](const fs::path& e, const fs::path& dir) {
             fs::rename(e, dir / "elsewhere");
             fs::create_symlink(dir / "elsewhere", e);
         },
         After::LeftAlone},
        // Before, opening it waited for a writer for ever: the window froze at
        // its first frame and did not even quit on SIGTERM.
        {"a named pipe",
         [](const fs::path& e, const fs::path&) {
             fs::remove(e);
             ASSERT_EQ(::mkfifo(e.c_str(), 0644), 0);
         },
         After::LeftAlone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DiskFixture f;
        Freed made{f.Make()};
        ASSERT_TRUE(fs::is_regular_file(f.Entry()));
        const std::string good = PixelsOf(made.job);
        c.spoil(f.Entry(), f.dir.Path());
        const auto before = fs::symlink_status(f.Entry()).type();
        PictureDiskCache::Pixels out;
        EXPECT_FALSE(f.cache->Load(f.KeyOf(), SDL_PIXELFORMAT_RGBA32, out));

        Freed again{f.Make()};
        ASSERT_NE(again.job.Surface, nullptr) << again.job.Error;
        EXPECT_FALSE(again.job.FromDisk);
        EXPECT_EQ(PixelsOf(again.job), good);
        if (c.after == After::Replaced) {
            Freed third{f.Make()};
            EXPECT_TRUE(third.job.FromDisk) << "the broken entry was replaced by a good one";
        } else {
            EXPECT_EQ(fs::symlink_status(f.Entry()).type(), before) << "what is not ours stays";
        }
    }
}

TEST(PictureDiskCache, OverItsBudgetTheEntriesUsedLeastRecentlyGo) {
    testsupport::TempDir dir("picture_disk_lru");
    // That is 472 bytes, so the budget of three entries is 1416 and a fourth one has to push
    // another out.
    const uint64_t entry = 72 + 10 * 10 * 4;  // header and pixels of one 10 x 10 raster
    auto cache = PictureDiskCache::Open(dir.Path(), 3 * entry);
    ASSERT_NE(cache, nullptr);
    // The key needs only some bytes and a size, so a short text can stand for a picture and
    // nothing has to be rasterised.
    auto key = [](int n) { return PictureDiskCache::KeyOf("picture " + std::to_string(n), 10, 10); };
    const auto now = fs::file_time_type::clock::now();
    // Entries 0, 1 and 2 are dated three, two and one hours back, each right after its own store.
    for (int n = 0; n < 3; ++n) {
        ASSERT_TRUE(cache->Store(key(n), Block(10, 10, static_cast<unsigned char>(n))));
        // Used an hour apart, oldest first: no test waits for a clock to move.
        fs::last_write_time(cache->EntryPath(key(n)), now - std::chrono::hours(3 - n));
    }
    EXPECT_EQ(cache->Bytes(), 3 * entry);
    // A hit makes the oldest the newest.
    PictureDiskCache::Pixels out;
    // The hit has to renew the entry's date: entry 0 was the oldest at three hours, and now entry
    // 1 is, at two.
    ASSERT_TRUE(cache->Load(key(0), SDL_PIXELFORMAT_RGBA32, out));
    EXPECT_EQ(out.Bytes, Block(10, 10, 0).Bytes);
    ASSERT_TRUE(cache->Store(key(3), Block(10, 10, 3)));
    EXPECT_TRUE(fs::exists(cache->EntryPath(key(0))));
    EXPECT_FALSE(fs::exists(cache->EntryPath(key(1)))) << "the least recently used";
    EXPECT_TRUE(fs::exists(cache->EntryPath(key(2))));
    EXPECT_TRUE(fs::exists(cache->EntryPath(key(3))));
    EXPECT_LE(cache->Bytes(), 3 * entry);
    // A later run counts what the folder already holds.
    auto later = PictureDiskCache::Open(dir.Path(), 3 * entry);
    // This cache object has stored nothing yet. If it counted only its own entries it would see
    // 472 bytes, stay within the budget and remove nothing.
    ASSERT_TRUE(later->Store(key(4), Block(10, 10, 4)));
    EXPECT_EQ(later->Bytes(), 3 * entry);
    EXPECT_FALSE(fs::exists(cache->EntryPath(key(2)))) << "now the oldest";
    EXPECT_TRUE(fs::exists(cache->EntryPath(key(4))));
}

// Making room removes entries of ours only: a file of the user's with a
// name like ours, one that is not ours inside, and what a link points at all
// stay. Before, any "*.raster.tmp*" file went, and a linked cache folder was
// written into and cleaned wherever it pointed.
TEST(PictureDiskCache, MakingRoomRemovesOnlyItsOwnFilesAndNeverFollowsALink) {
    testsupport::TempDir dir("picture_disk_own");
    const fs::path outside = dir.Path() / "outside", folder = dir.Path() / "cache";
    fs::create_directories(outside);
    const uint64_t entry = 72 + 10 * 10 * 4;
    auto cache = PictureDiskCache::Open(folder, entry);
    ASSERT_NE(cache, nullptr);
    auto key = [](int n) { return PictureDiskCache::KeyOf("picture " + std::to_string(n), 10, 10); };
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(5);
    // Old files that only look like ours, and an old link to the user's file.
    WriteAll(outside / "photo.raster.tmp1", "the user's");
    const std::vector<std::string> strangers = {"photo.raster.tmp1", "holiday.raster",
                                                "0123456789abcdef-1-1x1.v1.raster.tmpX",
                                                "0123456789abcdef-1-1x1.v1.raster.tmp12-3.bak"};
    for (auto& name : strangers) {
        WriteAll(folder / name, std::string(4000, 'u'));
        fs::last_write_time(folder / name, old);
    }
    // Named as ours, but not ours inside.
    const fs::path lookalike = cache->EntryPath(key(9));
    WriteAll(lookalike, std::string(entry, 'u'));
    fs::last_write_time(lookalike, old);
    fs::create_symlink(outside / "photo.raster.tmp1", folder / "0123456789abcdef-1-1x1.v1.raster.tmp7-1");
    ASSERT_TRUE(cache->Store(key(0), Block(10, 10, 0)));
    ASSERT_TRUE(cache->Store(key(1), Block(10, 10, 1)));  // over the budget: key(0) goes
    EXPECT_FALSE(fs::exists(cache->EntryPath(key(0))));
    EXPECT_TRUE(fs::exists(cache->EntryPath(key(1))));
    for (auto& name : strangers) EXPECT_TRUE(fs::exists(folder / name)) << name;
    EXPECT_TRUE(fs::exists(lookalike));
    EXPECT_EQ(ReadAll(outside / "photo.raster.tmp1"), "the user's");
    EXPECT_TRUE(fs::is_symlink(folder / "0123456789abcdef-1-1x1.v1.raster.tmp7-1"));
    // A temporary file of ours left by a run that died is cleaned up.
    const fs::path abandoned = cache->EntryPath(key(5)).string() + ".tmp4242-1";
    WriteAll(abandoned, "half");
    fs::last_write_time(abandoned, old);
    ASSERT_TRUE(cache->Store(key(2), Block(10, 10, 2)));
    auto later = PictureDiskCache::Open(folder, entry);
    ASSERT_TRUE(later->Store(key(3), Block(10, 10, 3)));
    EXPECT_FALSE(fs::exists(abandoned));

    // The game's own folder in the user's cache folder is never a link.
    fs::create_symlink(outside, dir.Path() / "linked");
    EXPECT_EQ(PictureDiskCache::Open(dir.Path() / "linked", entry, /*ownFolder=*/true), nullptr);
    EXPECT_NE(PictureDiskCache::Open(dir.Path() / "linked", entry), nullptr)
        << "a folder given is taken as it is";
}

TEST(PictureDiskCache, AFolderThatCannotBeMadeOrWrittenOnlyMeansNoCaching) {
    testsupport::TempDir dir("picture_disk_unwritable");
    // No folder can be made below a regular file, whatever rights the user has, so this fails for
    // root as well.
    WriteAll(dir.Path() / "file", "a file where a folder would go");
    EXPECT_EQ(PictureDiskCache::Open(dir.Path() / "file" / "polyanka"), nullptr);

    // The folder goes away under a running game: every store fails, pictures are still made.
    DiskFixture f;
    // The cache object stays in use without its folder, and must not make it again on a store.
    fs::remove_all(f.cache->Dir());
    Freed made{f.Make()};
    ASSERT_NE(made.job.Surface, nullptr) << made.job.Error;
    EXPECT_FALSE(fs::exists(f.cache->Dir()));

    // A disk that fills up mid-write (as root, too: a file size limit binds everyone)
    // leaves neither an entry nor a temporary file behind.
    DiskFixture full;
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    // By default this signal ends the process; ignored, the write past the limit fails with an
    // error that Store can handle. It has to be set before the limit is.
    auto oldSignal = signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    // The entry would take 72 + 40 * 20 * 4 = 3272 bytes, so the write breaks off part of the way
    // through.
    small.rlim_cur = 1000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    // The result is kept and checked only after the limit and the signal are back, so that the
    // test's own output is not written under the limit.
    const bool stored = full.cache->Store(full.KeyOf(), Block(40, 20, 7));
    setrlimit(RLIMIT_FSIZE, &old);
    signal(SIGXFSZ, oldSignal);
    EXPECT_FALSE(stored);
    // A temporary file left by the broken write would be found here too, not only an entry.
    EXPECT_TRUE(fs::is_empty(full.cache->Dir()));
    Freed still{full.Make()};
    EXPECT_NE(still.job.Surface, nullptr);
}

TEST(PictureDiskCache, TheDefaultFolderFollowsXdgThenHome) {
    // Keeps a variable's value and puts it back at the end of the test, also after a failure. Both
    // objects have to exist before the first setenv, or they would save the test's values.
    struct Env {
        const char* name;
        std::optional<std::string> old;
        explicit Env(const char* n) : name(n) {
            // Copied into a string, because a later setenv may make the pointer from getenv
            // invalid.
            if (const char* v = std::getenv(n)) old = v;
        }
        // A variable that was set but empty becomes empty again; only one that was not set at all
        // is removed.
        ~Env() { old ? setenv(name, old->c_str(), 1) : unsetenv(name); }
    } xdg("XDG_CACHE_HOME"), home("HOME");
    setenv("XDG_CACHE_HOME", "/x/cache", 1);
    setenv("HOME", "/home/kid", 1);
    EXPECT_EQ(PictureDiskCache::DefaultDir(), fs::path("/x/cache/polyanka"));
    setenv("XDG_CACHE_HOME", "relative", 1);  // not a base directory by the XDG rules
    EXPECT_EQ(PictureDiskCache::DefaultDir(), fs::path("/home/kid/.cache/polyanka"));
    unsetenv("XDG_CACHE_HOME");
    EXPECT_EQ(PictureDiskCache::DefaultDir(), fs::path("/home/kid/.cache/polyanka"));
    // With neither variable there is no folder to name, and the result is nullopt instead of a
    // path made from nothing.
    unsetenv("HOME");
    EXPECT_EQ(PictureDiskCache::DefaultDir(), std::nullopt);
}

}  // namespace
