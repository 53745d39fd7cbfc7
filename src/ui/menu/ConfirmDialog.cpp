#include "ui/menu/ConfirmDialog.h"

#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace vs {

ConfirmDialog::ConfirmDialog(const ConfirmDialog& other)
    : MenuController(other),
      m_SubmitButton(other.m_SubmitButton),
      m_CancelButton(other.m_CancelButton),
      m_AlertMessage(other.m_AlertMessage) {}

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

void ConfirmDialog::RemapReferences(Remapper& remap) {
    MenuController::RemapReferences(remap);
    remap(m_SubmitButton);
    remap(m_CancelButton);
    remap(m_AlertMessage);
}

}  // namespace vs
