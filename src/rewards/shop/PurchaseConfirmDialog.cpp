/*
 * Keeps one reusable question dialog per scene, registered in s_Live by Awake. Create refills its
 * picture and texts and swaps the yes listener for the new purchase, and the caller then shows it.
 */
#include "rewards/shop/PurchaseConfirmDialog.h"

#include <utility>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace vs {

void PurchaseConfirmDialog::Awake() {
    // Set ahead of the base Awake, so that the base set-up already sees it.
    m_StackStyle = true;
    s_Live = this;
    if (Button* cancel = m_CancelButton.Get()) cancel->onClick.AddListener(*this, [this] { Dismiss(); });
    MenuController::Awake();
}

void PurchaseConfirmDialog::OnDestroy() {
    // An older dialog's end must not unregister a newer one that has woken since.
    if (s_Live.Get() == this) s_Live = nullptr;
}

PurchaseConfirmDialog* PurchaseConfirmDialog::Create(const std::string& iconSprite, const std::string& price,
                                                     const std::string& brief, OnConfirmPurchase callback) {
    PurchaseConfirmDialog* dialog = instance.Get();
    if (!dialog) return nullptr;
    if (Image* icon = dialog->m_GoodIcon.Get()) icon->sprite = iconSprite;
    if (Text* text = dialog->m_Price.Get()) text->text = price;
    if (Text* text = dialog->m_GoodBrief.Get()) text->text = brief;
    if (Button* confirm = dialog->m_ComfirmButton.Get()) {
        // The new purchase replaces the last one; the button's click sound stays.
        dialog->m_OnConfirm = confirm->onClick.Subscribe([dialog, run = std::move(callback)] {
            // The purchase runs before the dialog closes; an empty callback is skipped and yes
            // then just closes.
            if (run) run();
            dialog->Dismiss();
        });
    }
    return dialog;
}

}  // namespace vs
