#pragma once
// A button: a click (pointer released over it after pressing it, without a
// drag in between) runs its onClick listeners, if it is interactable.

#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace vs {

class Button : public Selectable {
public:
    UiEvent<> onClick;

    /// Does exactly what a click does; false (and nothing happens) when the
    /// button is not interactable or not active and enabled.
    bool Press();

    void OnPointerClick(PointerEventData& data) override;
};

}  // namespace vs
