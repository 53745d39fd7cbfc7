#pragma once
// A stage-0 context with an empty in-memory store for the production model tests.

#include <gtest/gtest.h>

#include "core/prefs/PrefsExt.h"
#include "production/model/ProductionContext.h"

namespace vs::test {

/// Counts the reward payments so that a test can see one payment per boost.
struct RecordingContext : DefaultProductionContext {
    int rewardPayments = 0;
    void RewardOnBoost(int amount) override {
        ++rewardPayments;
        DefaultProductionContext::RewardOnBoost(amount);
    }
};

class ProductionTest : public ::testing::Test {
protected:
    void SetUp() override { PrefsExt::DeleteAll(); }
    void TearDown() override { PrefsExt::DeleteAll(); }

    RecordingContext context;
    ScopedProductionContext scope{context};
};

}  // namespace vs::test
