/*
 * Clicks, setters and the group all switch through Set, which stores the state, shows the mark,
 * informs the group and then the listeners.
 */
#include "platform/ui/Toggle.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/ToggleGroup.h"

namespace vs {

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
    if (m_IsOn == on) return;
    // Stored before the group is told, so that group and listeners read the new state.
    m_IsOn = on;
    if (Graphic* mark = graphic.Get()) mark->SetEnabled(on);
    if (on) {
        // Switches the other members off first, so their listeners run before this toggle's own.
        if (ToggleGroup* g = m_Group.Get()) g->NotifyOn(*this);
    }
    if (notify) onValueChanged.Invoke(on);
}

void Toggle::SetGroup(ToggleGroup* group) {
    // Leaving first keeps the toggle from staying listed in both groups.
    if (ToggleGroup* old = m_Group.Get()) old->Unregister(*this);
    m_Group.Reset(group);
    if (group) {
        group->Register(*this);
        if (m_IsOn) group->NotifyOn(*this);
    }
}

bool Toggle::Press() {
    if (!IsInteractable()) return false;
    ToggleGroup* g = m_Group.Get();
    // True although nothing changed: the press was accepted.
    if (m_IsOn && g && !g->allowSwitchOff) return true;  // the group keeps one on
    SetIsOn(!m_IsOn);
    return true;
}

void Toggle::OnPointerClick(PointerEventData& data) {
    (void)data;
    Press();
}

void Toggle::Awake() {
    if (Graphic* mark = graphic.Get()) mark->SetEnabled(m_IsOn);
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = m_Group.Get()) g->Unregister(*this);
}

void Toggle::RemapReferences(Remapper& remap) {
    Selectable::RemapReferences(remap);
    remap(graphic);
    remap(m_Group);
}

}  // namespace vs
