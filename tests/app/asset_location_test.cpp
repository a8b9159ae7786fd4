/*
 * Pins down how app::FindAssets picks a folder. With no folder given, it expects three candidates,
 * derived from the program's path and the source folder, in a fixed order; with one given, it
 * expects that one alone. Each test works in its own temporary tree and creates folders between
 * calls, so the order of those steps is part of what is checked.
 */
#include "app/asset_location.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

// The resources subfolder is what makes a folder count as assets in these tests.
void MakeAssets(const fs::path& folder) {
    fs::create_directories(folder / "resources");
}

}  // namespace

// Installed (PREFIX/bin with PREFIX/share/polyanka), build tree (an assets link
// next to the program), the source folder it was built from, and what is
// tried in which order.
TEST(AssetLocation, FindsTheInstalledThenTheBuildTreeThenTheSourceAssets) {
    testsupport::TempDir root("assets_location");
    const fs::path program = root.Path() / "usr" / "bin" / "polyanka";
    const fs::path installed = root.Path() / "usr" / "share" / "polyanka";
    const fs::path beside = root.Path() / "usr" / "bin" / "assets";
    const fs::path source = root.Path() / "src" / "assets";

    // Nothing exists on disk yet, not even the program file, so the search fails and Tried must
    // list the whole order.
    app::AssetLocation none = app::FindAssets("", program, source);
    EXPECT_TRUE(none.Folder.empty());
    ASSERT_EQ(none.Tried.size(), 3u);
    EXPECT_EQ(none.Tried[0], installed);
    EXPECT_EQ(none.Tried[1], beside);
    EXPECT_EQ(none.Tried[2], source);
    const std::string message = app::NoAssetsMessage(none);
    for (const fs::path& p : none.Tried) EXPECT_NE(message.find(p.string()), std::string::npos) << message;

    // Folders are added from the last candidate to the first, so each new one must win over those
    // already there. The other way round, the installed folder would win every time and the order
    // would go untested.
    MakeAssets(source);
    EXPECT_EQ(app::FindAssets("", program, source).Folder, source);
    MakeAssets(beside);
    EXPECT_EQ(app::FindAssets("", program, source).Folder, beside);
    MakeAssets(installed);
    EXPECT_EQ(app::FindAssets("", program, source).Folder, installed);
    // A folder without the game's resources is not an assets folder.
    fs::create_directories(root.Path() / "empty");
    EXPECT_TRUE(app::FindAssets((root.Path() / "empty").string(), program, source).Folder.empty());
}

TEST(AssetLocation, AGivenFolderIsTheOnlyOneTried) {
    testsupport::TempDir root("assets_given");
    const fs::path given = root.Path() / "mine";
    const fs::path source = root.Path() / "src";
    // Valid assets in the source folder give a fallback something to find, so an empty Folder
    // below proves that none was used.
    MakeAssets(source);
    app::AssetLocation missing = app::FindAssets(given.string(), root.Path() / "bin" / "polyanka", source);
    EXPECT_TRUE(missing.Folder.empty()) << "a mistyped --assets must not quietly fall back";
    ASSERT_EQ(missing.Tried.size(), 1u);
    MakeAssets(given);
    EXPECT_EQ(app::FindAssets(given.string(), root.Path() / "bin" / "polyanka", source).Folder, given);
}
