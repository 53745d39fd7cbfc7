/*
 * Checks the arithmetic that numbers shafts in one run across the lands, at the edges where the
 * limit per land changes from 15 to 20 and from 20 to 25.
 */
#include <gtest/gtest.h>

#include "core/stage/StageNumbering.h"

namespace vs {
namespace {

TEST(StageNumbering, GlobalShaftIdsRunAcrossTheLands) {
    using StageNumbering::GetGlobalShaftID;
    EXPECT_EQ(GetGlobalShaftID(0, 1), 1);
    EXPECT_EQ(GetGlobalShaftID(0, 15), 15);
    EXPECT_EQ(GetGlobalShaftID(1, 1), 16);
    EXPECT_EQ(GetGlobalShaftID(4, 15), 75);
    EXPECT_EQ(GetGlobalShaftID(5, 1), 76);
    // Five lands of 15 and four of 20 come before: 75 + 80 + 20 = 175.
    EXPECT_EQ(GetGlobalShaftID(9, 20), 175);
    EXPECT_EQ(GetGlobalShaftID(10, 1), 176);
    EXPECT_EQ(GetGlobalShaftID(14, 25), 300);
}

TEST(StageNumbering, ShaftLimitsByLand) {
    using StageNumbering::GetMaxShaftNumberForStage;
    EXPECT_EQ(GetMaxShaftNumberForStage(0), 15);
    EXPECT_EQ(GetMaxShaftNumberForStage(4), 15);
    EXPECT_EQ(GetMaxShaftNumberForStage(5), 20);
    EXPECT_EQ(GetMaxShaftNumberForStage(9), 20);
    EXPECT_EQ(GetMaxShaftNumberForStage(10), 25);
    EXPECT_EQ(GetMaxShaftNumberForStage(14), 25);
}

// Only divisibility by the stage's limit counts, so 30 passes on stage 3 although its limit is 15.
TEST(StageNumbering, MaxShaftIdIsAMultipleOfTheLimit) {
    EXPECT_TRUE(StageNumbering::IsMaxShaftID(3, 15));
    EXPECT_TRUE(StageNumbering::IsMaxShaftID(3, 30));
    EXPECT_FALSE(StageNumbering::IsMaxShaftID(7, 15));
    EXPECT_TRUE(StageNumbering::IsMaxShaftID(7, 20));
}

}  // namespace
}  // namespace vs
