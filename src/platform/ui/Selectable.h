#pragma once
// The base of widgets the player operates (Button, Slider, Toggle): the
// `interactable` switch and the pressed state the front end draws (the button
// swells while pressed).

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEvents.h"

namespace vs {

class Selectable : public Behaviour, public PointerHandler {
public:
    enum class State { Normal, Pressed, Disabled };

    /// The graphic that shows the state (the front end tints or swells it).
    Ref<Graphic> targetGraphic;

    [[nodiscard]] bool interactable() const { return m_Interactable; }
    void SetInteractable(bool interactable);
    /// Interactable, enabled and active in the hierarchy.
    [[nodiscard]] bool IsInteractable() const;
    /// Held down by a pointer that is over it.
    [[nodiscard]] bool isPressed() const { return m_Held && m_PointerInside && IsInteractable(); }
    [[nodiscard]] State currentState() const;

    [[nodiscard]] bool WantsPress() const override { return true; }
    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;

    void OnDisable() override;
    void RemapReferences(Remapper& remap) override;

private:
    bool m_Interactable = true;
    bool m_Held = false;
    bool m_PointerInside = false;
};

}  // namespace vs
