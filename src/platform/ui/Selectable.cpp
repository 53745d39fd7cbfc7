/*
 * Turns pointer events into two flags, held and inside, from which the pressed and disabled states
 * are worked out on demand rather than stored.
 */
#include "platform/ui/Selectable.h"

#include "platform/engine/GameObject.h"

namespace vs {

void Selectable::SetInteractable(bool interactable) {
    m_Interactable = interactable;
    if (!interactable) m_Held = false;  // a press in progress ends without a click
}

bool Selectable::IsInteractable() const { return m_Interactable && isActiveAndEnabled(); }

Selectable::State Selectable::currentState() const {
    if (!IsInteractable()) return State::Disabled;
    return isPressed() ? State::Pressed : State::Normal;
}

void Selectable::OnPointerDown(PointerEventData& data) {
    (void)data;
    if (!IsInteractable()) return;
    m_Held = true;
    // A press counts as inside even if no enter event came first.
    m_PointerInside = true;
}

void Selectable::OnPointerUp(PointerEventData& data) {
    (void)data;
    m_Held = false;
}

void Selectable::OnPointerEnter(PointerEventData& data) {
    (void)data;
    m_PointerInside = true;
}

void Selectable::OnPointerExit(PointerEventData& data) {
    (void)data;
    // m_Held stays set, so sliding back over the widget before release shows it pressed again.
    m_PointerInside = false;
}

void Selectable::OnDisable() {
    m_Held = false;
    m_PointerInside = false;
}

void Selectable::RemapReferences(Remapper& remap) { remap(targetGraphic); }

}  // namespace vs
