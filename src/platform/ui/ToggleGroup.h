#pragma once
// At most one toggle of a group is on; with allowSwitchOff false, clicking the
// one that is on leaves it on.

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace vs {

class Toggle;

class ToggleGroup : public Behaviour {
public:
    bool allowSwitchOff = false;

    /// The members that are on (at most one after any change through the group).
    [[nodiscard]] std::vector<Toggle*> ActiveToggles() const;
    [[nodiscard]] bool AnyTogglesOn() const { return !ActiveToggles().empty(); }
    void SetAllTogglesOff();

    void RemapReferences(Remapper& remap) override;

private:
    friend class Toggle;
    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    /// `toggle` was switched on: the others go off.
    void NotifyOn(Toggle& toggle);
    std::vector<Ref<Toggle>> m_Toggles;
};

}  // namespace vs
