#pragma once
// The listener list of a widget (a button's click, a slider's value change).
// Three ways to listen:
//   AddListener(fn)          kept by the event until RemoveAllListeners();
//                            for handlers whose captures live as long as the widget;
//   AddListener(owner, fn)   also ends when `owner` is destroyed (the owner keeps the token);
//   Subscribe(fn)            returns the token; the handler lives as long as it.
// RemoveAllListeners() ends every kind. Firing works on a snapshot, as Event does.
// Copying a widget (Instantiate) copies no listeners.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace vs {

template <typename... Args>
class UiEvent {
public:
    using Handler = std::function<void(Args...)>;

    UiEvent() : m_State(std::make_shared<State>()) {}
    UiEvent(const UiEvent&) : UiEvent() {}
    UiEvent& operator=(const UiEvent&) = delete;

    /// The handler stays until RemoveAllListeners() (or the widget's end).
    void AddListener(Handler handler) { Add(std::move(handler)); }
    /// The handler also ends when `owner` is destroyed.
    void AddListener(Behaviour& owner, Handler handler) {
        owner.Keep(Subscription(std::weak_ptr<detail::EventStateBase>(m_State), Add(std::move(handler))));
    }
    /// The handler stays as long as the returned token.
    Subscription Subscribe(Handler handler) {
        return Subscription(std::weak_ptr<detail::EventStateBase>(m_State), Add(std::move(handler)));
    }
    /// Removes every handler, whoever holds its token.
    void RemoveAllListeners() {
        for (auto& slot : m_State->slots) slot->alive = false;
        m_State->slots.clear();
    }

    void Invoke(Args... args) const {
        const auto snapshot = m_State->slots;
        for (const auto& slot : snapshot) {
            if (slot->alive) slot->handler(args...);
        }
    }
    [[nodiscard]] std::size_t Count() const { return m_State->slots.size(); }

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
                if (s->id != id) return false;
                s->alive = false;
                return true;
            });
        }
    };
    std::uint64_t Add(Handler handler) {
        auto slot = std::make_shared<Slot>(Slot{++m_State->nextId, std::move(handler), true});
        m_State->slots.push_back(slot);
        return slot->id;
    }
    std::shared_ptr<State> m_State;
};

}  // namespace vs
