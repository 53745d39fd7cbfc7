/*
 * Sells a timed rise of the cash income. FactorText and DurationText feed both the good's labels
 * and its confirmation sentence, so the two agree, and OnPurchase passes the same two fields to
 * the manager.
 */
#include "rewards/shop/GoodForInvestment.h"

#include <fmt/format.h>

#include "core/game/GameManager.h"
#include "platform/ui/Text.h"
#include "ui/menu/MenuController.h"
#include "ui/menu/MenuText.h"

namespace vs {

void GoodForInvestment::Awake() {
    BaseGood::Awake();
    if (Text* text = m_TextForIncFactor.Get()) text->text = FactorText();
    if (Text* text = m_TextForDuration.Get()) text->text = DurationText();
}

std::string GoodForInvestment::FactorText() const {
    return fmt::format("× {}", m_CashIncFactor);
}

std::string GoodForInvestment::DurationText() const {
    // Only exactly 1 takes the singular key; other values, 0 included, use the plural one.
    if (m_CashIncDurationInHours == 1) return "1 " + menu::Localize(KEY_FOR_HOUR);
    return fmt::format("{} {}", m_CashIncDurationInHours, menu::Localize(KEY_FOR_HOURS));
}

std::string GoodForInvestment::GetGoodBrief() const {
    std::string brief = menu::Fill(menu::Localize(KEY_PURCHASE_INVESTMENT), "{0}", FactorText());
    brief = menu::Fill(std::move(brief), "{1}", DurationText());
    // Only the Latin capitals: the other scripts have no case, and their bytes stay whole.
    for (char& c : brief) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return brief;
}

void GoodForInvestment::OnPurchase() {
    if (GameManager* manager = GameManager::Instance.Get()) {
        // The manager is given seconds: 2 hours become 7200. The backup follows so that it
        // includes the new factor.
        manager->SetCashIncFactor(m_CashIncFactor, m_CashIncDurationInHours * 3600);
        manager->Backup(false);
    }
    MenuController::DismissCurrent();
}

}  // namespace vs
