#pragma once
// Fills the Text on its object with the localized text of a key, and keeps it
// in the current language while the label is active.

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneFields.h"

namespace vs {

class Text;

class LocalizedText : public Behaviour {
public:
    /// A copy keeps the key only: its own Text and subscription are found at its start.
    static constexpr auto SceneFields() { return FieldsOf<LocalizedText>(field::Optional("key", &LocalizedText::key)); }

    /// Takes the Text of this object and shows the key's text (see SetLocalizedValue);
    /// when it did, the label follows OnLanguageChanged from now on.
    void Start() override;
    /// A label that follows the language refreshes and listens again on return.
    void OnEnable() override;
    /// An inactive label stops listening.
    void OnDisable() override;

    /// Shows the key's text again (also after other code put other text there).
    /// Leaves the label as it is when the key has no text, or when the text holds
    /// "{0}": such a text is filled in by the code that owns the label.
    void SetLocalizedValue();

    std::string key;    ///< the localization key (set by the scene)
    Ref<Text> m_Text;   ///< the label on this object (taken at the start)

private:
    /// True when the text was set.
    bool ApplyText();
    void Listen();

    Subscription m_LanguageChanged;
    bool m_FollowsLanguage = false;
};

}  // namespace vs
