// The desktop stand-ins of the outside services: what they write down.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/json/Json.h"
#include "platform/services/DesktopAnalytics.h"
#include "platform/services/EventLogFile.h"
#include "platform/time/DateTime.h"

namespace vs {
namespace {

TEST(DesktopAnalytics, EventsAreJsonLinesWithTimeEventAndParameters) {
    // The process id in the folder name keeps test runs going on at the same time out of each
    // other's file.
    const auto file =
        std::filesystem::temp_directory_path() / ("voltstack-analytics-" + std::to_string(::getpid())) / "analytics.jsonl";
    // Clears leftovers from an earlier process with the same id, because the checks below read the
    // first two lines of the file.
    std::filesystem::remove_all(file.parent_path());
    // Both services share this log, so the order of the two calls decides which line is first and
    // which second.
    auto log = std::make_shared<EventLogFile>(file);
    DesktopAnalytics analytics(log);
    DesktopSocial social(log);
    analytics.LogEvent("UNLOCK_FLOOR", {{"stage", "Country1"}, {"number", "2"}});
    social.LogPurchase(1.5f, "EUR", {{"productId", "double"}});

    // The log is still open here, so each event must have reached the file by the time its call
    // returned.
    std::ifstream in(file);
    std::string first, second;
    ASSERT_TRUE(std::getline(in, first));
    ASSERT_TRUE(std::getline(in, second));
    const auto a = json::Parse(first);
    const auto b = json::Parse(second);
    ASSERT_TRUE(a && b);
    EXPECT_EQ((*a)["event"], "UNLOCK_FLOOR");
    EXPECT_EQ((*a)["service"], "analytics");
    EXPECT_EQ((*a)["parameters"]["number"], "2");
    EXPECT_TRUE(DateTime::Parse((*a)["timestamp"].get<std::string>()).has_value());
    EXPECT_EQ((*b)["service"], "social");
    EXPECT_EQ((*b)["currency"], "EUR");
    // 1.5 has an exact binary form, so widening the float to double adds no rounding error.
    EXPECT_DOUBLE_EQ((*b)["amount"].get<double>(), 1.5);
    std::filesystem::remove_all(file.parent_path());
}

}  // namespace
}  // namespace vs
