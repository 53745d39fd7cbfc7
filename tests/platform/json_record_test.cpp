// Records written and read through the field lists: order, tolerance of
// unknown and missing members, exact numbers, and malformed text as "no document".

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/json/JsonRecord.h"
#include "platform/json/RecordText.h"
#include "platform/log/Log.h"

namespace vs {
namespace {

// Records are written to JSON text and read back through the field list that each type declares.
// WriteRecord and ReadRecord cover the round trip, while Parse with ReadInto updates a record that
// already holds values. Readers keep defaults for members that are missing or of the wrong type,
// and give no record when the whole text is unusable. SameWritten and RecordText detect changes,
// and both are held to one standard: they must agree with the text WriteRecord would produce.
// Captured log lines show which failures are reported.
enum class Mood : int { Calm = 0, Busy = 2 };

struct Upgrade {
    // The defaults here double as the values a reader leaves in place when the member is absent or
    // unusable.
    int level = 1;
    float speed = 1.5f;
    VS_JSON_FIELDS(Upgrade, level, speed)
};

// Declared out of alphabetical order on purpose: writing must keep this order.
struct ShaftSave {
    int level = 1;
    double stock = 0.0;
    std::string name = "shaft";
    bool automatic = false;
    std::vector<std::int64_t> remain_times;
    Upgrade upgrade;
    std::vector<Upgrade> history;
    std::optional<int> statue;
    Mood mood = Mood::Calm;
    VS_JSON_FIELDS(ShaftSave, level, stock, name, automatic, remain_times, upgrade, history, statue, mood)
};

struct Renamed {
    bool isDefault = false;
    // Lists the field by hand because its JSON name differs from the member's: default is a C++
    // keyword and can't name a member.
    static constexpr auto JsonFields() { return std::tuple{json::Field{"default", &Renamed::isDefault}}; }
};

TEST(JsonRecordTest, WritesFieldsInDeclarationOrder) {
    ShaftSave save;
    save.level = 3;
    save.stock = 0.1;
    save.name = "Country1_shaft_3";
    save.automatic = true;
    save.remain_times = {10, 20};
    // The float 0.1f must be written as 0.1. Widened to double first, it would come out as
    // 0.10000000149011612.
    save.upgrade = {4, 0.1f};
    save.history = {{2, 0.5f}};
    save.statue = 2;
    save.mood = Mood::Busy;
    EXPECT_EQ(json::WriteRecord(save),
              R"({"level":3,"stock":0.1,"name":"Country1_shaft_3","automatic":true,)"
              R"("remain_times":[10,20],"upgrade":{"level":4,"speed":0.1},)"
              R"("history":[{"level":2,"speed":0.5}],"statue":2,"mood":2})");
    EXPECT_EQ(json::WriteRecord(Renamed{true}), R"({"default":true})");
}

TEST(JsonRecordTest, ReadsBackWhatItWrote) {
    ShaftSave save;
    save.level = 77;
    save.stock = 1.0 / 3.0;
    // The largest 64-bit integer has no exact double, so it survives only if integers are never
    // passed through floating point.
    save.remain_times = {std::numeric_limits<std::int64_t>::max(), -5};
    save.upgrade.speed = 0.3f;
    save.history = {{1, 2.25f}, {9, 1e-7f}};
    save.mood = Mood::Busy;
    const auto back = json::ReadRecord<ShaftSave>(json::WriteRecord(save));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->level, 77);
    // Exact equality is intended here and for the floats below: the written digits must be enough
    // to restore the same value.
    EXPECT_EQ(back->stock, 1.0 / 3.0);
    EXPECT_EQ(back->remain_times, save.remain_times);
    EXPECT_EQ(back->upgrade.speed, 0.3f);
    ASSERT_EQ(back->history.size(), 2u);
    EXPECT_EQ(back->history[1].speed, 1e-7f);
    EXPECT_FALSE(back->statue.has_value());
    EXPECT_EQ(back->mood, Mood::Busy);
}

TEST(JsonRecordTest, DoublesRoundTripExactly) {
    // The cases reach the edges of the type: the largest value, the smallest normal one, the
    // smallest subnormal one, and fractions with no finite binary form.
    const double cases[] = {0.1, 1e15, 1.5e20, 1.0 / 3.0, -2.5e-300,
                            std::numeric_limits<double>::max(), std::numeric_limits<double>::min(),
                            std::numeric_limits<double>::denorm_min(), 123456789.123456789};
    for (const double value : cases) {
        ShaftSave save;
        save.stock = value;
        const auto back = json::ReadRecord<ShaftSave>(json::WriteRecord(save));
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(back->stock, value) << json::WriteRecord(save);
    }
}

TEST(JsonRecordTest, IgnoresUnknownMembersAndDefaultsMissingOnes) {
    log::Capture capture;
    const auto back = json::ReadRecord<ShaftSave>(
        R"({"unknown":[1,2,{"x":1}],"stock":2.5,"upgrade":{"level":6,"colour":"red"},"extra":null})");
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->stock, 2.5);
    EXPECT_EQ(back->level, 1);
    EXPECT_EQ(back->name, "shaft");
    EXPECT_EQ(back->upgrade.level, 6);
    EXPECT_EQ(back->upgrade.speed, 1.5f);
    EXPECT_TRUE(back->remain_times.empty());
    // Unknown members are skipped silently at both levels, even when they hold nested lists,
    // objects or null, and missing ones are no cause for a warning either.
    EXPECT_TRUE(capture.Lines().empty());
}

TEST(JsonRecordTest, WrongTypesKeepTheDefaultWithAWarning) {
    struct Case {
        const char* text;
        const char* member;
    };
    // Each text has one member its field can't take. 3000000000 is a whole number but exceeds the
    // int maximum of 2147483647, and 1e300 is beyond the range of a float. A 1 is not accepted as
    // a bool, and an object is not accepted as a list.
    const Case cases[] = {
        {R"({"level":"three"})", "level"},
        {R"({"level":3.5})", "level"},
        {R"({"level":3000000000})", "level"},
        {R"({"automatic":1})", "automatic"},
        {R"({"name":5})", "name"},
        {R"({"upgrade":[1]})", "upgrade"},
        {R"({"remain_times":{"a":1}})", "remain_times"},
        {R"({"upgrade":{"speed":1e300}})", "speed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        log::Capture capture;
        const auto back = json::ReadRecord<ShaftSave>(c.text, "Country1_shaft_1");
        // One bad member does not spoil the document: the record is still returned, and the log
        // names both the member and the document.
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(back->level, 1);
        EXPECT_EQ(back->name, "shaft");
        EXPECT_FALSE(back->automatic);
        EXPECT_EQ(back->upgrade.level, 1);
        EXPECT_EQ(back->upgrade.speed, 1.5f);
        EXPECT_TRUE(capture.Contains(c.member));
        EXPECT_TRUE(capture.Contains("Country1_shaft_1"));
    }
    // A whole number written as a float is still that integer.
    EXPECT_EQ(json::ReadRecord<ShaftSave>(R"({"level":4.0})")->level, 4);
}

TEST(JsonRecordTest, MalformedTextIsNoDocumentWithALogLine) {
    // Besides broken syntax and trailing text, the list holds valid JSON whose top level is not an
    // object. A record can't be read from that, so it fails in the same way.
    for (const char* text : {"{", "{\"level\":}", "not json", "{\"level\":1} trailing", "[1,2,3]", "42",
                             "\"text\"", "null"}) {
        SCOPED_TRACE(text);
        log::Capture capture;
        EXPECT_FALSE(json::ReadRecord<ShaftSave>(text, "WORLDMAP").has_value());
        ASSERT_FALSE(capture.Lines().empty());
        EXPECT_EQ(capture.Lines().front().tag, "JSON");
        EXPECT_TRUE(capture.Contains("WORLDMAP"));
    }
}

// Blank text gives no record, just as malformed text does, but it logs nothing, so having no saved
// document is not reported as damage.
TEST(JsonRecordTest, EmptyTextIsNoDocumentWithoutComplaint) {
    log::Capture capture;
    EXPECT_FALSE(json::ReadRecord<ShaftSave>("").has_value());
    EXPECT_FALSE(json::ReadRecord<ShaftSave>("  \n").has_value());
    EXPECT_TRUE(capture.Lines().empty());
}

TEST(JsonRecordTest, NonFiniteNumbersReadAsTheDefault) {
    ShaftSave save;
    save.stock = std::numeric_limits<double>::infinity();
    const std::string text = json::WriteRecord(save);
    // JSON has no notation for infinity, so null is written in its place. Reading null leaves the
    // default, so the infinity becomes 0.0 and is not restored.
    EXPECT_NE(text.find("\"stock\":null"), std::string::npos);
    EXPECT_EQ(json::ReadRecord<ShaftSave>(text)->stock, 0.0);
}

TEST(JsonRecordTest, ReadIntoKeepsValuesTheDocumentDoesNotMention) {
    ShaftSave save;
    save.level = 9;
    save.name = "kept";
    const auto json = json::Parse(R"({"level":2})");
    ASSERT_TRUE(json.has_value());
    // Only members present in the document are assigned: level goes from 9 to 2, and name keeps
    // its value where ReadRecord would have given the default.
    EXPECT_TRUE(json::ReadInto(*json, save));
    EXPECT_EQ(save.level, 2);
    EXPECT_EQ(save.name, "kept");
}

/// A record with a value in every kind of field, and one change to each kind.
ShaftSave FilledSave() {
    ShaftSave save;
    // The lists must not be empty, since later changes write to remain_times[1] and history[0].
    save.remain_times = {10, 20};
    save.history = {{2, 0.5f}};
    save.statue = 1;
    return save;
}

struct Change {
    const char* what;
    // A plain function pointer is enough as long as the lambdas capture nothing.
    void (*change)(ShaftSave&);
};
// The table is used in two ways: each change on a fresh copy, and all of them in sequence on one
// record. A new entry must therefore alter the text in both situations. The stock, for instance,
// goes from 1e-300 to -0.0 to infinity in sequence, but starts from 0.0 each time on fresh copies.
const Change kChanges[] = {
    {"an integer", [](ShaftSave& s) { s.level = 2; }},
    {"a double", [](ShaftSave& s) { s.stock = 1e-300; }},
    {"zero to minus zero", [](ShaftSave& s) { s.stock = -0.0; }},
    {"a string", [](ShaftSave& s) { s.name = "shafts"; }},
    {"a bool", [](ShaftSave& s) { s.automatic = true; }},
    {"a list element", [](ShaftSave& s) { s.remain_times[1] = 21; }},
    {"a list length", [](ShaftSave& s) { s.remain_times.push_back(0); }},
    {"a nested record", [](ShaftSave& s) { s.upgrade.speed = 1.25f; }},
    {"a record in a list", [](ShaftSave& s) { s.history[0].level = 3; }},
    {"an optional emptied", [](ShaftSave& s) { s.statue.reset(); }},
    {"an optional's value", [](ShaftSave& s) { s.statue = 2; }},
    {"an enum", [](ShaftSave& s) { s.mood = Mood::Busy; }},
    {"a number that is not finite", [](ShaftSave& s) { s.stock = std::numeric_limits<double>::infinity(); }},
};

// A writer that skips unchanged records relies on SameWritten agreeing with the text:
// every change that alters the text must count as a change, wherever it lies.
TEST(JsonRecordTest, SameWrittenSeesEveryChangeThatAltersTheText) {
    const ShaftSave base = FilledSave();
    for (const Change& c : kChanges) {
        ShaftSave changed = base;
        c.change(changed);
        // Confirms first that the change shows in the text, otherwise the next check would prove
        // nothing. Zero to minus zero is the subtle case: == calls them equal, but their texts
        // differ.
        ASSERT_NE(json::WriteRecord(changed), json::WriteRecord(base)) << c.what;
        EXPECT_FALSE(json::SameWritten(changed, base)) << c.what;
    }
    ShaftSave copy = base;
    ShaftSave nan = base;
    EXPECT_TRUE(json::SameWritten(copy, base));
    // A NaN is unequal to itself under ==, so comparing the fields by value would report a change
    // where the text has none.
    copy.stock = nan.stock = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(json::SameWritten(copy, nan)) << "the same NaN writes the same text";
}

// The text kept field by field is WriteRecord's after every change, one after the
// other (each field printed again only when it changed), and an update that changes
// nothing says so.
TEST(JsonRecordTest, RecordTextFollowsEveryChangeWithWriteRecordsText) {
    ShaftSave save = FilledSave();
    json::RecordText<ShaftSave> text;
    EXPECT_TRUE(text.Update(save)) << "the first update writes every field";
    EXPECT_EQ(text.text(), json::WriteRecord(save));
    for (const Change& c : kChanges) {
        c.change(save);
        EXPECT_TRUE(text.Update(save)) << c.what;
        EXPECT_EQ(text.text(), json::WriteRecord(save)) << c.what;
        // A second update right after the first must return false, even with an infinity in the
        // record.
        EXPECT_FALSE(text.Update(save)) << c.what << ": nothing changed since";
    }
    json::RecordText<Renamed> renamed;
    renamed.Update(Renamed{});
    EXPECT_EQ(renamed.text(), json::WriteRecord(Renamed{})) << "the JSON names, not the members'";
}

}  // namespace
}  // namespace vs
