/*
 * Sets up the settings rows from a static table and reacts to their buttons. Awake pairs table
 * entry i with scene row i, writes the texts and calls the entry's action, which attaches the
 * click listeners. The actions mostly build on two helpers: OpensAddress for rows that lead to a
 * link and Switch for rows that turn something on or off. Settings and addresses are reached
 * through GameManager and LinkSettings, so the menu stores no values of its own. A shared slot
 * holds the live menu from Awake until its OnDestroy.
 */
#include "ui/settings/ConfigMenuController.h"

#include <algorithm>
#include <cassert>

#include "core/game/GameManager.h"
#include "core/prefs/Key.h"
#include "core/prefs/PrefsExt.h"
#include "core/seams/Seams.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "platform/services/UrlOpener.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/settings/ConfigItem.h"
#include "ui/settings/LinkSettings.h"

namespace vs {
namespace {

Ref<ConfigMenuController>& LiveSlot() {
    static Ref<ConfigMenuController> live;
    return live;
}

// Accepts a null text, so callers can pass the result of CaptionOf without checking it.
void SetTextOf(Text* text, std::string_view key) {
    if (text) text->text = Seams::Get().texts->Localize(key);
}

void ShowButton(Button* button, bool show) {
    if (button) button->gameObject().SetActive(show);
}

}  // namespace

ConfigMenuController* ConfigMenuController::Live() {
    return LiveSlot().Get();
}

const std::vector<ConfigMenuController::Item>& ConfigMenuController::Items() {
    using C = ConfigMenuController;
    // The position in this table decides which scene row an entry sets up, so the order must match
    // both the Row enum and m_ConfigItems. Inserting an entry in the middle shifts every later
    // row.
    static const std::vector<Item> kItems = {
        {"config_rate_us", "rate_us", "", &C::RateUsAction},
        {"config_facebook", "follow", "", &C::FollowFacebookAction},
        {"config_twitter", "follow", "", &C::FollowTwitterAction},
        {"config_email", "send", "", &C::SendEmailAction},
        {"config_audio", "on", "off", &C::AudioAction},
        {"config_music", "on", "off", &C::MusicAction},
        {"config_language", "select", "", &C::ChangeLanguageAction},
        {"config_notification", "on", "off", &C::ConfigNotifAction},
        {"config_help", "open", "", &C::HelpAction},
        {"config_statistics", "open", "", &C::StatisticsAction},
        {"config_skill", "open", "", &C::SkillAction},
        {"config_privacy", "open", "", &C::PrivacyAction},
    };
    // Compares the count only; two entries in swapped order would pass.
    assert(kItems.size() == ROW_COUNT && "ConfigMenuController: one table entry per row");
    return kItems;
}

void ConfigMenuController::OpenRateUrl() {
    const std::string& url = LinkSettings::Current().rate_url;
    if (url.empty()) {
        log::Warning("SETTINGS", "no store page address is set");
        return;
    }
    UrlOpener::Open(url);
}

void ConfigMenuController::Awake() {
    LiveSlot() = this;
    const std::vector<Item>& items = Items();
    // The shorter list sets the limit: with 12 entries and 10 scene rows, the last two entries are
    // not used.
    const std::size_t rows = std::min(items.size(), m_ConfigItems.size());
    for (std::size_t i = 0; i < rows; ++i) {
        ConfigItem* row = m_ConfigItems[i].Get();
        // A missing row is skipped without moving the others up, so later rows keep their own
        // table entries.
        if (!row) continue;
        const Item& item = items[i];
        SetTextOf(row->m_Label.Get(), item.intro);
        SetTextOf(row->CaptionOf(0), item.label0);
        // The language and statistics actions do not hide the second button themselves and rely on
        // this branch.
        if (item.label1.empty()) {
            ShowButton(row->ButtonAt(1), false);
        } else {
            SetTextOf(row->CaptionOf(1), item.label1);
        }
        (this->*item.action)(*row);
    }
    // Set before the base Awake runs so that it is already in place there. The rows are fully
    // wired by this point.
    m_CloseOnAwake = true;
    MenuController::Awake();
}

void ConfigMenuController::OnDestroy() {
    // Clears the slot only while it still names this menu. If a newer menu woke before this one
    // was destroyed, the slot is the newer one's and must stay.
    if (LiveSlot() == this) LiveSlot() = nullptr;
}

ConfigItem* ConfigMenuController::RowAt(int row) const {
    if (row < 0 || row >= static_cast<int>(m_ConfigItems.size())) return nullptr;
    return m_ConfigItems[static_cast<std::size_t>(row)].Get();
}

void ConfigMenuController::OpensAddress(ConfigItem& item, std::function<std::string()> url) {
    ShowButton(item.ButtonAt(1), false);
    if (Button* button = item.ButtonAt(0)) {
        // The listener takes ownership of `url`, since it runs long after this call has returned.
        // An empty result means no address is configured, and the press then only logs a warning.
        button->onClick.AddListener(*this, [url = std::move(url)] {
            const std::string address = url();
            if (address.empty()) {
                log::Warning("SETTINGS", "no address is set for this row");
                return;
            }
            UrlOpener::Open(address);
        });
    }
}

void ConfigMenuController::Switch(ConfigItem& item, const std::function<bool()>& isOn,
                                  const std::function<void(bool)>& turn) {
    Button* on = item.ButtonAt(0);
    Button* off = item.ButtonAt(1);
    // The state is read once, here; later presses swap the buttons without calling `isOn` again.
    // With sound on, button 0 is visible, and pressing it calls turn(false), hides button 0 and
    // shows button 1.
    const bool state = isOn();
    ShowButton(on, state);
    ShowButton(off, !state);
    // The listeners keep references instead of the raw pointers and resolve them at each press.
    // Either may be empty when the row lacks that button, which ShowButton tolerates.
    const Ref<Button> onRef(on);
    const Ref<Button> offRef(off);
    if (on) {
        on->onClick.AddListener(*this, [turn, onRef, offRef] {
            turn(false);
            ShowButton(onRef.Get(), false);
            ShowButton(offRef.Get(), true);
        });
    }
    if (off) {
        off->onClick.AddListener(*this, [turn, onRef, offRef] {
            turn(true);
            ShowButton(offRef.Get(), false);
            ShowButton(onRef.Get(), true);
        });
    }
}

void ConfigMenuController::RateUsAction(ConfigItem& item) {
    ShowButton(item.ButtonAt(1), false);
    if (Button* button = item.ButtonAt(0)) {
        button->onClick.AddListener(*this, [] {
            // A player who has already had a good moment is asked for stars first.
            if (PrefsExt::GetBool(Key::DID_SIGNIFICANT_EVENT)) {
                Seams::Get().menus->ShowStarsMenu();
                return;
            }
            // The event is logged only on the way to the store page, not when the stars menu is
            // asked for. Without a game manager the page is still opened.
            if (GameManager* gm = GameManager::Instance.Get()) gm->LogEvent("RATE_US");
            OpenRateUrl();
        });
    }
}

void ConfigMenuController::FollowFacebookAction(ConfigItem& item) {
    OpensAddress(item, [] { return LinkSettings::Current().SocialPageUrl(); });
}

void ConfigMenuController::FollowTwitterAction(ConfigItem& item) {
    // The second network has no page yet: the button is shown and does nothing.
    ShowButton(item.ButtonAt(1), false);
}

void ConfigMenuController::SendEmailAction(ConfigItem& item) {
    OpensAddress(item, [] { return LinkSettings::Current().MailtoUrl(); });
}

void ConfigMenuController::AudioAction(ConfigItem& item) {
    // The GameManager calls are static here, so this row and the music row need no instance check,
    // unlike the notification row.
    Switch(item, [] { return GameManager::isAudioOn(); }, [](bool on) { GameManager::TurnOnAudio(on); });
}

void ConfigMenuController::MusicAction(ConfigItem& item) {
    Switch(item, [] { return GameManager::isMusicOn(); }, [](bool on) { GameManager::TurnOnMusic(on); });
}

void ConfigMenuController::ChangeLanguageAction(ConfigItem& item) {
    if (Button* button = item.ButtonAt(0)) {
        // Copies the menu reference as it is during Awake; assigning m_LanguageMenu afterwards
        // does not change what this button opens.
        button->onClick.AddListener(*this, [menu = m_LanguageMenu] {
            if (MenuController* language = menu.Get()) language->Show();
        });
    }
}

void ConfigMenuController::ConfigNotifAction(ConfigItem& item) {
    Switch(item, [] { return GameManager::isNotificationEnabled(); },
           [](bool on) {
               if (GameManager* gm = GameManager::Instance.Get()) {
                   gm->EnableNotification(on);
               } else {
                   log::Warning("SETTINGS", "no game manager: the notification setting stays");
               }
           });
}

void ConfigMenuController::HelpAction(ConfigItem& item) {
    OpensAddress(item, [] { return LinkSettings::Current().help_url; });
}

void ConfigMenuController::StatisticsAction(ConfigItem& item) {
    Button* button = item.ButtonAt(0);
    if (!button) return;
    // The reference is copied at wiring time, so a statistics menu must be assigned before Awake
    // to be found. Whether it exists is tested at each press.
    button->onClick.AddListener(*this, [menu = m_StatisticsMenu] {
        if (MenuController* statistics = menu.Get()) {
            statistics->Show();
        } else if (GameManager* gm = GameManager::Instance.Get()) {
            // No statistics screen in this build yet: the player is told rather than left guessing.
            gm->Alert("statistics_soon");
        }
    });
}

void ConfigMenuController::SkillAction(ConfigItem& item) {
    OpensAddress(item, [] { return LinkSettings::Current().tips_url; });
}

void ConfigMenuController::PrivacyAction(ConfigItem& item) {
    OpensAddress(item, [] { return LinkSettings::Current().privacy_url; });
}

}  // namespace vs
