/*
 * Gives index-checked access to a settings row's buttons and their captions, with nullptr for
 * whatever is missing.
 */
#include "ui/settings/ConfigItem.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace vs {

Button* ConfigItem::ButtonAt(int index) const {
    // Negative values are rejected before the cast, which would turn -1 into a huge index.
    if (index < 0 || index >= static_cast<int>(m_Buttons.size())) return nullptr;
    return m_Buttons[static_cast<std::size_t>(index)].Get();
}

Text* ConfigItem::CaptionOf(int index) const {
    Button* button = ButtonAt(index);
    return button ? button->gameObject().GetComponentInChildren<Text>(true) : nullptr;
}

}  // namespace vs
