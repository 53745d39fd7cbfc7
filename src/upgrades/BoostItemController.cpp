/*
 * Writes a boost row's icon and texts, skipping any element whose reference is empty.
 */
#include "upgrades/BoostItemController.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace vs {

void BoostItemController::SetIcon(const std::string& sprite) {
    if (m_Icon) m_Icon->sprite = sprite;
}

void BoostItemController::SetBrief(const std::string& text) {
    if (m_Brief) m_Brief->text = text;
}

void BoostItemController::SetCurrent(const std::string& text) {
    if (m_Current) m_Current->text = text;
}

void BoostItemController::SetAddition(const std::string& text) {
    // The sign is added unconditionally, so "5" shows as "+5" and callers pass the gain without
    // one.
    if (m_Addition) m_Addition->text = "+" + text;
}

}  // namespace vs
