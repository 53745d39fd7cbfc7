// The wallet: cash and super cash, the income factors of the two boards and
// the exchange rate of diamonds.

#include <algorithm>
#include <cmath>

#include "core/game/BuildFlags.h"
#include "core/game/GameManager.h"
#include "core/income/CashBoard.h"
#include "core/prefs/Key.h"
#include "core/prefs/PrefsExt.h"
#include "core/seams/Seams.h"
#include "platform/log/Log.h"

namespace vs {

void GameManager::SetTotalCash(double value) {
    if (!std::isfinite(value)) {
        // A non-finite balance could never be paid from or stored again.
        log::Error("WALLET", "refused to set the cash balance to {}", value);
        return;
    }
    const double balance = m_TotalCash;
    if (value > balance) {
        m_TotalCash = balance + (value - balance) * static_cast<double>(m_CashIncFactor());
    } else {
        m_TotalCash = value;
    }
    OnCashChanged.Invoke();
}

void GameManager::SetTotalSuperCash(int value) {
    m_TotalSuperCash = value;
    OnCashChanged.Invoke();
}

void GameManager::AddCash(double cash) {
    if (IsGuidingMode()) {
        FinishGuidingMode();
    }
    SetTotalCash(TotalCash() + cash);
}

void GameManager::AddCashWithoutInc(double cash) {
    if (!std::isfinite(m_TotalCash + cash)) {
        log::Error("WALLET", "refused to add {} to the cash balance", cash);
        return;
    }
    m_TotalCash += cash;
    OnCashChanged.Invoke();
}

void GameManager::AddSuperCash(int superCash) {
    m_TotalSuperCash += superCash;
    OnCashChanged.Invoke();
}

float GameManager::m_CashIncFactor() const {
    if (!m_CashBoard) {
        return 1.0f;
    }
    const float factor = m_CashBoard->Factor();
    if (m_CashBoard->WatchAdsIncreasement()) {
        return factor + (Seams::Get().skills->WatchAdsPromoteRate() - 1.0f);
    }
    return factor;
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
        if (!inc.Forever()) return &inc;
    }
    return nullptr;
}

void GameManager::FreshCountingDownTimer() {
    if (m_IdleCashBoard) m_IdleCashBoard->UpdateForSeconds(1);
    if (m_CashBoard) m_CashBoard->UpdateForSeconds(1);
}

double GameManager::ConvertDiamondsToCash(int diamonds) const {
    return PrefsExt::GetDouble(Key::CONVERT_RATE, 0.0) * diamonds;
}

void GameManager::ShowNoEnoughCash() {
    Alert("no_enough_cash");
}

void GameManager::TestAddCash() {
    if (!BuildFlags::IsDevelopmentBuild()) {
        return;
    }
    SetTotalCash(m_TotalCash * 10.0);
}

float GameManager::CostDownRate() const {
    return Seams::Get().skills->CostDownRate();
}

void GameManager::UpdateIdleCashRate() {
    if (IsGuidingMode() || !Seams::Get().skills->AutoworkMode()) {
        return;
    }
    IElevatorUnit* elevator = StageUnits::elevator.Get();
    IWareHouseUnit* wareHouse = StageUnits::wareHouse.Get();
    if (!elevator || !wareHouse) {
        return;
    }
    double shafts = 0.0;
    for (const auto& shaft : m_Shafts) {
        if (shaft) shafts += shaft->ShaftSpeed();
    }
    const double rate = std::min({shafts, elevator->ElevatorSpeed(), wareHouse->WareHouseSpeed()}) / 10.0;
    if (!(rate >= m_IdleCashRate)) {
        return;  // the rate never goes down
    }
    m_IdleCashRate = rate;
    OnIdleCashChanged.Invoke();
}

void GameManager::ShowCollectMenu() {
    CancelAllLocalNotifications();
    if (IsScreenHeld() || Seams::Get().menus->IsLuckyWheelOfferOnTop() || !Seams::Get().skills->AutoworkMode() ||
        m_IdleCashRate == 0.0) {
        return;
    }
    Seams::Get().menus->OfferIdleCash();
}

}  // namespace vs
