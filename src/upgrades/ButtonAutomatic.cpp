/*
 * Runs a timed spell of automation: OnClick switches the target on, hides the button and starts
 * the CountDown routine, and EndCountdown undoes all three. m_CountingDownNow marks the spell as
 * running; it blocks a second press and lets EndCountdown act once, whether the time ran out or
 * the object was disabled.
 */
#include "upgrades/ButtonAutomatic.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/game/GameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "production/Automaticable.h"

namespace vs {

std::string ButtonAutomatic::FormatCountdown(float seconds) {
    // Negative time counts as zero; 75.9 seconds gives "01:15".
    const double d = std::max(0.0, static_cast<double>(seconds));
    const int minutes = static_cast<int>(std::floor(d / 60.0));
    const int rest = static_cast<int>(std::floor(std::fmod(d, 60.0)));
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d", minutes, rest);
    return text;
}

void ButtonAutomatic::Awake() {
    if (!m_Button) m_Button = gameObject().GetComponentInChildren<Button>(true);
    if (m_Button) {
        m_Button->onClick.AddListener(*this, [this] { OnClick(); });
    }
    if (m_CountingDown) {
        m_CountingDown->gameObject().SetActive(false);
    }
}

void ButtonAutomatic::Start() {
    if (!m_HideWhileGuided) {
        return;
    }
    if (GameManager* manager = GameManager::Instance.Get()) {
        Listen(manager->OnCashChanged, [this] { FollowGuidedMode(); });
    }
    FollowGuidedMode();
}

void ButtonAutomatic::FollowGuidedMode() {
    GameManager* manager = GameManager::Instance.Get();
    const bool guided = manager && manager->IsGuidingMode();
    // Equality means the state is wrong (active while guided, or inactive while not), so SetActive
    // runs only on a real change.
    if (gameObject().activeSelf() == guided) {
        gameObject().SetActive(!guided);
    }
}

void ButtonAutomatic::OnClick() {
    if (m_CountingDownNow) {
        return;  // the button is hidden while counting; a scripted second press changes nothing
    }
    if (Automaticable* target = m_Target.Get()) {
        target->SetAutomatic(true);
    }
    HideButton(true);
    // Set before the routine starts, because a duration of zero may reach EndCountdown at once,
    // which does nothing without the flag.
    m_CountingDownNow = true;
    StartRoutine(CountDown(m_Duration));
}

Routine ButtonAutomatic::CountDown(float duration) {
    if (m_CountingDown) {
        m_CountingDown->gameObject().SetActive(true);
    }
    float d = duration;
    // Whole seconds are waited: 60 shows "01:00" down to "00:01", and 2.5 takes three waits.
    while (d > 0.0f) {
        if (m_CountingDown) {
            m_CountingDown->text = FormatCountdown(d);
        }
        co_await WaitForSeconds(1.0f);
        d -= 1.0f;
    }
    EndCountdown();
}

void ButtonAutomatic::EndCountdown() {
    if (!m_CountingDownNow) {
        return;
    }
    m_CountingDownNow = false;
    if (Automaticable* target = m_Target.Get()) {
        target->SetAutomatic(false);
    }
    if (m_CountingDown) {
        m_CountingDown->gameObject().SetActive(false);
    }
    HideButton(false);
}

void ButtonAutomatic::OnDisable() {
    // The routine ends with the object; the unit must not stay automatic for good.
    StopAllRoutines();
    // With no countdown running this returns at once and leaves the target alone.
    EndCountdown();
}

void ButtonAutomatic::HideButton(bool hide) {
    if (m_Button) {
        // Components are disabled, not the game object, whose OnDisable could end the countdown.
        m_Button->SetEnabled(!hide);
        if (auto* image = m_Button->GetComponent<Image>()) image->SetEnabled(!hide);
        if (auto* raw = m_Button->gameObject().GetComponentInChildren<RawImage>(true)) raw->SetEnabled(!hide);
    }
}

}  // namespace vs
