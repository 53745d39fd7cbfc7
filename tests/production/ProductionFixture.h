#pragma once
// A stage-0 context inside a test's run (an empty in-memory store) for the
// production model tests.

#include <gtest/gtest.h>

#include "core/prefs/PrefsExt.h"
#include "production/model/ProductionContext.h"
#include "support/TestRun.h"

namespace vs::test {

/// Counts the reward payments so that a test can see one payment per boost.
struct RecordingContext : DefaultProductionContext {
    int rewardPayments = 0;
    void RewardOnBoost(int amount) override {
        ++rewardPayments;
        DefaultProductionContext::RewardOnBoost(amount);
    }
};

class ProductionTest : public ::testing::Test, public TestRun {
protected:
    RecordingContext context;
    ScopedProductionContext scope{context};
};

}  // namespace vs::test
