// The log's lines: a capture hears them whether the log is on or off, and a line
// nobody takes is never formatted (a quiet run pays nothing for its lines).

#include <gtest/gtest.h>

#include <fmt/format.h>

#include "platform/log/Log.h"

namespace {

/// A value that counts how often it is formatted.
struct Counted {
    int* formats;
};

}  // namespace

template <>
struct fmt::formatter<Counted> : fmt::formatter<int> {
    auto format(const Counted& value, fmt::format_context& context) const {
        ++*value.formats;
        return fmt::formatter<int>::format(*value.formats, context);
    }
};

namespace vs {
namespace {

/// Leaves the log switched on, as every other test expects it.
class LogSwitch : public ::testing::Test {
protected:
    void TearDown() override { log::SetEnabled(true); }
};

TEST_F(LogSwitch, LinesAreFormattedOnlyForSomeoneWhoTakesThem) {
    int formats = 0;
    log::SetEnabled(false);
    EXPECT_FALSE(log::Wanted());
    log::Info("TEST", "nobody hears {}", Counted{&formats});
    log::Warning("TEST", "nobody hears {}", Counted{&formats});
    log::Error("TEST", "nobody hears {}", Counted{&formats});
    EXPECT_EQ(formats, 0);

    {
        log::Capture capture;  // a capture listens while the log is off
        EXPECT_TRUE(log::Wanted());
        log::Warning("TEST", "heard {}", Counted{&formats});
        EXPECT_EQ(formats, 1);
        EXPECT_TRUE(capture.Contains("heard 1"));
    }
    EXPECT_FALSE(log::Wanted());  // the last capture gone, nobody listens again
    log::SetEnabled(true);
    EXPECT_TRUE(log::Wanted());
}

}  // namespace
}  // namespace vs
