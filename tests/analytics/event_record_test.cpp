/*
 * Checks how one analytics event is filled and written as text, from its parameter list to the
 * finished JSON. An event starts with its own parameters; DefaultEventBuilder then adds the user
 * properties and the standard fields in place, and JsonEventDataSerializer writes the list in that
 * order. Tests that build an event create an engine runtime first, because the builder takes
 * settings from it. The exact-text test also freezes the wall clock, while the time, language and
 * id helpers are called directly.
 */
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "analytics/client/default_event_builder.h"
#include "analytics/client/event_data.h"
#include "analytics/client/guid_generator.h"
#include "analytics/client/json_event_data_serializer.h"
#include "analytics/client/language_helper.h"
#include "engine/core/log_capture.h"
#include "engine/core/runtime.h"
#include "engine/core/wall_clock.h"
#include "tests/analytics/analytics_test_support.h"

using Lumeno::DataPlatform::EventData;
using Lumeno::DataPlatform::Core::DefaultEventBuilder;
using Lumeno::DataPlatform::Core::GUIDGenerator;
using Lumeno::DataPlatform::Core::JsonEventDataSerializer;
using Lumeno::DataPlatform::Core::LanguageHelper;
using namespace analytics_test;

namespace {

// 2024-05-31 08:05:09.1234567 UTC
std::chrono::system_clock::time_point FixedMoment() {
    using namespace std::chrono;
    // The fraction 123456700 ns is .1234567 s, seven digits as in the expected texts. The cast
    // fits it to the clock's own tick; a tick coarser than 100 ns would lose the last digit.
    return system_clock::time_point(
        duration_cast<system_clock::duration>(seconds(1717142709) + nanoseconds(123456700)));
}

// Holds the engine's wall clock at FixedMoment for one scope. The destructor restores the system
// clock even when a failed ASSERT leaves the test early, so later tests do not inherit the frozen
// time.
class FixedClock {
  public:
    FixedClock() { engine::WallClock::StartSimulated(FixedMoment()); }
    ~FixedClock() { engine::WallClock::UseSystemClock(); }
};

TEST(EventData, DuplicateKeyKeepsItsPlaceTakesTheNewValueAndIsLogged) {
    engine::LogCapture log;
    EventData e("level_start");
    // The third call finds "a" in place, so the list stays at two entries: a=2, then b=x.
    e.AddData("a", "1").AddData("b", "x").AddData("a", "2");
    ASSERT_EQ(e.data->size(), 2u);
    EXPECT_EQ(e.data->begin()->first, "a");
    EXPECT_EQ(e.data->begin()->second, "2");
    EXPECT_EQ(log.Count("Duplicate user property: a in event: level_start"), 1);
}

TEST(EventData, CopiesShareTheirParameters) {
    EventData e("x");
    EventData copy = e;
    // Written through the copy, yet read back from the original: both refer to one parameter list.
    // Code that needs an independent event must copy the list itself.
    copy.AddData(EventData::EventIdKey, "ID");
    EXPECT_EQ(e.EventId(), "ID");
    EXPECT_EQ(EventData("y").EventId(), "");
}

TEST(EventRecord, BuiltEventSerializesToTheExactIndentedJson) {
    TempDir dir;
    engine::Runtime runtime({TestApp(dir.Path()), {}});
    FixedClock clock;
    // Stored before Build, so that the builder picks up this known value and does not make a
    // random one.
    runtime.Settings().SetString("user_pseudo_id", "PSEUDO1");
    EventData e("level_start");
    e.AddData("match_id", "Colors").AddData("quote", "a \"b\"\\ c\nd");
    EventData::DataMap user;
    user["user_id"] = "u-1";
    user["session_id"] = "S1";
    DefaultEventBuilder().Build(e, user);
    // The event id is newly generated in Build, so it is read back and spliced into the expected
    // text.
    std::string id = e.EventId();
    // The order matters as much as the values: own parameters, then user properties, then the
    // builder's fields. Values are all JSON strings, the timestamp included.
    std::string expected =
        "{\n"
        "  \"match_id\": \"Colors\",\n"
        "  \"quote\": \"a \\\"b\\\"\\\\ c\\nd\",\n"
        "  \"user_id\": \"u-1\",\n"
        "  \"session_id\": \"S1\",\n"
        "  \"event_name\": \"level_start\",\n"
        "  \"dp_event_id\": \"" +
        id +
        "\",\n"
        "  \"event_timestamp\": \"1717142709\",\n"
        "  \"event_date\": \"24-05-31\",\n"
        "  \"event_time\": \"2024-05-31T08:05:09.1234567Z\",\n"
        "  \"client_version\": \"2.3.4\",\n"
        "  \"app_version\": \"2.3.4\",\n"
        "  \"user_pseudo_id\": \"PSEUDO1\",\n"
        "  \"app_bundle_id\": \"org.polyanka.test\",\n"
        "  \"device_OS\": \"Android OS 13 / API-33\",\n"
        "  \"device_hw_model\": \"Pixel 7 Pro\",\n"
        "  \"device_langauge\": \"RU\",\n"
        "  \"platform\": \"android\"\n"
        "}";
    EXPECT_EQ(JsonEventDataSerializer().Serialize(e), expected);
}

TEST(EventRecord, CyrillicIsWrittenAsUtf8AndControlCharactersEscaped) {
    EventData e("x");
    e.AddData("name", "Полянка").AddData("ctl", std::string("\t\x01", 2));
    EXPECT_EQ(JsonEventDataSerializer().Serialize(e),
              "{\n  \"name\": \"Полянка\",\n  \"ctl\": \"\\t\\u0001\"\n}");
}

TEST(EventRecord, BuildingTwiceChangesNothing) {
    TempDir dir;
    engine::Runtime runtime({TestApp(dir.Path()), {}});
    EventData e("x");
    DefaultEventBuilder builder;
    builder.Build(e, {});
    // Copies the list itself. A copied EventData would share its parameters and follow the second
    // Build, so the comparison could never fail.
    auto before = *e.data;
    EventData::DataMap user;
    user["late"] = "1";
    // The second Build must skip the event entirely: "late" is not added, and the id and times are
    // not renewed.
    builder.Build(e, user);
    EXPECT_EQ(*e.data, before);
}

TEST(EventRecord, OwnParameterThatIsAlsoAUserPropertyTakesThePropertyValue) {
    TempDir dir;
    engine::Runtime runtime({TestApp(dir.Path()), {}});
    engine::LogCapture log;
    EventData e("inicialisacion");
    e.AddData("first_launch", "True");
    EventData::DataMap user;
    user["first_launch"] = "true";
    DefaultEventBuilder().Build(e, user);
    // The entry keeps its first place, but its text changes from "True" to the user property's
    // "true", by the same duplicate rule as AddData and with the same log line.
    EXPECT_EQ(e.data->begin()->first, "first_launch");
    EXPECT_EQ(e.data->begin()->second, "true");
    EXPECT_EQ(log.Count("Duplicate user property: first_launch in event: inicialisacion"), 1);
}

TEST(EventRecord, PseudoUserIdIsMadeOnceAndKeptAcrossRuns) {
    TempDir dir;
    std::string first;
    {
        engine::Runtime runtime({TestApp(dir.Path()), dir.Path() / "settings.json"});
        first = DefaultEventBuilder::GetPseudoUserId();
        EXPECT_EQ(DefaultEventBuilder::GetPseudoUserId(), first);
        runtime.Quit();
    }
    // A new runtime on the same settings file stands for the next launch, so the id can only match
    // if it was written to disk.
    engine::Runtime again({TestApp(dir.Path()), dir.Path() / "settings.json"});
    EXPECT_EQ(DefaultEventBuilder::GetPseudoUserId(), first);
    EventData a("a"), b("b");
    DefaultEventBuilder().Build(a, {});
    DefaultEventBuilder().Build(b, {});
    // The pseudo user id is shared by events, but the event id must differ even for events built
    // one after the other.
    EXPECT_NE(a.EventId(), b.EventId());
}

TEST(EventRecord, TimeTexts) {
    using namespace std::chrono;
    struct Case {
        system_clock::time_point t;
        const char* seconds;
        const char* date;
        const char* time;
    };
    // The last case is 1 ms before 29 February 2000. Seconds must be cut, not rounded: rounding
    // .999 up would give 951782400 and the wrong day. The fraction is padded to seven digits, so
    // .999 becomes .9990000.
    const Case cases[] = {
        {FixedMoment(), "1717142709", "24-05-31", "2024-05-31T08:05:09.1234567Z"},
        {system_clock::time_point(seconds(0)), "0", "70-01-01", "1970-01-01T00:00:00.0000000Z"},
        {system_clock::time_point(seconds(951782399) + milliseconds(999)), "951782399", "00-02-28",
         "2000-02-28T23:59:59.9990000Z"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DefaultEventBuilder::UnixSecondsText(c.t), c.seconds);
        EXPECT_EQ(DefaultEventBuilder::ShortDateText(c.t), c.date);
        EXPECT_EQ(DefaultEventBuilder::RoundTripText(c.t), c.time);
    }
}

TEST(LanguageHelper, CodesOfTheSystemLanguages) {
    using L = engine::SystemLanguage;
    // Plain Chinese has its own code, but the Simplified and Traditional variants fall back to EN,
    // just as Unknown does.
    const std::pair<L, const char*> cases[] = {
        {L::Russian, "RU"},           {L::English, "EN"},
        {L::Belarusian, "BY"},        {L::Hebrew, "IW"},
        {L::Indonesian, "IN"},        {L::SerboCroatian, "SH"},
        {L::Ukrainian, "UK"},         {L::Chinese, "ZH"},
        {L::ChineseSimplified, "EN"}, {L::ChineseTraditional, "EN"},
        {L::Unknown, "EN"},           {L::Vietnamese, "VI"},
    };
    for (auto& [language, code] : cases) EXPECT_EQ(LanguageHelper::CodeOf(language), code);
}

TEST(GUIDGenerator, ThirtyTwoUpperCaseHexDigitsAndNoRepeats) {
    std::set<std::string> seen;
    std::regex form("[0-9A-F]{32}");
    for (int i = 0; i < 1000; ++i) {
        std::string id = GUIDGenerator::Generate();
        // regex_match must cover the whole string, so hyphens, braces or lower-case letters would
        // fail.
        EXPECT_TRUE(std::regex_match(id, form)) << id;
        seen.insert(id);
    }
    // The set drops repeats, so 1000 entries mean that no two ids were equal.
    EXPECT_EQ(seen.size(), 1000u);
}

}  // namespace
