// The wallet's operations: the balances and their rules live in the owned
// Wallet part; here they meet the income boards, the skills and the change
// events.

#include <algorithm>
#include <optional>

#include "core/game/BuildFlags.h"
#include "core/game/GameManager.h"
#include "core/income/CashBoard.h"
#include "core/seams/Seams.h"

namespace vs {

// Changes the balances through Wallet and raises OnCashChanged only when Wallet reports a change.
// Cash set or added in the normal way carries the factor of the cash board, while
// AddCashWithoutInc leaves it out. The boards are optional: without them the factors are 1, the
// setters do nothing and the getters return null.
void GameManager::SetTotalCash(double value) {
    if (m_Wallet.SetCash(value, m_CashIncFactor())) {
        OnCashChanged.Invoke();
    }
}

void GameManager::SetTotalSuperCash(int value) {
    if (m_Wallet.SetSuperCash(value)) {
        OnCashChanged.Invoke();
    }
}

void GameManager::AddCash(double cash) {
    // The first cash added in guided mode ends that mode, which starts the automatic work and
    // enables scrolling again before the balance changes.
    if (IsGuidingMode()) {
        FinishGuidingMode();
    }
    SetTotalCash(TotalCash() + cash);
}

void GameManager::AddCashWithoutInc(double cash) {
    if (m_Wallet.AddCashWithoutFactor(cash)) {
        OnCashChanged.Invoke();
    }
}

void GameManager::AddSuperCash(int superCash) {
    if (m_Wallet.AddSuperCash(superCash)) {
        OnCashChanged.Invoke();
    }
}

float GameManager::m_CashIncFactor() const {
    if (!m_CashBoard) {
        return 1.0f;
    }
    // Stays empty unless a watch-ads increase is on the board; only then is the skills' promote
    // rate passed on.
    std::optional<float> promotion;
    if (m_CashBoard->WatchAdsIncreasement()) {
        promotion = Seams::Get().skills->WatchAdsPromoteRate();
    }
    return Wallet::CashIncomeFactor(m_CashBoard->Factor(), promotion);
}

float GameManager::m_IdleCashIncFactor() const {
    return m_IdleCashBoard ? m_IdleCashBoard->Factor() : 1.0f;
}

void GameManager::SetCashIncFactor(float factor, int time) {
    if (m_CashBoard) m_CashBoard->AddIncreasement(factor, time, false);
}

void GameManager::RemoveCashIncFactor(bool isStatue) {
    if (m_CashBoard) m_CashBoard->RemoveIncreasement(isStatue);
}

void GameManager::SetIdleCashIncFactor(float factor, int time) {
    if (m_IdleCashBoard) m_IdleCashBoard->AddIncreasement(factor, time, false);
}

void GameManager::RemoveIdleCashIncFactor() {
    if (m_IdleCashBoard) m_IdleCashBoard->RemoveIncreasement(false);
}

void GameManager::SetCashIncFactorForever(float factor) {
    if (m_CashBoard) m_CashBoard->AddIncreasement(factor, Increasement::kForever, false);
}

void GameManager::SetIdleCashIncFactorForever(float factor) {
    if (m_IdleCashBoard) m_IdleCashBoard->AddIncreasement(factor, Increasement::kForever, false);
}

void GameManager::SetWatchAdsCashIncreasement(float factor, int time) {
    // The only setter here that passes true, which marks the increase as the watch-ads one.
    if (m_CashBoard) m_CashBoard->AddIncreasement(factor, time, true);
}

const Increasement* GameManager::GetWatchAdsCashIncreasement() const {
    return m_CashBoard ? m_CashBoard->WatchAdsIncreasement() : nullptr;
}

const Increasement* GameManager::GetIdleCashIncreasement() const {
    if (!m_IdleCashBoard || !m_IdleCashBoard->m_Increasements) {
        return nullptr;
    }
    for (const Increasement& inc : m_IdleCashBoard->m_Increasements->datas) {
        // Returns the first increase that runs out, skipping permanent ones. The pointer leads
        // into the board's own list, so use it before that list changes.
        if (!inc.Forever()) return &inc;
    }
    return nullptr;
}

void GameManager::FreshCountingDownTimer() {
    // Each call counts as one second on both boards, so the caller must keep to that pace.
    if (m_IdleCashBoard) m_IdleCashBoard->UpdateForSeconds(1);
    if (m_CashBoard) m_CashBoard->UpdateForSeconds(1);
}

void GameManager::ShowNoEnoughCash() {
    Alert("no_enough_cash");
}

void GameManager::TestAddCash() {
    if (!BuildFlags::IsDevelopmentBuild()) {
        return;
    }
    // From 100 it asks for a total of 1000, with the income factor passed along as for other cash.
    SetTotalCash(TotalCash() * 10.0);
}

float GameManager::CostDownRate() const {
    return Seams::Get().skills->CostDownRate();
}

}  // namespace vs
