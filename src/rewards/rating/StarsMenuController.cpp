/*
 * Keeps a row of star toggles in step with one number, m_TotalStars, and acts on it when the
 * player submits. Player changes arrive through OnStarChanged, which works out the new count and
 * lets SetStars redraw the row and the message. One menu is live at a time: a newer one destroys
 * the older as it wakes.
 */
#include "rewards/rating/StarsMenuController.h"

#include <cstddef>
#include <string>

#include "core/game/GameManager.h"
#include "core/prefs/Key.h"
#include "core/prefs/PrefsExt.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "ui/menu/MenuText.h"

namespace vs {

void StarsMenuController::Awake() {
    MenuController::Awake();
    if (StarsMenuController* older = s_Live.Get(); older && older != this) vs::Destroy(older->gameObject());
    s_Live = this;
    if (m_Cancel) m_Cancel->onClick.AddListener(*this, [this] { Dismiss(); });
    if (m_Submit) m_Submit->onClick.AddListener(*this, [this] { Submit(); });
    for (std::size_t i = 0; i < m_Stars.size(); ++i) {
        if (vs::Toggle* star = m_Stars[i].Get()) {
            star->onValueChanged.AddListener(*this, [this, i](bool isOn) { OnStarChanged(static_cast<int>(i), isOn); });
        }
    }
    SetStars(0);
}

void StarsMenuController::OnEnable() {
    SetStars(0);
}

void StarsMenuController::OnDestroy() {
    // An older menu may be destroyed after a newer one took over, and must not clear the newer
    // one's entry.
    if (s_Live.Get() == this) s_Live = nullptr;
}

void StarsMenuController::SetStars(int n) {
    // Makes OnStarChanged ignore changes raised by setting the toggles here, which would otherwise
    // call back into SetStars.
    m_Setting = true;
    for (std::size_t i = 0; i < m_Stars.size(); ++i) {
        if (vs::Toggle* star = m_Stars[i].Get()) star->SetIsOn(static_cast<int>(i) < n);
    }
    m_TotalStars = n;
    m_Setting = false;
    if (Text* text = m_Text.Get()) {
        text->text = n >= 1 && n <= static_cast<int>(MSG_KEYS.size())
                         ? menu::Localize(MSG_KEYS[static_cast<std::size_t>(n - 1)])
                         : std::string();
    }
}

void StarsMenuController::OnStarChanged(int index, bool isOn) {
    if (m_Setting) return;
    // A star switched on, or a lower star touched while more are lit, makes the count that
    // star; touching the top lit star takes it away.
    const bool toThisStar = isOn || m_TotalStars > index + 1;
    // With four stars lit, touching index 1 leaves two, touching index 3 leaves three, and
    // touching index 4 lights all five.
    SetStars(toThisStar ? index + 1 : index);
}

void StarsMenuController::Submit() {
    // m_TotalStars is read after closing, so the reset belongs in OnEnable; clearing the stars on
    // closing would lose the rating.
    Dismiss();
    GameManager* manager = GameManager::Instance.Get();
    if (manager) manager->LogEvent("RATE_US", {{"stars", std::to_string(m_TotalStars)}});
    // Submitting with no star lit also ends here.
    if (m_TotalStars < 4) {
        if (manager) manager->Alert("thanks");
        return;
    }
    OpenRateUrl();
    PrefsExt::SetInt(Key::GOOD_RATE_COUNT, PrefsExt::GetInt(Key::GOOD_RATE_COUNT) + 1);
}

void StarsMenuController::OpenRateUrl() {
    const std::string page = Services::Purchases().StorePage();
    if (page.empty()) {
        log::Warning("RATE", "no store page is known; nothing to open");
        return;
    }
    if (!Services::Opener().Open(page)) log::Warning("RATE", "the system could not open {}", page);
}

}  // namespace vs
