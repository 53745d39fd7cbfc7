#pragma once
// A simulated video-ad network client: what a real network's client library is to
// the game, without a network. It loads an ad (filled or failed by a seeded draw),
// keeps it until it expires, plays it on the stand-in video screen and reports
// every event from a thread of its own, as real clients do. The game thread only
// sends requests; listeners run on the client's thread and must only set flags.
//
// Time is the game's: the owner passes the engine time with every request and
// with Tick(), so a virtual clock drives loads and expiry in tests and headless
// runs. WaitIdle() lets a test wait until the thread has handled everything sent.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace vs {

/// How a simulated network behaves.
struct AdSimulation {
    double fill_rate = 1.0;        ///< chance that a request fills, 0..1
    double load_seconds = 2.0;     ///< game seconds from a request to its answer
    double expiry_seconds = 3600;  ///< game seconds a loaded ad stays playable
    double video_seconds = 15.0;   ///< length of the stand-in video
    std::uint32_t seed = 1;        ///< seed of the fill draws
};

/// What a client reports, on its own thread.
struct AdNetworkListener {
    virtual ~AdNetworkListener() = default;
    /// A request filled: an ad is ready.
    virtual void OnAdLoaded() {}
    /// A request found no ad.
    virtual void OnAdFailedToLoad(const std::string& /*message*/) {}
    /// The loaded ad expired unplayed.
    virtual void OnAdExpiring() {}
    /// The played video ended: `completed` when it was watched to the end.
    virtual void OnAdRewarded(bool /*completed*/) {}
    /// The video's screen closed (after OnAdRewarded).
    virtual void OnAdClosed() {}
};

/// The screen a client plays its videos on (the scene's stand-in); game thread only.
struct AdVideoScreen {
    virtual ~AdVideoScreen() = default;
    /// Shows a video of `network` promising `reward` for `seconds`; `onEnd(watched)` runs
    /// once, on the game thread, when the player finishes or skips it.
    virtual void Play(const std::string& network, const std::string& reward, double seconds,
                      std::function<void(bool watched)> onEnd) = 0;
};

class SimulatedAdNetwork {
public:
    enum class AdState { Empty, Loading, Ready, Playing };

    /// Starts the client's thread.
    SimulatedAdNetwork(std::string name, AdSimulation simulation);
    /// Stops the thread; events not yet reported are dropped.
    ~SimulatedAdNetwork();
    SimulatedAdNetwork(const SimulatedAdNetwork&) = delete;
    SimulatedAdNetwork& operator=(const SimulatedAdNetwork&) = delete;

    [[nodiscard]] const std::string& name() const { return m_Name; }
    [[nodiscard]] const AdSimulation& simulation() const { return m_Simulation; }

    /// Adds a listener (called on the client's thread until removed). Removing waits
    /// for a report in progress, so a removed listener is never called again.
    void AddListener(AdNetworkListener& listener);
    void RemoveListener(AdNetworkListener& listener);

    /// Asks for an ad at engine time `now`; ignored while one loads, is ready or plays.
    void Request(double now);
    /// Lets the thread see the engine time: answers due requests, expires old ads. Wakes
    /// the thread only when an answer or an expiry is due by `now`.
    void Tick(double now);
    /// True when an ad is loaded and has not expired by `now`.
    [[nodiscard]] bool IsReady(double now) const;
    /// True while a video plays.
    [[nodiscard]] bool IsPlaying() const { return m_State.load() == AdState::Playing; }
    [[nodiscard]] AdState state() const { return m_State.load(); }
    /// Plays the ready ad on `screen` (may be null: the caller ends it with End). False,
    /// and nothing happens, when no ad is ready by `now`.
    bool Show(double now, AdVideoScreen* screen, const std::string& reward);
    /// Ends the playing video (watched to the end or skipped); the thread reports it.
    void End(bool watched);

    /// Blocks until the thread has handled every request sent so far (tests).
    void WaitIdle();

private:
    enum class Command { Request, Tick, End };
    struct Message {
        Command command;
        double now = 0.0;
        bool watched = false;
    };

    void Post(Message message);
    void Run();
    void Handle(const Message& message);
    template <typename F>
    void Report(F&& report);

    const std::string m_Name;
    const AdSimulation m_Simulation;
    std::atomic<AdState> m_State{AdState::Empty};
    std::atomic<double> m_ExpiresAt{0.0};
    // The game thread's copy of when the request being loaded is answered: the
    // thread's own m_AnswerAt, worked out from the same request time.
    double m_AnswerDueAt = 0.0;

    // Owned by the thread.
    std::mt19937 m_Random;
    double m_AnswerAt = 0.0;

    std::mutex m_QueueLock;
    std::condition_variable m_QueueChanged;
    std::deque<Message> m_Queue;
    bool m_Busy = false;
    bool m_Stop = false;

    std::mutex m_ListenerLock;
    std::vector<AdNetworkListener*> m_Listeners;

    std::thread m_Thread;
};

}  // namespace vs
