/*
 * Routes a pointer click through Press, so clicks and code share one interactable check.
 */
#include "platform/ui/Button.h"

namespace vs {

bool Button::Press() {
    if (!IsInteractable()) return false;
    onClick.Invoke();
    return true;
}

void Button::OnPointerClick(PointerEventData& data) {
    (void)data;
    Press();
}

}  // namespace vs
