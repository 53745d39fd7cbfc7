#pragma once
// The generic yes/no dialog: the caller writes the question, sets what submit
// does, and shows it. Always a dialog (stack-style), whatever the scene says.

#include <functional>

#include "platform/engine/Object.h"
#include "platform/engine/SceneFields.h"
#include "ui/menu/MenuController.h"

namespace vs {

class Text;

class ConfirmDialog : public MenuController {
public:
    /// What submit does before the dialog closes.
    using OnSubmit = std::function<void()>;

    Ref<Button> m_SubmitButton;
    Ref<Button> m_CancelButton;
    /// The question, written by the caller.
    Ref<Text> m_AlertMessage;
    /// Run on submit, if set; a new assignment replaces the old one. Not copied.
    OnSubmit m_OnSubmit;

    /// The fields a copy takes, and what a scene builder owes each.
    static constexpr auto SceneFields() {
        return FieldsOf<ConfirmDialog>(MenuController::SceneFields(),
                                       field::Required("m_SubmitButton", &ConfirmDialog::m_SubmitButton),
                                       field::Required("m_CancelButton", &ConfirmDialog::m_CancelButton),
                                       field::Optional("m_AlertMessage", &ConfirmDialog::m_AlertMessage));
    }

    /// Becomes stack-style and wires cancel (close) and submit (run m_OnSubmit, close).
    void Awake() override;

private:
    void Submit();
};

}  // namespace vs
