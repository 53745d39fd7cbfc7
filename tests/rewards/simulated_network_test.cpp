// The simulated video network on its own: seeded fills, load time and expiry by
// the game time it is told, and every event reported from its own thread.

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "rewards/ads/SimulatedAdNetwork.h"

namespace vs {
namespace {

/// Records each event with the thread it came from.
struct EventLog final : AdNetworkListener {
    void OnAdLoaded() override { Note("loaded"); }
    void OnAdFailedToLoad(const std::string&) override { Note("failed"); }
    void OnAdExpiring() override { Note("expired"); }
    // One callback carries both endings; the flag tells a video watched to the end from a skipped
    // one.
    void OnAdRewarded(bool completed) override { Note(completed ? "rewarded" : "skipped"); }
    void OnAdClosed() override { Note("closed"); }
    // Runs on the network's thread while the test may be reading, hence the lock around both
    // lists. They grow together, so entry i of one belongs to entry i of the other.
    void Note(const char* what) {
        std::lock_guard lock(mutex);
        events.emplace_back(what);
        threads.push_back(std::this_thread::get_id());
    }
    // Returns a copy made under the lock, so the caller can compare it while further events
    // arrive.
    std::vector<std::string> Events() {
        std::lock_guard lock(mutex);
        return events;
    }
    std::mutex mutex;
    std::vector<std::string> events;
    std::vector<std::thread::id> threads;
};

/// The fill (true) or failure of `count` requests in a row.
std::vector<bool> Fills(std::uint32_t seed, int count) {
    SimulatedAdNetwork network("Test", {.fill_rate = 0.5, .load_seconds = 0.0, .seed = seed});
    EventLog log;
    network.AddListener(log);
    std::vector<bool> fills;
    for (int i = 0; i < count; ++i) {
        // The loop index doubles as the game time in seconds, so each request is made one second
        // after the last.
        network.Request(i);
        network.WaitIdle();
        fills.push_back(network.IsReady(i));
        // A filled ad is played and ended at once, so the network is free again for the next
        // request.
        if (fills.back()) {
            network.Show(i, nullptr, "");
            network.End(true);
            network.WaitIdle();
        }
    }
    // The log was declared after the network and is destroyed first, so it must be taken off
    // before the function returns.
    network.RemoveListener(log);
    return fills;
}

TEST(SimulatedAdNetwork, TheSameSeedFillsTheSameRequestsAndAnotherSeedOthers) {
    const std::vector<bool> first = Fills(42, 40);
    EXPECT_EQ(first, Fills(42, 40));
    EXPECT_NE(first, Fills(43, 40));
    const auto filled = std::count(first.begin(), first.end(), true);
    // At a fill rate of 0.5 about 20 of 40 are expected. The wide bounds only make sure that both
    // fills and failures occur.
    EXPECT_GT(filled, 5);
    EXPECT_LT(filled, 35);
}

TEST(SimulatedAdNetwork, AnAdLoadsAfterItsLoadTimeAndExpiresUnplayed) {
    SimulatedAdNetwork network("Test", {.fill_rate = 1.0, .load_seconds = 2.0, .expiry_seconds = 10.0});
    EventLog log;
    network.AddListener(log);
    // Requested at 100 with 2 seconds to load, the ad is ready at 102 and, with 10 seconds to
    // live, gone at 112. The tick at 101.9 must do nothing yet.
    network.Request(100.0);
    network.Tick(101.9);
    network.WaitIdle();
    EXPECT_FALSE(network.IsReady(101.9));
    EXPECT_TRUE(log.Events().empty());
    network.Tick(102.0);
    network.WaitIdle();
    EXPECT_TRUE(network.IsReady(102.0));
    // Readiness is worked out from the time passed in. No tick has reached 112 yet, so the
    // "expired" event follows only after the next one.
    EXPECT_FALSE(network.IsReady(112.0)) << "an expired ad is not ready even before the thread hears of it";
    network.Tick(112.0);
    network.WaitIdle();
    EXPECT_EQ(log.Events(), (std::vector<std::string>{"loaded", "expired"}));
    EXPECT_EQ(network.state(), SimulatedAdNetwork::AdState::Empty);
    network.RemoveListener(log);
}

TEST(SimulatedAdNetwork, EveryEventComesFromTheNetworksOwnThread) {
    SimulatedAdNetwork network("Test", {.fill_rate = 1.0, .load_seconds = 0.0});
    EventLog log;
    network.AddListener(log);
    network.Request(0.0);
    network.WaitIdle();
    ASSERT_TRUE(network.Show(0.0, nullptr, "reward"));
    EXPECT_FALSE(network.Show(0.0, nullptr, "reward")) << "one video at a time";
    network.End(false);
    network.WaitIdle();
    // A skipped video still reports its closing, and in this order: the outcome first, then the
    // end.
    EXPECT_EQ(log.Events(), (std::vector<std::string>{"loaded", "skipped", "closed"}));
    for (const std::thread::id& id : log.threads) EXPECT_NE(id, std::this_thread::get_id());
    network.RemoveListener(log);
}

}  // namespace
}  // namespace vs
