/*
 * Prices the next shaft and builds it, in cash or in diamonds as m_UseCash says. Start fills the
 * references the scene left unset, ties the press to the matching Upgrade method and redraws the
 * sign after each new shaft or cash change. The drawing and the purchase each work the price out
 * afresh from NextShaftNumber, so no stored price can go stale. A purchase passes the guide, the
 * room on the stage and the wallet, in that order, before anything is charged.
 */
#include "upgrades/ButtonNewShaft.h"

#include "core/game/GameManager.h"
#include "core/seams/Seams.h"
#include "core/util/CashUtil.h"
#include "core/util/ColorUtil.h"
#include "platform/log/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "production/model/Shaft.h"
#include "rewards/shop/CashLessDialog.h"

namespace vs {

// With 4 shafts built this gives 5. Without a manager the count reads as 0, so the sign shows the
// price of shaft 1.
int ButtonNewShaft::NextShaftNumber() {
    GameManager* manager = GameManager::Instance.Get();
    return (manager ? manager->TotalShaftNumber() : 0) + 1;
}

bool ButtonNewShaft::StageHasRoom(const GameManager& manager) {
    if (manager.CanBuildShaft()) {
        return true;
    }
    // Charging first would take the price for a shaft that is never built.
    log::Warning("UPGRADES", "no further shaft can be built on this stage; nothing is charged");
    return false;
}

// False while a guided stage has no shaft yet, so the tutorial's first shaft can still be built;
// from then on both Upgrade methods return silently.
bool ButtonNewShaft::DisableDuringGuide() {
    GameManager* manager = GameManager::Instance.Get();
    return manager && manager->IsGuidingMode() && manager->TotalShaftNumber() >= 1;
}

void ButtonNewShaft::Start() {
    if (!m_Button) m_Button = gameObject().GetComponentInChildren<Button>(true);
    if (!m_Image) m_Image = GetComponent<Image>();
    if (!m_Text) m_Text = gameObject().GetComponentInChildren<Text>(true);
    if (!m_FloatingArrow) m_FloatingArrow = gameObject().Find("FloatingArrow");
    if (m_Button) {
        m_Button->onClick.AddListener(*this, [this] {
            // The flag is read at each press, not when the listener is added, so a later change of
            // m_UseCash takes effect without new wiring.
            if (m_UseCash) {
                UpgradeUsingCash();
            } else {
                UpgradeUsingSupercash();
            }
        });
    }
    UpdateText();
    if (GameManager* manager = GameManager::Instance.Get()) {
        Listen(manager->OnNewShaft, [this] { UpdateText(); });
        Listen(manager->OnCashChanged, [this] { UpdateText(); });
        // A guided stage without a shaft starts with the first step on the cash sign; the copy
        // must not build on its own, so its sign logic is off.
        if (m_UseCash && m_Button && manager->IsGuidingMode() && manager->TotalShaftNumber() == 0) {
            Seams::Get().tutorial->Show(GuideItem(*m_Button, "guide01", {GuideItem::Off<ButtonNewShaft>()}));
        }
    }
}

void ButtonNewShaft::UpdateText() {
    if (m_UseCash) {
        UpdateTextForCash();
    } else {
        UpdateTextForSupercash();
    }
}

void ButtonNewShaft::ShowArrowBeforeFirstShaft() {
    if (m_FloatingArrow) {
        GameManager* manager = GameManager::Instance.Get();
        m_FloatingArrow->SetActive(!manager || manager->TotalShaftNumber() == 0);
    }
}

void ButtonNewShaft::UpdateTextForCash() {
    const double price = Shaft::CashForNewShaft(NextShaftNumber());
    GameManager* manager = GameManager::Instance.Get();
    // The same comparison as in UpgradeUsingCash, so a pressable sign is one that can be paid: at
    // a price of 100, a wallet of 100 is enough and 99 greys the sign. Without a manager the
    // wallet counts as 0.
    const bool affordable = price <= (manager ? manager->TotalCash() : 0.0);
    if (m_Text) {
        m_Text->text = CashUtil::CashToString(price);
        m_Text->color = affordable ? Color::White() : ColorUtil::red;
    }
    if (m_Button) m_Button->SetInteractable(affordable);
    if (m_Image) m_Image->color = affordable ? Color::White() : kDisabledTint;
    ShowArrowBeforeFirstShaft();
}

// Only the text turns red here. The button is left alone, because a press without enough diamonds
// must still reach UpgradeUsingSupercash to open the dialog.
void ButtonNewShaft::UpdateTextForSupercash() {
    const int price = Shaft::SupercashForNewShaft(NextShaftNumber());
    GameManager* manager = GameManager::Instance.Get();
    const bool affordable = (manager ? manager->TotalSuperCash() : 0) >= price;
    if (m_Text) {
        m_Text->text = std::to_string(price);
        m_Text->color = affordable ? Color::White() : ColorUtil::red;
    }
    ShowArrowBeforeFirstShaft();
}

void ButtonNewShaft::UpgradeUsingCash() {
    GameManager* manager = GameManager::Instance.Get();
    // The null test must come first, since StageHasRoom takes a reference. The guide is asked
    // before the room, so a press held back by the tutorial logs no warning.
    if (!manager || DisableDuringGuide() || !StageHasRoom(*manager)) {
        return;
    }
    const double price = Shaft::CashForNewShaft(NextShaftNumber());
    if (price <= manager->TotalCash()) {
        manager->PlayUpgradeSuccess();
        // The price is taken before the shaft is added, so a redraw set off by the new shaft
        // compares the following price with the reduced wallet.
        manager->SetTotalCash(manager->TotalCash() - price);
        manager->NewShaft(true);
    } else {
        manager->ShowNoEnoughCash();
    }
}

void ButtonNewShaft::UpgradeUsingSupercash() {
    GameManager* manager = GameManager::Instance.Get();
    if (!manager || DisableDuringGuide() || !StageHasRoom(*manager)) {
        return;
    }
    const int price = Shaft::SupercashForNewShaft(NextShaftNumber());
    // Being short ends the purchase here whether or not a dialog could be created; nothing has
    // been charged yet.
    if (manager->TotalSuperCash() < price) {
        if (CashLessDialog* dialog = CashLessDialog::CreateDiamondLessDialog()) {
            dialog->Show();
        }
        return;
    }
    manager->OnButtonClicked(false);  // the sign's own click
    manager->PlayUpgradeSuccess();
    manager->SetTotalSuperCash(manager->TotalSuperCash() - price);
    manager->NewShaft(true);
}

}  // namespace vs
