#pragma once
// The generic yes/no dialog: the caller writes the question, sets what submit
// does, and shows it. Always a dialog (stack-style), whatever the scene says.

#include <functional>

#include "platform/engine/Object.h"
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
    /// Run on submit, if set; a new assignment replaces the old one.
    OnSubmit m_OnSubmit;

    ConfirmDialog() = default;
    ConfirmDialog(const ConfirmDialog& other);

    /// Becomes stack-style and wires cancel (close) and submit (run m_OnSubmit, close).
    void Awake() override;
    void RemapReferences(Remapper& remap) override;

private:
    void Submit();
};

}  // namespace vs
