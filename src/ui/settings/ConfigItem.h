#pragma once
// One row of the settings menu: a label and two buttons, each with its caption
// among its children. The menu writes the texts and wires the buttons.

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneFields.h"

namespace vs {

class Button;
class Text;

class ConfigItem : public Behaviour {
public:
    /// What the row is about ("Sound", "Language", ...).
    Ref<Text> m_Label;
    /// The row's two buttons, in order; the second is hidden on rows with one.
    std::vector<Ref<Button>> m_Buttons;

    /// What a scene builder owes the row.
    static constexpr auto SceneFields() {
        return FieldsOf<ConfigItem>(field::Required("m_Label", &ConfigItem::m_Label),
                                    field::Required("m_Buttons", &ConfigItem::m_Buttons));
    }

    /// Button `index`, or nullptr when the row has no such button.
    [[nodiscard]] Button* ButtonAt(int index) const;
    /// The caption of button `index` (the first text among its children), or nullptr.
    [[nodiscard]] Text* CaptionOf(int index) const;
};

}  // namespace vs
