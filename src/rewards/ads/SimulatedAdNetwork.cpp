/*
 * Runs a simulated ad client as a state machine shared by two threads. On the game thread, Request
 * moves Empty to Loading and Show moves Ready to Playing; the other changes happen in Handle on
 * the worker thread, which takes messages from the queue that Post fills. m_State and m_ExpiresAt
 * are atomic because both threads use them. A load is answered only when a message with a late
 * enough time arrives, so the owner has to keep calling Tick.
 */
#include "rewards/ads/SimulatedAdNetwork.h"

#include <algorithm>
#include <utility>

namespace vs {

SimulatedAdNetwork::SimulatedAdNetwork(std::string name, AdSimulation simulation)
    : m_Name(std::move(name)), m_Simulation(simulation), m_Random(simulation.seed) {
    m_Thread = std::thread([this] { Run(); });
}

SimulatedAdNetwork::~SimulatedAdNetwork() {
    {
        std::lock_guard lock(m_QueueLock);
        m_Stop = true;
    }
    m_QueueChanged.notify_all();
    m_Thread.join();
}

void SimulatedAdNetwork::AddListener(AdNetworkListener& listener) {
    std::lock_guard lock(m_ListenerLock);
    m_Listeners.push_back(&listener);
}

void SimulatedAdNetwork::RemoveListener(AdNetworkListener& listener) {
    std::lock_guard lock(m_ListenerLock);
    std::erase(m_Listeners, &listener);
}

void SimulatedAdNetwork::Request(double now) {
    AdState expected = AdState::Empty;
    // Only a request that finds Empty gets through. With load_seconds 2, a request at 10 is due at
    // 12: Tick(11.9) posts nothing, Tick(12) does.
    if (m_State.compare_exchange_strong(expected, AdState::Loading)) {
        m_AnswerDueAt = now + m_Simulation.load_seconds;
        Post({Command::Request, now});
    }
}

void SimulatedAdNetwork::Tick(double now) {
    // Only a tick that finds something due is sent: waking the thread every frame for
    // nothing cost more wall time than the rest of a headless frame.
    const AdState state = m_State.load();
    // Several ticks can be queued before the first is handled; Handle checks state and times
    // again, so one request is not drawn twice.
    const bool due = (state == AdState::Loading && now >= m_AnswerDueAt) ||
                     (state == AdState::Ready && now >= m_ExpiresAt.load());
    if (due) {
        Post({Command::Tick, now});
    }
}

bool SimulatedAdNetwork::IsReady(double now) const {
    return m_State.load() == AdState::Ready && now < m_ExpiresAt.load();
}

bool SimulatedAdNetwork::Show(double now, AdVideoScreen* screen, const std::string& reward) {
    if (!IsReady(now)) {
        return false;
    }
    AdState expected = AdState::Ready;
    if (!m_State.compare_exchange_strong(expected, AdState::Playing)) {
        return false;
    }
    if (screen) {
        screen->Play(m_Name, reward, m_Simulation.video_seconds, [this](bool watched) { End(watched); });
    }
    return true;
}

void SimulatedAdNetwork::End(bool watched) {
    if (m_State.load() == AdState::Playing) {
        Post({Command::End, 0.0, watched});
    }
}

void SimulatedAdNetwork::WaitIdle() {
    std::unique_lock lock(m_QueueLock);
    // A message leaves the queue before it is handled, so an empty queue alone does not mean idle;
    // m_Busy covers the time spent in Handle.
    m_QueueChanged.wait(lock, [this] { return m_Queue.empty() && !m_Busy; });
}

void SimulatedAdNetwork::Post(Message message) {
    {
        std::lock_guard lock(m_QueueLock);
        m_Queue.push_back(message);
    }
    m_QueueChanged.notify_all();
}

void SimulatedAdNetwork::Run() {
    std::unique_lock lock(m_QueueLock);
    for (;;) {
        m_QueueChanged.wait(lock, [this] { return m_Stop || !m_Queue.empty(); });
        if (m_Stop) {
            return;
        }
        const Message message = m_Queue.front();
        m_Queue.pop_front();
        m_Busy = true;
        lock.unlock();
        Handle(message);
        lock.lock();
        m_Busy = false;
        m_QueueChanged.notify_all();
    }
}

template <typename F>
void SimulatedAdNetwork::Report(F&& report) {
    // Held during the callbacks, which is what makes RemoveListener wait. A listener must not add
    // or remove listeners from inside a callback: the mutex is not recursive.
    std::lock_guard lock(m_ListenerLock);
    for (AdNetworkListener* listener : m_Listeners) {
        report(*listener);
    }
}

void SimulatedAdNetwork::Handle(const Message& message) {
    switch (message.command) {
        case Command::Request:
            // Falls through so that a load time of zero is answered by the request itself, without
            // a tick.
            m_AnswerAt = message.now + m_Simulation.load_seconds;
            [[fallthrough]];
        case Command::Tick:
            if (m_State.load() == AdState::Loading && message.now >= m_AnswerAt) {
                std::uniform_real_distribution<double> draw(0.0, 1.0);
                if (draw(m_Random) < m_Simulation.fill_rate) {
                    // Stored before Ready, so a game thread that sees Ready also sees the new
                    // expiry. An answer handled at 12 with expiry_seconds 3600 lasts until 3612.
                    m_ExpiresAt.store(message.now + m_Simulation.expiry_seconds);
                    m_State.store(AdState::Ready);
                    Report([](AdNetworkListener& listener) { listener.OnAdLoaded(); });
                } else {
                    m_State.store(AdState::Empty);
                    Report([](AdNetworkListener& listener) { listener.OnAdFailedToLoad("no fill"); });
                }
            } else if (m_State.load() == AdState::Ready && message.now >= m_ExpiresAt.load()) {
                m_State.store(AdState::Empty);
                Report([](AdNetworkListener& listener) { listener.OnAdExpiring(); });
            }
            break;
        case Command::End:
            m_State.store(AdState::Empty);
            // Two passes, so every listener hears of the reward before any hears of the close.
            Report([watched = message.watched](AdNetworkListener& listener) { listener.OnAdRewarded(watched); });
            Report([](AdNetworkListener& listener) { listener.OnAdClosed(); });
            break;
    }
}

}  // namespace vs
