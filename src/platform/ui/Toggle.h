#pragma once
// An on/off switch; a click flips it. In a ToggleGroup, switching one on
// switches the others off.

#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace vs {

class ToggleGroup;

class Toggle : public Selectable {
public:
    /// The check mark: enabled exactly while the toggle is on.
    Ref<Graphic> graphic;
    UiEvent<bool> onValueChanged;

    [[nodiscard]] bool isOn() const { return m_IsOn; }
    /// Listeners run when the state changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    [[nodiscard]] ToggleGroup* group() const { return m_Group.Get(); }
    /// Joins `group` (nullptr: none). Joining switched on switches the group's others off.
    void SetGroup(ToggleGroup* group);

    /// Does what a click does; false when not interactable.
    bool Press();

    void OnPointerClick(PointerEventData& data) override;
    /// Shows the check mark as the state set while the scene was built.
    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(Remapper& remap) override;

private:
    void Set(bool on, bool notify);
    bool m_IsOn = false;
    Ref<ToggleGroup> m_Group;
};

}  // namespace vs
