#include "ui/menu/ConfirmDialog.h"

#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace vs {

void ConfirmDialog::Awake() {
    // Set before the base hides the dialog: a Show() that comes before the first
    // frame must already treat it as a dialog.
    m_StackStyle = true;
    if (m_CancelButton) {
        m_CancelButton->onClick.RemoveAllListeners();
        m_CancelButton->onClick.AddListener(*this, [this] { Dismiss(); });
    }
    if (m_SubmitButton) {
        m_SubmitButton->onClick.RemoveAllListeners();
        m_SubmitButton->onClick.AddListener(*this, [this] { Submit(); });
    }
    MenuController::Awake();
}

void ConfirmDialog::Submit() {
    // The callback may show another dialog or replace m_OnSubmit; run a copy.
    if (OnSubmit submit = m_OnSubmit) {
        submit();
    }
    Dismiss();
}

}  // namespace vs
