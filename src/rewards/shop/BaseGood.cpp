/*
 * Runs the sale of a good for diamonds, from the press of its button to the payment. Awake finds
 * the button and label and wires the press to Buy, which compares the balance with the price and
 * opens either the shortage dialog or the confirmation question. The question's yes calls
 * Confirmed, which checks again, takes the diamonds and only then hands over to the derived
 * class's OnPurchase.
 */
#include "rewards/shop/BaseGood.h"

#include <string>

#include "core/game/GameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rewards/shop/CashLessDialog.h"
#include "rewards/shop/PurchaseConfirmDialog.h"
#include "ui/effects/ButtonClick.h"
#include "ui/menu/MenuText.h"

namespace vs {

void BaseGood::Awake() {
    if (!m_PurchaseButton) m_PurchaseButton = gameObject().GetComponentInChildren<Button>(true);
    Button* button = m_PurchaseButton.Get();
    // Without a button there is nothing to press, so the price label is left unwritten too.
    if (!button) return;
    if (!m_PriceText) m_PriceText = button->gameObject().GetComponentInChildren<Text>(true);
    if (Text* price = m_PriceText.Get()) price->text = std::to_string(m_Price);
    button->onClick.AddListener(*this, [this] { Buy(); });
    if (!button->GetComponent<ButtonClick>()) button->gameObject().AddComponent<ButtonClick>().m_IsConfigButton = false;
}

std::string BaseGood::GetGoodPrice() const {
    return menu::Localize(KEY_FOR_PAY) + std::to_string(m_Price);
}

void BaseGood::Buy() {
    const GameManager* manager = GameManager::Instance.Get();
    if (!manager) return;
    // A balance equal to the price is enough: at a price of 50, 50 diamonds reach the question and
    // 49 open the shortage dialog.
    if (manager->TotalSuperCash() < m_Price) {
        if (CashLessDialog* dialog = CashLessDialog::Create(CashLessDialog::Shortage::Diamonds)) dialog->Show();
        return;
    }
    const std::string icon = m_GoodIcon ? m_GoodIcon->sprite : std::string();
    // The answer comes after this call has returned, so the callback goes through a Ref and checks
    // it instead of relying on a raw this.
    Ref<BaseGood> self(this);
    if (PurchaseConfirmDialog* dialog = PurchaseConfirmDialog::Create(icon, GetGoodPrice(), GetGoodBrief(), [self] {
            if (BaseGood* good = self.Get()) good->Confirmed();
        })) {
        dialog->Show();
    }
}

void BaseGood::Confirmed() {
    GameManager* manager = GameManager::Instance.Get();
    // The balance may have changed while the question was open.
    if (!manager || manager->TotalSuperCash() < m_Price) {
        if (CashLessDialog* dialog = CashLessDialog::Create(CashLessDialog::Shortage::Diamonds)) dialog->Show();
        return;
    }
    // Paid before OnPurchase, so the backup a derived good makes there already holds the reduced
    // balance.
    manager->SetTotalSuperCash(manager->TotalSuperCash() - m_Price);
    manager->PlayAudioSource(m_AudioClip, 1.0f);
    OnPurchase();
}

}  // namespace vs
