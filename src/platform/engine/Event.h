#pragma once
// Events with subscription tokens. Subscribe() returns a Subscription that
// unsubscribes when it is destroyed, so a subscriber that keeps its tokens is
// never called after it is gone. Firing works on a snapshot: handlers may
// subscribe or unsubscribe while it runs, and one removed during a firing is
// not called later in that firing.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace vs {

namespace detail {
class EventStateBase {
public:
    virtual ~EventStateBase() = default;
    virtual void Remove(std::uint64_t id) = 0;
};
}  // namespace detail

/// An RAII link between an event and one handler. Movable, not copyable.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<detail::EventStateBase> state, std::uint64_t id)
        : m_State(std::move(state)), m_Id(id) {}
    Subscription(Subscription&& o) noexcept : m_State(std::move(o.m_State)), m_Id(o.m_Id) {
        o.m_Id = 0;
    }
    Subscription& operator=(Subscription&& o) noexcept {
        if (this != &o) {
            Unsubscribe();
            m_State = std::move(o.m_State);
            m_Id = std::exchange(o.m_Id, 0);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Unsubscribe(); }

    /// Removes the handler now; safe to call more than once and after the event is gone.
    void Unsubscribe() {
        if (auto state = m_State.lock(); state && m_Id != 0) {
            state->Remove(m_Id);
        }
        m_State.reset();
        m_Id = 0;
    }
    [[nodiscard]] bool IsConnected() const { return m_Id != 0 && !m_State.expired(); }

private:
    std::weak_ptr<detail::EventStateBase> m_State;
    std::uint64_t m_Id = 0;
};

template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() : m_State(std::make_shared<State>()) {}
    Event(const Event&) = delete;  // an event belongs to one owner
    Event& operator=(const Event&) = delete;

    /// Adds a handler; it stays until the returned token is destroyed or unsubscribed.
    Subscription Subscribe(Handler handler) {
        auto slot = std::make_shared<Slot>(Slot{++m_State->nextId, std::move(handler), true});
        m_State->slots.push_back(slot);
        return Subscription(std::weak_ptr<detail::EventStateBase>(m_State), slot->id);
    }

    /// Calls every handler subscribed when the firing starts and still subscribed when its turn comes.
    void Invoke(Args... args) const {
        const auto snapshot = m_State->slots;
        for (const auto& slot : snapshot) {
            if (slot->alive) {
                slot->handler(args...);
            }
        }
    }
    void operator()(Args... args) const { Invoke(args...); }

    [[nodiscard]] std::size_t Count() const { return m_State->slots.size(); }

    /// Removes every handler, whoever holds its token (the tokens read as disconnected).
    void UnsubscribeAll() {
        for (auto& slot : m_State->slots) slot->alive = false;
        m_State->slots.clear();
    }

private:
    struct Slot {
        std::uint64_t id;
        Handler handler;
        bool alive;
    };
    struct State : detail::EventStateBase {
        std::vector<std::shared_ptr<Slot>> slots;
        std::uint64_t nextId = 0;
        void Remove(std::uint64_t id) override {
            std::erase_if(slots, [id](const std::shared_ptr<Slot>& s) {
                if (s->id == id) {
                    s->alive = false;
                    return true;
                }
                return false;
            });
        }
    };
    std::shared_ptr<State> m_State;
};

}  // namespace vs
