/*
 * Turns the game manager's alerts into a timed banner. Start finds the text and the motion and
 * subscribes; an alert then fills the text, shows the banner and schedules Hide, and disabling the
 * component cancels that call.
 */
#include "ui/menu/AlertMessage.h"

#include "core/game/GameManager.h"
#include "platform/ui/Text.h"
#include "ui/menu/MenuAnimator.h"

namespace vs {

namespace {
constexpr const char* kHideCall = "HideBanner";
}

void AlertMessage::Start() {
    m_Text = gameObject().GetComponentInChildren<Text>(true);
    if (m_Text) {
        m_Text->text.clear();
    }
    GameObject& banner = m_Banner ? *m_Banner : gameObject();
    m_Animator = banner.GetComponent<MenuAnimator>();
    if (m_Banner) {
        m_Banner->SetActive(false);
    }
    if (GameManager* manager = GameManager::Instance.Get()) {
        Listen(manager->OnAlert, [this](const std::string& message) { OnAlert(message); });
    }
}

bool AlertMessage::isShowing() const {
    // Without a banner object, the pending Hide call is the only sign that a message is up.
    return m_Banner ? m_Banner->activeSelf() : IsInvoking(kHideCall);
}

void AlertMessage::OnAlert(const std::string& message) {
    m_LastMessage = message;
    if (m_Text) {
        m_Text->text = message;
    }
    if (m_Banner) {
        m_Banner->SetActive(true);
    }
    if (m_Animator) {
        m_Animator->SetTrigger(MenuAnimator::kShowTrigger);
    }
    // A new message restarts the banner's time.
    CancelInvoke(kHideCall);
    Invoke(kHideCall, m_ShowSeconds, [this] { Hide(); });
}

// Without a banner this changes nothing on screen: the text stays until the next alert.
void AlertMessage::Hide() {
    if (m_Banner) {
        m_Banner->SetActive(false);
    }
}

void AlertMessage::OnDisable() {
    CancelInvoke();
    Hide();  // no stale message stays up when the banner comes back
}

}  // namespace vs
