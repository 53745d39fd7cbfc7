#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "core/util/CashUtil.h"
#include "core/util/ColorUtil.h"
#include "core/util/ThisPlatform.h"
#include "core/util/Util.h"

namespace vs {
namespace {

struct CashCase {
    double cash;
    const char* text;
};

class CashNotation : public ::testing::TestWithParam<CashCase> {};

TEST_P(CashNotation, ShowsTheAmountInCompactForm) {
    EXPECT_EQ(CashUtil::CashToString(GetParam().cash), GetParam().text) << GetParam().cash;
}

INSTANTIATE_TEST_SUITE_P(
    Amounts, CashNotation,
    ::testing::Values(
        CashCase{0, "0"}, CashCase{-0.0, "0"}, CashCase{5, "5"}, CashCase{5.5, "5.50"},
        CashCase{0.25, "0.25"}, CashCase{999, "999"}, CashCase{999.5, "999.50"},
        // Below a thousand, whole values lose their decimals, others keep both.
        CashCase{7, "7"}, CashCase{1000, "1K"}, CashCase{1500, "1.50K"},
        CashCase{1234567, "1.23M"},
        // Rounding comes after the division: 999.999K shows as 1000K, not 1M.
        CashCase{999999, "1000K"}, CashCase{1e9, "1B"}, CashCase{1e12, "1T"},
        CashCase{1e15, "1aa"}, CashCase{2.5e18, "2.50ab"}, CashCase{1e144, "1br"},
        CashCase{1e150, "1bt"}, CashCase{1e153, "1bu"},
        // The largest double is 1000^102 x 179.77; the suffix stays in the table.
        CashCase{std::numeric_limits<double>::max(), "179.77dt"},
        // Negative amounts are never divided.
        CashCase{-5000, "-5000"}, CashCase{-1234.5, "-1234.50"},
        // Halfway cases round away from zero.
        CashCase{1125, "1.13K"}, CashCase{0.125, "0.13"}, CashCase{-0.375, "-0.38"},
        // A tiny amount that rounds to zero reads as zero, without a minus sign.
        CashCase{0.001, "0"}, CashCase{-0.001, "0"},
        CashCase{std::numeric_limits<double>::infinity(), "(O_o)??"},
        CashCase{-std::numeric_limits<double>::infinity(), "(O_o)??"},
        CashCase{std::numeric_limits<double>::quiet_NaN(), "NaN"}));

// Negative amounts are never divided, so the largest one is written digit by digit.
TEST(CashNotationLimit, TheMostNegativeAmountIsWrittenInFull) {
    const std::string text = CashUtil::CashToString(-std::numeric_limits<double>::max());
    ASSERT_EQ(text.size(), 310u) << text;
    EXPECT_EQ(text.substr(0, 8), "-1797693");
    EXPECT_EQ(text.find('.'), std::string::npos) << "whole: no decimals";
}

TEST(CashUnits, CountLikeTwoLetterNumbersInBase26) {
    ASSERT_EQ(CashUtil::UNITS.size(), 109u);
    EXPECT_EQ(CashUtil::UNITS[0], "");
    EXPECT_EQ(CashUtil::UNITS[1], "K");
    EXPECT_EQ(CashUtil::UNITS[4], "T");
    EXPECT_EQ(CashUtil::UNITS[5], "aa");
    EXPECT_EQ(CashUtil::UNITS[30], "az");
    EXPECT_EQ(CashUtil::UNITS[31], "ba");
    EXPECT_EQ(CashUtil::UNITS[57], "ca");
    EXPECT_EQ(CashUtil::UNITS[83], "da");
    EXPECT_EQ(CashUtil::UNITS[108], "dz");
    for (std::size_t i = 6; i < CashUtil::UNITS.size(); ++i) {
        EXPECT_LT(CashUtil::UNITS[i - 1], CashUtil::UNITS[i]) << "suffixes must be distinct and ordered at " << i;
    }
}

TEST(CashNotationLimit, AmountsBeyondTheLastSuffixKeepIt) {
    // 1000^109 is beyond any double, so build the case from below: an amount at the
    // last suffix keeps dividing no further.
    const double atLast = std::pow(1000.0, 102) * 5;
    EXPECT_EQ(CashUtil::CashToString(atLast), "5dt");
}

TEST(Clamp, TestsMinFirstThenMax) {
    using Util::Math::Clamp;
    EXPECT_EQ(Clamp(5, 0, 3), 3);
    EXPECT_EQ(Clamp(-1, 0, 3), 0);
    EXPECT_EQ(Clamp(2, 0, 3), 2);
    EXPECT_EQ(Clamp(0, 0, 3), 0);
    EXPECT_EQ(Clamp(3, 0, 3), 3);
    // With min above max: below min gives min, otherwise above max gives max.
    EXPECT_EQ(Clamp(1, 5, 2), 5);
    EXPECT_EQ(Clamp(7, 5, 2), 2);
}

TEST(ColorUtil, PriceWarningRed) {
    EXPECT_NEAR(ColorUtil::red.r, 0.933f, 0.001f);
    EXPECT_NEAR(ColorUtil::red.g, 0.306f, 0.001f);
    EXPECT_NEAR(ColorUtil::red.b, 0.247f, 0.001f);
    EXPECT_EQ(ColorUtil::red.a, 1.0f);
}

struct ScreenCase {
    int width;
    int height;
    bool pad;
};

class IsPad : public ::testing::TestWithParam<ScreenCase> {
protected:
    void TearDown() override { ThisPlatform::SetScreenSize(1080, 1920); }
};

TEST_P(IsPad, ComparesShortSideOverLongSide) {
    ThisPlatform::SetScreenSize(GetParam().width, GetParam().height);
    EXPECT_EQ(ThisPlatform::IsPad(), GetParam().pad) << GetParam().width << "x" << GetParam().height;
}

INSTANTIATE_TEST_SUITE_P(Screens, IsPad,
                         ::testing::Values(ScreenCase{1024, 768, true}, ScreenCase{768, 1024, true},
                                           ScreenCase{1280, 960, true}, ScreenCase{1920, 1080, false},
                                           ScreenCase{1080, 1920, false}, ScreenCase{1000, 749, true},
                                           ScreenCase{1000, 748, false}, ScreenCase{0, 0, false}));

TEST(IsPadDefault, TallPhoneScreenIsNoPad) {
    EXPECT_EQ(ThisPlatform::ScreenWidth(), 1080);
    EXPECT_EQ(ThisPlatform::ScreenHeight(), 1920);
    EXPECT_FALSE(ThisPlatform::IsPad());
}

}  // namespace
}  // namespace vs
