#pragma once
// The buttons that sit beside a production unit, as the unit's controller sees
// them. The buttons themselves live in the upgrades subsystem, which is built on
// top of production, so the controllers reach them through these interfaces.

#include "core/game/UnitRef.h"
#include "platform/engine/GameObject.h"

namespace vs {

class Base;
class Automaticable;

/// A unit's level button: shows the unit's level and opens its boost menu.
struct ILevelButton {
    virtual ~ILevelButton() = default;
    /// Gives the button its unit. Not owned: the button keeps a weak handle, which
    /// reads empty once the unit's controller has destroyed the unit.
    virtual void SetUnitModel(Base* model) = 0;
    /// Makes the button open the shaft boost menu (shafts name no menu of their own in the scene).
    virtual void UseShaftBoostMenu() = 0;
};

/// A unit's automation button: switches its target to automatic work for a while.
struct IAutomationButton {
    virtual ~IAutomationButton() = default;
    /// The unit the button switches (not owned; a weak handle is kept by the button).
    virtual void SetAutomaticTarget(Automaticable* target) = 0;
};

/// Shows or hides the object of a unit button, if there is one.
template <typename Interface>
void SetUnitButtonActive(const UnitRef<Interface>& button, bool active) {
    if (Component* component = button.component()) {
        component->gameObject().SetActive(active);
    }
}

}  // namespace vs
