// The typed encodings on top of the store: what is stored under which key, and
// that every value read back is exactly the value written.

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "core/prefs/Key.h"
#include "core/prefs/PrefsExt.h"
#include "platform/log/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "support/TestRun.h"

namespace vs {
namespace {

/// Each test starts from an empty store in memory (a run of its own).
class PrefsExtTest : public ::testing::Test, public test::TestRun {};

// A number and the exact text the store must hold for it.
struct DoubleCase {
    double value;
    const char* text;  // the stored form
};

TEST_F(PrefsExtTest, DoublesAreStoredAsShortestRoundTripText) {
    // The expected texts have up to 15 significant digits where those read back as the same
    // number, and 17 otherwise, as for one third. The exponent form starts at 1E+15 for large
    // values, yet 1234567890123456.8, which needs its 17 digits, stays plain. Small values switch
    // between 0.0001 and 1E-05, and an exponent has at least two digits.
    const DoubleCase cases[] = {
        {0.0, "0"},
        {-0.0, "-0"},
        {1.0, "1"},
        {0.1, "0.1"},
        {-0.1, "-0.1"},
        {2.5, "2.5"},
        {123456.789, "123456.789"},
        {1e14, "100000000000000"},
        {1e15, "1E+15"},
        {-1e15, "-1E+15"},
        {1.5e20, "1.5E+20"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {1.0 / 3.0, "0.33333333333333331"},
        {2.0 / 3.0, "0.66666666666666663"},
        {1234567890123456.7, "1234567890123456.8"},
        {std::numeric_limits<double>::max(), "1.7976931348623157E+308"},
        {-std::numeric_limits<double>::max(), "-1.7976931348623157E+308"},
        {std::numeric_limits<double>::min(), "2.2250738585072014E-308"},
        {std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        PrefsExt::SetDouble(Key::CASH, c.value);
        EXPECT_EQ(PlayerPrefs::GetString(Key::CASH), c.text);
        // The standby 99 is not a value of the table, so a failed read cannot pass for a good one.
        const double back = PrefsExt::GetDouble(Key::CASH, 99.0);
        EXPECT_EQ(back, c.value);
        // 0.0 and -0.0 compare equal, so only the sign bit tells whether the minus survived.
        EXPECT_EQ(std::signbit(back), std::signbit(c.value));
    }
}

TEST_F(PrefsExtTest, DoubleTextRoundTripsAcrossMagnitudes) {
    // Every written text must parse back to the identical bits, whatever the digits.
    double value = std::numeric_limits<double>::denorm_min();
    int checked = 0;
    // Starts at the smallest positive double and about doubles it on each pass, so the loop
    // crosses the whole range and ends once the value overflows to infinity.
    while (std::isfinite(value)) {
        // Four values per pass: the number, its negative, one with less regular digits, and its
        // neighbour towards zero. On the last pass value * 3.0 overflows before the division, so
        // infinity goes through the same round trip.
        for (const double v : {value, -value, value * 3.0 / 7.0, std::nextafter(value, 0.0)}) {
            const std::string text = PrefsExt::DoubleToText(v);
            const auto back = PrefsExt::TextToDouble(text);
            ASSERT_TRUE(back.has_value()) << text;
            ASSERT_EQ(*back, v) << text;
            // A sign, 17 digits, a point and an exponent such as E-308 make 24 characters, so the
            // limit leaves one to spare.
            ASSERT_LE(text.size(), 25u) << text;
            ++checked;
        }
        // Near the bottom of the subnormals a factor alone would not move the value.
        value = std::max(value * 1.37, std::nextafter(value, 1.0) * 2.0);
    }
    // Guards the loop itself: if it ended early, the checks inside would pass without having
    // covered the range.
    EXPECT_GT(checked, 1000);
}

TEST_F(PrefsExtTest, NaNIsKeptAsNaN) {
    PrefsExt::SetDouble(Key::CASH, std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(PlayerPrefs::GetString(Key::CASH), "NaN");
    // NaN is unequal even to itself, so the result is tested with isnan. A failed read would give
    // the default standby 0 and be noticed.
    EXPECT_TRUE(std::isnan(PrefsExt::GetDouble(Key::CASH)));
}

TEST_F(PrefsExtTest, DoubleFallsBackToStandby) {
    EXPECT_EQ(PrefsExt::GetDouble(Key::CASH), 0.0);
    EXPECT_EQ(PrefsExt::GetDouble(Key::CASH, 5.0), 5.0);
    // The whole text must be a decimal number: 1.5x is not read as 1.5, a comma is no decimal
    // point and hexadecimal is refused. 1e999 is well formed but too large, and gives the standby,
    // not infinity.
    for (const char* text : {"", "abc", "1.5x", "1,5", "--1", "1e", "0x10", "1e999"}) {
        SCOPED_TRACE(text);
        PlayerPrefs::SetString(Key::CASH, text);
        EXPECT_EQ(PrefsExt::GetDouble(Key::CASH, 5.0), 5.0);
    }
    // A value stored under another kind is no text at all.
    PlayerPrefs::SetInt(Key::CASH, 3);
    EXPECT_EQ(PrefsExt::GetDouble(Key::CASH, 5.0), 5.0);
}

TEST_F(PrefsExtTest, UnreadableStoredAmountIsLoggedByKeyOnce) {
    // The text holds the letter O in place of a zero, so it is no number. The key is used by no
    // other test here, which matters because a key is reported only once.
    PlayerPrefs::SetString("Country3.damaged_cash", "12O45");
    log::Capture capture;
    EXPECT_EQ(PrefsExt::GetDouble("Country3.damaged_cash", 0.0), 0.0);
    EXPECT_EQ(PrefsExt::GetDouble("Country3.damaged_cash", 0.0), 0.0);
    int lines = 0;
    // Counts only the lines that name the key, so unrelated log output does not disturb the
    // result.
    for (const auto& line : capture.Lines()) lines += line.message.find("Country3.damaged_cash") != std::string::npos ? 1 : 0;
    EXPECT_EQ(lines, 1) << "named once, not on every read";
}

TEST_F(PrefsExtTest, DecimalsTooLargeForADoubleAreToldFromOtherTexts) {
    // The value decides, not the exponent alone: 1234e306 is 1.234e309 and 0.01e311 is 1e309, both
    // above the largest double of about 1.8e308. Numbers too small for a double are not too large,
    // and the word Infinity is no decimal.
    const std::pair<const char*, bool> cases[] = {
        {"1e309", true},     {"-1e309", true}, {" +2.5E+400 ", true}, {"1234e306", true},
        {"0.01e311", true},  {"1e308", false}, {"1e-400", false},     {"0.0001e-320", false},
        {"Infinity", false}, {"abc", false},   {"", false},           {"1e309x", false},
    };
    for (const auto& [text, tooLarge] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(PrefsExt::IsDecimalTooLarge(text), tooLarge);
    }
}

TEST_F(PrefsExtTest, DoubleReadsPlainDecimalsWrittenElsewhere) {
    // Reading is more lenient than writing: surrounding spaces, a leading plus and a small e are
    // accepted, though SetDouble writes 1E+15 and never 1e15.
    const std::pair<const char*, double> cases[] = {
        {"42", 42.0}, {"1e15", 1e15}, {"1.5e+20", 1.5e20}, {" 7.25 ", 7.25}, {"+3", 3.0}, {"-2E-05", -2e-5},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        PlayerPrefs::SetString(Key::CASH, text);
        EXPECT_EQ(PrefsExt::GetDouble(Key::CASH, 5.0), expected);
    }
}

TEST_F(PrefsExtTest, BoolIsTrueOnlyForAStoredOne) {
    PrefsExt::SetBool(Key::INITIALIZED, true);
    EXPECT_EQ(PlayerPrefs::GetInt(Key::INITIALIZED), 1);
    EXPECT_TRUE(PrefsExt::GetBool(Key::INITIALIZED));
    PrefsExt::SetBool(Key::INITIALIZED, false);
    // False is stored as 0 rather than by removing the key, so HasKey still tells a stored false
    // from a value that was never set.
    EXPECT_EQ(PlayerPrefs::GetInt(Key::INITIALIZED), 0);
    EXPECT_TRUE(PrefsExt::HasKey(Key::INITIALIZED));

    for (const int stored : {0, 2, -1, 100}) {
        PlayerPrefs::SetInt(Key::INITIALIZED, stored);
        EXPECT_FALSE(PrefsExt::GetBool(Key::INITIALIZED)) << stored;
    }
    // The kind counts as well as the content: the text 1 is not the number 1.
    PlayerPrefs::SetString(Key::INITIALIZED, "1");
    EXPECT_FALSE(PrefsExt::GetBool(Key::INITIALIZED));
    PrefsExt::DeleteKey(Key::INITIALIZED);
    EXPECT_FALSE(PrefsExt::GetBool(Key::INITIALIZED));
}

TEST_F(PrefsExtTest, DatesUseTheStoredFormAndEmptyMeansNone) {
    const DateTime when = DateTime::FromCivil(2024, 3, 7, 18, 5, 9);
    PrefsExt::SetDate(Key::QUITTIME, when);
    // The stored form has the month first, a 24-hour clock and leading zeros: 7 March is 03/07.
    EXPECT_EQ(PlayerPrefs::GetString(Key::QUITTIME), "03/07/2024 18:05:09");
    EXPECT_EQ(PrefsExt::GetDate(Key::QUITTIME), when);

    EXPECT_FALSE(PrefsExt::GetDate(Key::REWARDDATE).has_value());  // absent
    PrefsExt::SetString(Key::REWARDDATE, "");
    EXPECT_FALSE(PrefsExt::GetDate(Key::REWARDDATE).has_value());
    // Text that is not a date gives no date, just like an absent key.
    PrefsExt::SetString(Key::REWARDDATE, "yesterday");
    EXPECT_FALSE(PrefsExt::GetDate(Key::REWARDDATE).has_value());
}

TEST_F(PrefsExtTest, WrapperPutsThePrefixInFrontWithoutSeparator) {
    const PrefsWrapper stage = PrefsExt::For("Country1");
    stage.SetInt(Key::SHAFTNUM, 4);
    // The dot in the full name belongs to the key, not to the wrapper. SHAFTNUM begins with one
    // and becomes Country1.shaft_num, while QUITTIME has none and becomes Country1quit_time.
    // Adding a separator would change the names under which values are stored.
    EXPECT_EQ(PlayerPrefs::GetInt("Country1.shaft_num"), 4);
    EXPECT_EQ(stage.GetInt(Key::SHAFTNUM), 4);
    // Reading without the prefix finds nothing, so the stage's value does not leak into the global
    // key.
    EXPECT_EQ(PrefsExt::GetInt(Key::SHAFTNUM), 0);
    EXPECT_FALSE(PrefsExt::HasKey(Key::SHAFTNUM));

    stage.SetString(Key::QUITTIME, "03/07/2024 18:05:09");
    EXPECT_EQ(PlayerPrefs::GetString("Country1quit_time"), "03/07/2024 18:05:09");
    EXPECT_EQ(stage.GetDate(Key::QUITTIME), DateTime::FromCivil(2024, 3, 7, 18, 5, 9));
    EXPECT_FALSE(PrefsExt::GetDate(Key::QUITTIME).has_value());

    // Another stage's keys are untouched.
    EXPECT_EQ(PrefsExt::For("Country2").GetInt(Key::SHAFTNUM), 0);
}

TEST_F(PrefsExtTest, WrapperAppliesEveryEncoding) {
    const PrefsWrapper stage = PrefsExt::For("City3");
    stage.SetBool(Key::GUIDEDONE, true);
    stage.SetDouble(Key::IDLECASH, 1.5e20);
    stage.SetFloat(".speed", 0.25f);
    // Reads past the wrapper to check the full key and the stored form; the wrapper's own getters
    // below could agree with a wrong setter.
    EXPECT_EQ(PlayerPrefs::GetInt("City3.finish_guide"), 1);
    EXPECT_EQ(PlayerPrefs::GetString("City3.idle_cash"), "1.5E+20");
    EXPECT_TRUE(stage.GetBool(Key::GUIDEDONE));
    EXPECT_EQ(stage.GetDouble(Key::IDLECASH), 1.5e20);
    // This key was never written, so the wrapper has to hand the standby through.
    EXPECT_EQ(stage.GetDouble(Key::SAVED_IDLECASH, 5.0), 5.0);
    EXPECT_EQ(stage.GetFloat(".speed"), 0.25f);

    // Deleting through the wrapper removes the one prefixed key and leaves the stage's others.
    stage.DeleteKey(Key::IDLECASH);
    EXPECT_FALSE(PrefsExt::HasKey("City3.idle_cash"));
    EXPECT_TRUE(PrefsExt::HasKey("City3.finish_guide"));
}

TEST_F(PrefsExtTest, StatueStateKeyIsDistinctFromTheStatueInUse) {
    const PrefsWrapper stage = PrefsExt::For("Country1");
    const std::string statue2 = std::string(Key::STATUE) + "2";
    EXPECT_EQ(stage.KeyFor(statue2), "Country1.statue2");
    // The two keys differ only by the number at the end. Different values, 2 and 1, would show if
    // one write landed on the other.
    stage.SetInt(Key::STATUE, 2);
    stage.SetInt(statue2, 1);
    EXPECT_EQ(PlayerPrefs::GetInt("Country1.statue"), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("Country1.statue2"), 1);
}

TEST_F(PrefsExtTest, DeleteAllRemovesEveryKey) {
    PrefsExt::SetString(Key::LOCALE, "ja");
    PrefsExt::SetBool(Key::NOSOUND, true);
    PrefsExt::For("Future5").SetInt(Key::LOCK, 1);
    PrefsExt::SetString("SKILLS", "{}");
    PrefsExt::DeleteAll();
    // The names are written out in full, so the check covers global keys, a key with a stage
    // prefix and one without a constant.
    for (const char* key : {"locale", ".mute_audio", "Future5.lock", "SKILLS"}) {
        EXPECT_FALSE(PrefsExt::HasKey(key)) << key;
    }
}

TEST(KeyTest, ConstantsAreTheStoredLiterals) {
    // The literals are repeated here on purpose: a changed constant would no longer find the
    // values already stored under the old name. The leading dot is part of a key, as the prefix is
    // put in front without a separator.
    const std::pair<std::string_view, const char*> cases[] = {
        {Key::VERSION, "version"},
        {Key::QUITTIME, "quit_time"},
        {Key::COLLECT_X2_TIMES, "collectx2_times"},
        {Key::MAX_GLOBAL_SHAFTID, "max_global_shaftId"},
        {Key::CASH, ".cash"},
        {Key::SUPERCASH, ".supercash"},
        {Key::MICENUM, ".mice_number"},
        {Key::NONOTIFY, ".disable_notification"},
        {Key::SHOW_BOOSTBTNS, ".show_boost_buttons"},
        {Key::SAVED_IDLECASH, ".saved_idlecash"},
    };
    for (const auto& [constant, literal] : cases) {
        EXPECT_EQ(constant, literal);
    }
}

}  // namespace
}  // namespace vs
