// The interface shell through the control interface: the settings (sound,
// music, notifications, language) changed by pressing the settings menu's
// switches and the language menu's buttons, and the stage scrolled as the wheel
// does or glided to an end as the Home and End keys do. The state's "settings"
// block reads them back.

#include <algorithm>
#include <optional>
#include <string>

#include "app/HeadlessSession.h"
#include "app/control/ControlCommands.h"
#include "app/control/PlayerPress.h"
#include "app/control/GameState.h"
#include "core/game/GameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"
#include "scenes/StageView.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/menu/ConfirmDialog.h"
#include "ui/settings/ConfigItem.h"
#include "ui/settings/ConfigMenuController.h"
#include "ui/settings/LanguageSelector.h"

namespace vs::control {
namespace {

/// Seconds a language switch is given: the stage reloads through the loading screen.
constexpr double kReloadSeconds = 2.0;
/// Seconds a jump to the top or the bottom is given (the tallest building takes about 0.3 s).
constexpr double kJumpSeconds = 0.5;

/// Flips switch row `row` of the open settings menu to `on` unless it already is.
std::string SetSwitch(ConfigMenuController& menu, int row, bool on, const std::string& what) {
    ConfigItem* item = menu.RowAt(row);
    if (!item) return "the settings menu has no " + what + " row";
    Button* shown = item->ButtonAt(on ? 1 : 0);  // "off" is shown while off: pressing it switches on
    if (!shown || !shown->gameObject().activeSelf()) return {};
    return Press(shown, what + " switch");
}

LanguageSelector* LanguageRow(const std::string& locale) {
    for (LanguageSelector* row : Engine::Current().ActiveScene().FindObjectsOfType<LanguageSelector>(true)) {
        if (row->m_Locale == locale) return row;
    }
    return nullptr;
}

std::string CurrentLocale() {
    const LocalizationManager* texts = LocalizationManager::instance.Get();
    return texts ? texts->m_Locale : std::string(LocalizationManager::kFallbackLocale);
}

/// Picks `locale` in the language menu and confirms it, as a player would.
std::string ChooseLanguage(ConfigMenuController& menu, const std::string& locale) {
    ConfigItem* row = menu.RowAt(ConfigMenuController::LANGUAGE);
    std::string error = Press(row ? row->ButtonAt(0) : nullptr, "language button");
    if (!error.empty()) return error;
    LanguageSelector* selector = LanguageRow(locale);
    if (!selector) return "the language menu has no row for " + locale;
    error = Press(selector->m_SelectButton.Get(), "select button of " + locale);
    if (!error.empty()) return error;
    ConfirmDialog* dialog = selector->m_Dialog.Get();
    return Press(dialog ? dialog->m_SubmitButton.Get() : nullptr, "confirmation's submit button");
}

/// Closes the settings menu with its close button, as a player would.
void CloseSettings() {
    ConfigMenuController* menu = ConfigMenuController::instance.Get();
    if (!menu || !menu->isShowing()) return;
    if (Button* close = menu->m_Close.Get()) {
        close->Press();
    } else {
        menu->Dismiss();
    }
}

std::optional<bool> OptionalBool(const Args& args, const char* name, std::string& error) {
    if (!args.Has(name)) return std::nullopt;
    const Json* value = args.Find(name, error);
    if (!value || !value->is_boolean()) {
        error = std::string("\"") + name + "\" must be true or false";
        return std::nullopt;
    }
    return value->get<bool>();
}

Reply Settings(const Args& args, HeadlessSession& session) {
    std::string error;
    const std::optional<bool> sound = OptionalBool(args, "sound", error);
    const std::optional<bool> music = OptionalBool(args, "music", error);
    const std::optional<bool> notifications = OptionalBool(args, "notifications", error);
    if (!error.empty()) return Reply::Error(error);
    std::optional<std::string> language;
    if (args.Has("language")) {
        language = args.String("language", error);
        if (!language) return Reply::Error(error);
        if (!LocalizationManager::IsSupportedLocale(*language)) {
            return Reply::Error("\"language\" must be \"en\", \"zh\" or \"ja\"");
        }
    }
    ConfigMenuController* menu = ConfigMenuController::instance.Get();
    if (!menu) return Reply::Error("the main scene with its settings menu is not running");
    menu->Show();
    const std::pair<const std::optional<bool>*, std::pair<int, const char*>> switches[] = {
        {&sound, {ConfigMenuController::AUDIO, "sound"}},
        {&music, {ConfigMenuController::MUSIC, "music"}},
        {&notifications, {ConfigMenuController::NOTIFICATION, "notifications"}},
    };
    for (const auto& [value, row] : switches) {
        if (!value->has_value()) continue;
        error = SetSwitch(*menu, row.first, **value, row.second);
        if (!error.empty()) {
            CloseSettings();
            return Reply::Error(error);
        }
    }
    bool reloaded = false;
    if (language && *language != CurrentLocale()) {
        error = ChooseLanguage(*menu, *language);
        if (!error.empty()) {
            CloseSettings();
            return Reply::Error(error);
        }
        session.Advance(kReloadSeconds);
        reloaded = true;
    }
    CloseSettings();
    session.Advance(1.0 / 60.0);
    Json answer = SettingsState();
    answer["reloaded"] = reloaded;
    return Reply::Ok(std::move(answer));
}

Reply Scroll(const Args& args, HeadlessSession& session) {
    GameManager* gm = GameManager::Instance.Get();
    ScrollRect* scroll = gm ? gm->m_ScrollView.Get() : nullptr;
    if (!scroll) return Reply::Error("the main scene is not running");
    if (!scroll->isActiveAndEnabled()) return Reply::Error("the stage does not scroll now (guided mode locks it)");
    std::string error;
    if (args.Has("to")) {
        const auto to = args.String("to", error);
        if (!to) return Reply::Error(error);
        if (*to != "top" && *to != "bottom") return Reply::Error("\"to\" must be \"top\" or \"bottom\"");
        // The Home and End keys' animated jump: the camera glides there frame by frame.
        if (!JumpStage(*to == "top")) return Reply::Error("the stage has no jumps now");
        session.Advance(kJumpSeconds);
    } else if (args.Has("by")) {
        const auto by = args.Number("by", error);
        if (!by) return Reply::Error(error);
        // The wheel's way: `by` canvas units, positive shows what lies above; never past an end.
        scroll->Scroll({0.0f, static_cast<float>(*by) / scroll->scrollSensitivity});
        scroll->SetVerticalNormalizedPosition(std::clamp(scroll->verticalNormalizedPosition(), 0.0f, 1.0f));
    } else {
        return Reply::Error("give \"to\" (\"top\" or \"bottom\") or \"by\" (canvas units)");
    }
    session.Advance(1.0 / 60.0);
    return Reply::Ok({{"position", scroll->verticalNormalizedPosition()}});
}

}  // namespace

Json SettingsState() {
    return {{"sound", GameManager::isAudioOn()},
            {"music", GameManager::isMusicOn()},
            {"notifications", GameManager::isNotificationEnabled()},
            {"language", CurrentLocale()}};
}

void RegisterShellCommands(CommandTable& table, HeadlessSession& session) {
    table.Register("settings",
                   "changes `sound`, `music`, `notifications` (true or false) and `language` (\"en\", \"zh\", "
                   "\"ja\") through the settings menu's switches and the language menu (a new language reloads "
                   "the stage); answers the settings",
                   [&session](const Args& args) { return Settings(args, session); });
    table.Register("scroll",
                   "scrolls the stage: `to` \"top\" or \"bottom\" glides there as the Home and End keys do, `by` "
                   "canvas units (positive shows what lies above) scrolls as the wheel does, never past an end; "
                   "answers the position (0 bottom, 1 top)",
                   [&session](const Args& args) { return Scroll(args, session); });
}

}  // namespace vs::control
