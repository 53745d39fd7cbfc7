/*
 * Reuses one dialog of the scene for both kinds of shortage. Awake registers it in s_Live and
 * wires the button once; Create finds it through instance and has Fill write the texts and the
 * target menu. The caller then calls Show, and a press goes to whichever target the latest Fill
 * stored.
 */
#include "rewards/shop/CashLessDialog.h"

#include "core/game/GameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/menu/MenuText.h"

namespace vs {

void CashLessDialog::Awake() {
    s_Live = this;
    if (m_Button) {
        // The listener reads m_Target at the moment of the press, so Create can change the
        // destination without touching the button's listeners.
        m_Button->onClick.AddListener(*this, [this] { OpenTarget(); });
    }
    MenuController::Awake();
}

void CashLessDialog::OnDestroy() {
    // Only the registered dialog clears the entry. If A wakes, then B, and A is destroyed
    // afterwards, s_Live still points to B.
    if (s_Live.Get() == this) {
        s_Live = nullptr;
    }
}

CashLessDialog* CashLessDialog::Create(Shortage shortage) {
    CashLessDialog* dialog = instance.Get();
    if (!dialog) {
        return nullptr;
    }
    switch (shortage) {
        case Shortage::Cash:
            dialog->Fill(KEY_CASH_LESS, KEY_CASH_LESS_MSG, KEY_BUY_CASH, dialog->m_StoreMenu.Get());
            break;
        case Shortage::Diamonds:
            dialog->Fill(KEY_DIAMOND_LESS, KEY_DIAMOND_LESS_MSG, KEY_BUY_DIAMOND, dialog->m_PurchaseMenu.Get());
            break;
    }
    return dialog;
}

void CashLessDialog::Fill(std::string_view title, std::string_view message, std::string_view button,
                          MenuController* target) {
    if (m_Title) {
        m_Title->text = menu::Localize(title);
    }
    if (m_Message) {
        m_Message->text = menu::Localize(message);
    }
    if (m_Button) {
        if (Text* caption = m_Button->gameObject().GetComponentInChildren<Text>(true)) {
            caption->text = menu::Localize(button);
        }
    }
    // Stored even when the scene has no such menu; the empty target then makes OpenTarget close
    // the dialog.
    m_Target = target;
}

void CashLessDialog::Show() {
    MenuController::Show();
    if (GameManager* manager = GameManager::Instance.Get()) {
        manager->PlayAudioSource(m_AudioClip, 1.0f);
    }
}

void CashLessDialog::OpenTarget() {
    if (MenuController* target = m_Target.Get()) {
        // The shop is an ordinary menu: opening it closes this dialog and the
        // menu it was shown over.
        target->Show();
    } else {
        Dismiss();
    }
}

}  // namespace vs
