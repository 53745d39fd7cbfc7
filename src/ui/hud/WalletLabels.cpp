#include "ui/hud/WalletLabels.h"

#include <string>

#include "core/game/GameManager.h"
#include "core/util/CashUtil.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"

namespace vs {

void WalletLabel::OnEnable() {
    if (!m_Text) m_Text = GetComponent<Text>();
    if (GameManager* gm = GameManager::Instance.Get()) {
        if (m_Figure == WalletFigure::IdleRate) {
            Listen(gm->OnIdleCashChanged, [this] { Refresh(); });
        } else {
            Listen(gm->OnCashChanged, [this] { Refresh(); });
        }
    }
    Refresh();
}

void WalletLabel::OnDisable() { UnsubscribeAll(); }

void WalletLabel::Refresh() {
    Text* text = m_Text.Get();
    GameManager* gm = GameManager::Instance.Get();
    if (!text || !gm) return;
    switch (m_Figure) {
        case WalletFigure::Cash: text->text = CashUtil::CashToString(gm->TotalCash()); break;
        case WalletFigure::SuperCash: text->text = std::to_string(gm->TotalSuperCash()); break;
        case WalletFigure::IdleRate: text->text = CashUtil::CashToString(gm->IdleCashRate()) + "/s"; break;
    }
}

}  // namespace vs
