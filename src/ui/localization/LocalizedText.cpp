/*
 * Puts the text for a key into the Text on the same object and keeps it current. Start makes the
 * first attempt; after a success, OnEnable and the language event repeat it, and OnDisable ends
 * the subscription.
 */
#include "ui/localization/LocalizedText.h"

#include <optional>

#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "platform/ui/Text.h"
#include "ui/localization/LocalizationManager.h"

namespace vs {

void LocalizedText::Start() {
    m_Text = GetComponent<Text>();
    if (!m_Text) {
        log::Warning("LOCALIZATION", "'{}' has a localized text '{}' but no Text", gameObject().Path(), key);
        return;
    }
    if (ApplyText()) {
        // Stays false when the first attempt fails, so OnEnable leaves such a label alone.
        m_FollowsLanguage = true;
        Listen();
    }
}

void LocalizedText::OnEnable() {
    // Before the first start there is nothing to follow yet; Start decides.
    if (!m_FollowsLanguage) return;
    ApplyText();  // the language may have changed while the label was hidden
    Listen();
}

void LocalizedText::OnDisable() { m_LanguageChanged.Unsubscribe(); }

void LocalizedText::SetLocalizedValue() { ApplyText(); }

bool LocalizedText::ApplyText() {
    // SetLocalizedValue may run before Start has found the Text.
    if (!m_Text) m_Text = GetComponent<Text>();
    const LocalizationManager* manager = LocalizationManager::instance.Get();
    if (!m_Text || manager == nullptr) return false;
    const std::optional<std::string> text = manager->FindLocalizedValue(key);
    // A text with "{0}" still needs a value filled in, so the label keeps what it has and the raw
    // placeholder is not shown.
    if (!text || text->empty() || text->find("{0}") != std::string::npos) return false;
    m_Text->text = *text;
    return true;
}

void LocalizedText::Listen() {
    LocalizationManager* manager = LocalizationManager::instance.Get();
    if (manager == nullptr) return;
    m_LanguageChanged = manager->OnLanguageChanged.Subscribe([this] {
        if (!IsDestroying()) ApplyText();
    });
}

}  // namespace vs
