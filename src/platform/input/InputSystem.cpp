#include "platform/input/InputSystem.h"

#include <algorithm>
#include <cassert>

namespace vs {
namespace {
InputSystem* g_Current = nullptr;
}  // namespace

InputSystem::InputSystem(Engine& engine) : m_Engine(engine) {
    assert(!g_Current && "InputSystem: only one input system may exist at a time");
    g_Current = this;
    Input::s_Touches.clear();
    Input::s_Mouse = {};
    Input::s_Scroll = {};
    m_Engine.AddSystem(this);
}

InputSystem::~InputSystem() {
    m_Engine.RemoveSystem(this);
    Input::s_Touches.clear();
    Input::s_Scroll = {};
    g_Current = nullptr;
}

InputSystem* InputSystem::CurrentOrNull() { return g_Current; }

void InputSystem::Inject(int fingerId, TouchPhase phase, Vector2 position) {
    if (phase == TouchPhase::Stationary) return;
    m_Pending.push_back({fingerId, phase, position});
}

void InputSystem::MouseMove(Vector2 position) {
    m_HasMouseMove = true;
    m_MouseMove = position;
}

void InputSystem::Scroll(Vector2 delta) { m_Scroll = m_Scroll + delta; }

void InputSystem::CancelAll() {
    for (const Touch& t : Input::s_Touches) {
        if (!IsFinal(t.phase)) Inject(t.fingerId, TouchPhase::Canceled, t.position);
    }
    // Fingers that went down since the last frame are lifted too.
    std::vector<int> downs;
    for (const Pending& p : m_Pending) {
        if (p.phase == TouchPhase::Began) downs.push_back(p.fingerId);
    }
    for (int id : downs) Inject(id, TouchPhase::Canceled, {});
}

void InputSystem::OnFrameBegin() {
    auto& touches = Input::s_Touches;
    // Last frame's lifted fingers are gone; the others stand still until they move.
    std::erase_if(touches, [](const Touch& t) { return IsFinal(t.phase); });
    for (Touch& t : touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    if (m_HasMouseMove) {
        Input::s_Mouse = m_MouseMove;
        m_HasMouseMove = false;
    }
    Input::s_Scroll = m_Scroll;
    m_Scroll = {};

    // Events wait behind an earlier deferred event of the same finger, so each
    // finger's events keep their order.
    std::vector<Pending> events = std::exchange(m_Deferred, {});
    events.insert(events.end(), m_Pending.begin(), m_Pending.end());
    m_Pending.clear();
    std::vector<int> blocked;
    for (const Pending& event : events) {
        if (std::find(blocked.begin(), blocked.end(), event.fingerId) != blocked.end() || !Apply(event)) {
            blocked.push_back(event.fingerId);
            m_Deferred.push_back(event);
        } else if (event.fingerId == 0 && event.phase != TouchPhase::Canceled) {
            Input::s_Mouse = event.position;  // the mouse is touch 0
        }
    }
}

bool InputSystem::Apply(const Pending& event) {
    auto& touches = Input::s_Touches;
    auto it = std::find_if(touches.begin(), touches.end(),
                           [&](const Touch& t) { return t.fingerId == event.fingerId; });

    if (event.phase == TouchPhase::Began) {
        if (it != touches.end()) {
            // Down again while it ends this frame: wait for the next one.
            if (IsFinal(it->phase)) return false;
            it->position = event.position;  // a repeated down is a move
            return true;
        }
        touches.push_back({event.fingerId, TouchPhase::Began, event.position, {}});
        return true;
    }
    if (it == touches.end()) return true;  // nothing to move or lift: dropped
    if (IsFinal(it->phase)) return false;
    if (event.phase == TouchPhase::Moved) {
        it->deltaPosition = it->deltaPosition + (event.position - it->position);
        it->position = event.position;
        if (it->phase == TouchPhase::Stationary) it->phase = TouchPhase::Moved;
        return true;
    }
    // Ended or Canceled: a finger that went down this frame lifts in the next.
    if (it->phase == TouchPhase::Began) return false;
    if (event.phase == TouchPhase::Ended) {
        it->deltaPosition = it->deltaPosition + (event.position - it->position);
        it->position = event.position;
    }
    it->phase = event.phase;
    return true;
}

}  // namespace vs
