/*
 * Handles the enabled switch and scheduled work of a behaviour. Timed calls and routines are
 * handed to the engine with the behaviour as their owner, while subscriptions and message handlers
 * stay in the behaviour itself. Once destruction has begun, new timed calls and routines are
 * dropped silently.
 */
#include "platform/engine/Component.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace vs {

Behaviour::~Behaviour() { EndEverythingScheduled(); }

void Behaviour::EndEverythingScheduled() {
    m_Subscriptions.clear();
    // The destructor also comes through here, possibly with no engine left, so the lookup must
    // allow for null.
    if (Engine* engine = Engine::CurrentOrNull()) {
        engine->CancelInvokes(*this, {}, true);
        engine->StopRoutines(*this);
    }
}

bool Behaviour::isActiveAndEnabled() const {
    return m_Enabled && m_GameObject && m_GameObject->activeInHierarchy() && !IsDestroying();
}

// The flag is stored before any hook runs, so a hook sees the new value and setting that value
// again from inside it returns at once. Before waking, or on an inactive object, only the flag
// changes.
void Behaviour::SetEnabled(bool enabled) {
    if (m_Enabled == enabled) return;
    m_Enabled = enabled;
    GameObject::ActivityChanged();
    if (!m_Awoken || IsDestroying() || !m_GameObject->activeInHierarchy()) return;
    if (enabled) {
        CallOnEnable();
    } else {
        CallOnDisable();
    }
}

void Behaviour::Invoke(std::string name, float delay, std::function<void()> fn) {
    if (IsDestroying()) return;
    Engine::Current().ScheduleInvoke(*this, std::move(name), delay, 0.0, false, std::move(fn));
}

void Behaviour::InvokeRepeating(std::string name, float delay, float period, std::function<void()> fn) {
    if (IsDestroying()) return;
    Engine::Current().ScheduleInvoke(*this, std::move(name), delay, period, true, std::move(fn));
}

void Behaviour::CancelInvoke(std::string_view name) { Engine::Current().CancelInvokes(*this, name, false); }
void Behaviour::CancelInvoke() { Engine::Current().CancelInvokes(*this, {}, true); }
bool Behaviour::IsInvoking(std::string_view name) const {
    return Engine::Current().IsInvoking(*this, name, false);
}
bool Behaviour::IsInvoking() const { return Engine::Current().IsInvoking(*this, {}, true); }

RoutineId Behaviour::StartRoutine(Routine routine) {
    if (IsDestroying() || !m_GameObject || !m_GameObject->activeInHierarchy()) {
        return {};  // like the routine of an inactive object: it never runs
    }
    return Engine::Current().StartRoutine(*this, std::move(routine));
}

void Behaviour::StopRoutine(RoutineId id) { Engine::Current().StopRoutine(*this, id); }
void Behaviour::StopAllRoutines() { Engine::Current().StopRoutines(*this); }

void Behaviour::RegisterMessage(std::string name, std::function<void()> handler) {
    // Appends without looking for the name, so registering one twice keeps both handlers.
    m_Messages.emplace_back(std::move(name), std::move(handler));
}

}  // namespace vs
