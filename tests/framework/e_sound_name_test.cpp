/*
 * Compares the game's list of sound groups with the script table and with the audio manifest in
 * both directions, so a group found on one side alone fails wherever it is. ReadGroupsTsv turns
 * the table into rows that remember their line, and the first test matches them by number, name
 * and kind. The second looks for usable clips in the manifest, and the last feeds the lookups
 * values and names from outside the list. Mismatches are recorded without stopping, so one run can
 * report several.
 */
#include "framework/e_sound_name.h"

#include <gtest/gtest.h>

#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

// The sound groups are listed once, in framework/e_sound_name.h. The asset
// scripts read their own copy (tools/audio/groups.tsv) and write the manifest
// the engine loads from it; these tests keep both in step with the game's list.

namespace {

namespace fs = std::filesystem;

struct TsvRow {
    int Line;
    int Value;
    std::string Name;
    std::string Kind;
};

std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> cells;
    std::stringstream in(line);
    for (std::string cell; std::getline(in, cell, '\t');) cells.push_back(cell);
    // getline reports no empty cell after a final tab, so it is added here. A row with two names
    // and a trailing tab then counts as three cells, the last one empty, and passes the cell
    // count.
    if (!line.empty() && line.back() == '\t') cells.emplace_back();
    return cells;
}

// Reads groups.tsv the way tools/audio/audio_tools.py's read_tsv does: '#' lines
// and blank lines are skipped, the first other line names the columns.
std::vector<TsvRow> ReadGroupsTsv(const fs::path& path) {
    std::ifstream in(path);
    EXPECT_TRUE(in) << "cannot open " << path;
    std::vector<TsvRow> rows;
    bool header = true;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        // Counts skipped lines too, so the number in a message matches the line an editor shows.
        ++number;
        // Files with Windows line ends leave a carriage return that would otherwise become part of
        // the kind and match nothing.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // The blank test comes first and also catches the empty line, so line[0] is read only when
        // there is a character. A '#' counts only in the first column.
        if (line.find_first_not_of(" \t") == std::string::npos || line[0] == '#') continue;
        const std::vector<std::string> cells = SplitTabs(line);
        if (header) {
            EXPECT_EQ(cells, (std::vector<std::string>{"value", "name", "kind"})) << path << ":" << number;
            // The first line with content is used up as the header even when its columns are
            // wrong. A table without a header therefore reports that and loses its first group.
            header = false;
            continue;
        }
        if (cells.size() != 3) {
            ADD_FAILURE() << path << ":" << number << " has " << cells.size() << " cells, expected 3";
            continue;
        }
        size_t used = 0;
        int value = -1;
        try {
            value = std::stoi(cells[0], &used);
        } catch (const std::exception&) {
            used = 0;
        }
        // stoi stops at the first character it cannot use, so 12a gives 12 with one character left
        // over. Comparing the used length with the cell's length rejects it; used is 0 when stoi
        // threw, for text or a number too large for int.
        if (used == 0 || used != cells[0].size()) {
            ADD_FAILURE() << path << ":" << number << " value " << cells[0] << " is not a number";
            continue;
        }
        rows.push_back({number, value, cells[1], cells[2]});
    }
    return rows;
}

// groups.tsv's kinds: a voice is an intro or an announcer line, a character is a
// character's voice, an effect is an effect.
const std::map<std::string, std::set<SoundClass>> kKindClasses = {
    {"voice", {SoundClass::GameIntro, SoundClass::Announcer}},
    {"character", {SoundClass::Character}},
    {"effect", {SoundClass::Effect}},
};

const char* ClassName(SoundClass soundClass) {
    switch (soundClass) {
        case SoundClass::None:
            return "None";
        case SoundClass::GameIntro:
            return "GameIntro";
        case SoundClass::Announcer:
            return "Announcer";
        case SoundClass::Character:
            return "Character";
        case SoundClass::Effect:
            return "Effect";
    }
    // Reached only by a value outside the enumerators, which a cast can produce; the switch has no
    // default.
    return "?";
}

std::string GroupLabel(const SoundGroup& group) {
    return std::to_string(static_cast<int>(group.Value)) + " " + group.Name;
}

}  // namespace

TEST(SoundGroupsTest, GroupsTsvListsExactlyTheGamesGroups) {
    const fs::path path = fs::path(POLYANKA_SOURCE_DIR) / "tools" / "audio" / "groups.tsv";
    const std::vector<TsvRow> rows = ReadGroupsTsv(path);
    ASSERT_FALSE(rows.empty()) << path << " has no groups";

    // Points into rows, which is const and does not change while the map is in use.
    std::map<int, const TsvRow*> byValue;
    std::set<std::string> names;
    for (const TsvRow& row : rows) {
        SCOPED_TRACE(path.string() + ":" + std::to_string(row.Line));
        // emplace keeps the first row of a repeated number, so the reverse check below compares
        // against that one.
        EXPECT_TRUE(byValue.emplace(row.Value, &row).second) << "value " << row.Value << " twice";
        EXPECT_TRUE(names.insert(row.Name).second) << "name " << row.Name << " twice";
        // What the game calls with the number must be the group the scripts fill.
        const ESoundName sound = static_cast<ESoundName>(row.Value);
        EXPECT_EQ(ToString(sound), row.Name) << "the game has no group " << row.Value << " " << row.Name;
        EXPECT_EQ(SoundFromName(row.Name), std::optional<ESoundName>(sound)) << row.Name;
        // An empty name means the game does not know the number. The checks above have already
        // reported that, and a class comparison would only add noise.
        if (ToString(sound).empty()) continue;  // no class to compare
        const auto kind = kKindClasses.find(row.Kind);
        if (kind == kKindClasses.end()) {
            ADD_FAILURE() << row.Name << " has unknown kind " << row.Kind;
        } else {
            EXPECT_TRUE(kind->second.count(ClassOf(sound)))
                << row.Name << " is a " << row.Kind << " in groups.tsv but " << ClassName(ClassOf(sound))
                << " in the game";
        }
    }
    // The loop above goes from the table to the game; this one goes back and finds groups that the
    // table lacks.
    for (const SoundGroup& group : kSoundGroups) {
        const auto found = byValue.find(static_cast<int>(group.Value));
        EXPECT_TRUE(found != byValue.end() && found->second->Name == group.Name)
            << GroupLabel(group) << " is missing from " << path;
    }
}

TEST(SoundGroupsTest, ManifestHasClipsForExactlyTheGamesGroups) {
    const fs::path path = fs::path(POLYANKA_ASSETS_DIR) / "audio" / "audio.json";
    std::ifstream in(path);
    ASSERT_TRUE(in) << "cannot open " << path;
    // The last argument turns parse exceptions off. Broken JSON then comes back as a discarded
    // value, which the next line turns into a normal test failure.
    const nlohmann::json manifest = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(manifest.is_discarded()) << path << " is not JSON";
    ASSERT_TRUE(manifest.contains("groups") && manifest["groups"].is_object()) << path << " has no groups";
    const nlohmann::json& groups = manifest["groups"];

    std::set<std::string> known;
    for (const SoundGroup& group : kSoundGroups) {
        known.insert(group.Name);
        // groups is const, and operator[] on a const json object requires the key to exist, so
        // this check must come before the lookup.
        if (!groups.contains(group.Name)) {
            ADD_FAILURE() << GroupLabel(group) << " has no entry in " << path;
            continue;
        }
        const nlohmann::json& entry = groups[group.Name];
        // The order matters: each test makes the next one valid, and a malformed entry ends as a
        // failed expectation instead of a thrown type error.
        const bool hasClips = entry.is_object() && entry.contains("clips") && entry["clips"].is_array() &&
                              !entry["clips"].empty();
        EXPECT_TRUE(hasClips) << GroupLabel(group) << " has no clips";
        if (!hasClips) continue;
        for (const nlohmann::json& clip : entry["clips"])
            EXPECT_TRUE(clip.is_string() && !clip.get<std::string>().empty()) << GroupLabel(group);
    }
    // The opposite direction: manifest entries whose name is not in the game's list.
    for (const auto& [name, entry] : groups.items())
        EXPECT_TRUE(known.count(name)) << path << " has group " << name << " that the game never plays";
}

// Scene data holds plain integers, so a number outside the list, NONE or the
// reserved 28 can reach these lookups; names come from data files too.
TEST(SoundGroupsTest, LookupsOutsideTheListStayQuiet) {
    struct ValueCase {
        int Value;
        SoundClass Class;
    };
    // Relies on the last entry holding the highest number; in an unsorted list, one more than it
    // could be another group's value.
    const int pastTheLast = static_cast<int>(std::end(kSoundGroups)[-1].Value) + 1;
    for (const ValueCase& c :
         {ValueCase{-2, SoundClass::None}, ValueCase{-1, SoundClass::None},
          ValueCase{28, SoundClass::Announcer}, ValueCase{pastTheLast, SoundClass::None}}) {
        SCOPED_TRACE(c.Value);
        EXPECT_EQ(ToString(static_cast<ESoundName>(c.Value)), "");
        EXPECT_EQ(ClassOf(static_cast<ESoundName>(c.Value)), c.Class);
    }
    // Names must match exactly: the lookup is expected not to trim blanks, ignore case or read
    // digits as a group's number.
    for (const char* name : {"", "NONE", "color", "Color ", "28"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(SoundFromName(name), std::nullopt);
    }
}
