// The union of row ranges the world painter hides sprites behind.

#include <gtest/gtest.h>

#include "platform/window/CoveredRows.h"

namespace vs {
namespace {

TEST(CoveredRows, RangesAddedInAnyOrderMergeOnlyWhereTheyMeet) {
    CoveredRows rows;
    rows.Add(100, 150);
    rows.Add(0, 50);
    rows.Add(50, 60);    // touches [0, 50)
    rows.Add(140, 200);  // overlaps [100, 150)
    rows.Add(300, 300);  // empty: adds nothing
    struct Case {
        int from, to;
        bool covered;
    };
    const Case cases[] = {
        {0, 60, true},     {10, 20, true},   {0, 61, false},  {59, 100, false}, {60, 100, false},
        {100, 200, true},  {99, 120, false}, {150, 201, false}, {199, 200, true}, {300, 301, false},
        {500, 500, true},  // an empty range is covered
    };
    for (const Case& c : cases) EXPECT_EQ(rows.Covers(c.from, c.to), c.covered) << c.from << ".." << c.to;

    rows.Add(60, 100);  // closes the gap: one range from 0 to 200
    EXPECT_TRUE(rows.Covers(0, 200));
    rows.Clear();
    EXPECT_FALSE(rows.Covers(0, 1));
}

}  // namespace
}  // namespace vs
