#pragma once
// The listener list of a widget (a button's click, a slider's value change).
// Three ways to listen:
//   AddListener(fn)          kept by the event until RemoveAllListeners();
//                            for handlers whose captures live as long as the widget;
//   AddListener(owner, fn)   also ends when `owner` is destroyed (the owner keeps the token);
//   Subscribe(fn)            returns the token; the handler lives as long as it.
// RemoveAllListeners() ends every kind. Firing works on a snapshot, as Event does.
// Copying a widget (Instantiate) copies no listeners.

#include <functional>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace vs {

template <typename... Args>
class UiEvent {
public:
    using Handler = std::function<void(Args...)>;

    UiEvent() = default;
    /// A copied widget starts with no listeners.
    UiEvent(const UiEvent&) : UiEvent() {}
    UiEvent& operator=(const UiEvent&) = delete;

    /// The handler stays until RemoveAllListeners() (or the widget's end).
    void AddListener(Handler handler) { m_Kept.push_back(m_Event.Subscribe(std::move(handler))); }
    /// The handler also ends when `owner` is destroyed.
    void AddListener(Behaviour& owner, Handler handler) { owner.Keep(m_Event.Subscribe(std::move(handler))); }
    /// The handler stays as long as the returned token.
    Subscription Subscribe(Handler handler) { return m_Event.Subscribe(std::move(handler)); }
    /// Removes every handler, whoever holds its token.
    void RemoveAllListeners() {
        m_Event.UnsubscribeAll();
        m_Kept.clear();
    }

    void Invoke(Args... args) const { m_Event.Invoke(args...); }
    [[nodiscard]] std::size_t Count() const { return m_Event.Count(); }

private:
    Event<Args...> m_Event;
    std::vector<Subscription> m_Kept;  // tokens of AddListener(fn); destroyed before the event
};

}  // namespace vs
