/*
 * Runs one row of the language menu. Awake compares the row's code with the current locale and
 * hides either the select button or the mark. Select fills the shared confirmation question and
 * stores the submit action in the dialog; nothing changes until that action runs.
 */
#include "ui/settings/LanguageSelector.h"

#include <array>
#include <utility>

#include "core/game/GameManager.h"
#include "core/seams/Seams.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/menu/ConfirmDialog.h"

namespace vs {
namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kLocales = {{
    {"zh", "简体中文"},
    {"ja", "日本語"},
    {"en", "English"},
}};

std::string CurrentLocale() {
    const LocalizationManager* texts = LocalizationManager::instance.Get();
    // Without a localization manager the fallback locale counts as current, so its row carries the
    // mark.
    return texts ? texts->m_Locale : std::string(LocalizationManager::kFallbackLocale);
}

/// `text` with its first "{}" replaced by `value`.
std::string Fill(std::string text, std::string_view value) {
    const std::size_t at = text.find("{}");
    if (at != std::string::npos) text.replace(at, 2, value);
    return text;
}

}  // namespace

std::string_view LanguageSelector::DisplayName(std::string_view locale) {
    for (const auto& [code, name] : kLocales) {
        if (code == locale) return name;
    }
    // An unknown code yields an empty name, which would leave a gap in the confirmation question.
    return {};
}

void LanguageSelector::Awake() {
    const bool current = m_Locale == CurrentLocale();
    if (current) {
        if (Button* select = m_SelectButton.Get()) select->gameObject().SetActive(false);
    } else if (GameObject* mark = m_SelectedButton.Get()) {
        mark->SetActive(false);
    }
    if (Button* select = m_SelectButton.Get()) select->onClick.AddListener(*this, [this] { Select(); });
}

void LanguageSelector::Select() {
    ConfirmDialog* dialog = m_Dialog.Get();
    if (!dialog) return;
    if (Text* question = dialog->m_AlertMessage.Get()) {
        question->text = Fill(Seams::Get().texts->Localize("language_confirm_msg"), DisplayName(m_Locale));
    }
    // Captures a copy of the code and not the row, so the action does not depend on the row still
    // existing. Each Select overwrites the previous action, so the row pressed last decides.
    dialog->m_OnSubmit = [locale = m_Locale] {
        LocalizationManager* texts = LocalizationManager::instance.Get();
        if (!texts) {
            log::Warning("LANGUAGE", "no localization manager: the language stays");
            return;
        }
        // The locale must be set before the reload, because the rebuilt texts are looked up with
        // it.
        texts->SetLocale(locale);
        // The reload rebuilds the stage and with it every text in the new language.
        if (GameManager* gm = GameManager::Instance.Get()) gm->Reload();
    };
    dialog->Show();
}

}  // namespace vs
