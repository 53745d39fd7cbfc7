#pragma once
// One row of the language menu: the language's name, a select button and a
// mark for the language shown now. Selecting asks for confirmation; confirming
// stores the language and reloads the stage, which builds every text (and its
// fonts) anew.

#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneFields.h"

namespace vs {

class Button;
class ConfirmDialog;

class LanguageSelector : public Behaviour {
public:
    /// The display name of a supported language code ("zh" → "简体中文"), or empty.
    [[nodiscard]] static std::string_view DisplayName(std::string_view locale);

    /// The row's language code.
    std::string m_Locale;
    /// The confirmation dialog the select button prepares and opens.
    Ref<ConfirmDialog> m_Dialog;
    Ref<Button> m_SelectButton;
    /// The mark shown on the current language's row.
    Ref<GameObject> m_SelectedButton;

    /// What a scene builder owes the row.
    static constexpr auto SceneFields() {
        return FieldsOf<LanguageSelector>(field::Required("m_Locale", &LanguageSelector::m_Locale),
                                          field::Required("m_Dialog", &LanguageSelector::m_Dialog),
                                          field::Required("m_SelectButton", &LanguageSelector::m_SelectButton),
                                          field::Required("m_SelectedButton", &LanguageSelector::m_SelectedButton));
    }

    /// Shows the select button or the selected mark and wires the select button.
    void Awake() override;

    /// What the select button does: writes the question, sets the submit and opens the dialog.
    void Select();
};

}  // namespace vs
