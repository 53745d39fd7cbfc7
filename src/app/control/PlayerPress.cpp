/*
 * Presses buttons with a reason for each refusal, and records alerts through a subscription to the
 * game manager.
 */
#include "app/control/PlayerPress.h"

#include "core/game/GameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"

namespace vs::control {

std::string Press(Button* button, std::string_view what) {
    const std::string name(what);
    if (!button) return "there is no " + name;
    if (!button->gameObject().activeInHierarchy()) return "the " + name + " is not shown";
    if (!button->Press()) return "the " + name + " cannot be pressed now";
    return {};
}

AlertCatch::AlertCatch() {
    if (GameManager* gm = GameManager::Instance.Get()) {
        // The handler writes through `this`, so the object must stay in place while subscribed; a
        // later alert replaces the earlier.
        m_Subscription = gm->OnAlert.Subscribe([this](std::string alert) { m_Text = std::move(alert); });
    }
}

Json AlertCatch::Value() const {
    return m_Text ? Json(*m_Text) : Json(nullptr);
}

}  // namespace vs::control
