#include "core/wallet/Wallet.h"

#include <cassert>
#include <cmath>
#include <string>

#include "core/prefs/Key.h"
#include "core/prefs/PrefsExt.h"
#include "platform/log/Log.h"

namespace vs {

float Wallet::CashIncomeFactor(float boardFactor, std::optional<float> watchAdsPromoteRate) {
    if (watchAdsPromoteRate) {
        return boardFactor + (*watchAdsPromoteRate - 1.0f);
    }
    return boardFactor;
}

bool Wallet::SetCash(double value, float incomeFactor) {
    if (!std::isfinite(value)) {
        // A non-finite balance could never be paid from or stored again.
        log::Error("WALLET", "refused to set the cash balance to {}", value);
        return false;
    }
    const double balance = m_Cash;
    if (value > balance) {
        m_Cash = balance + (value - balance) * static_cast<double>(incomeFactor);
    } else {
        m_Cash = value;
    }
    return true;
}

bool Wallet::AddCashWithoutFactor(double cash) {
    if (!std::isfinite(m_Cash + cash)) {
        log::Error("WALLET", "refused to add {} to the cash balance", cash);
        return false;
    }
    m_Cash += cash;
    return true;
}

bool Wallet::RaiseIdleCashRate(double rate) {
    if (!(rate >= m_IdleCashRate)) {
        return false;  // the rate never goes down
    }
    m_IdleCashRate = rate;
    return true;
}

double Wallet::ConvertDiamondsToCash(int diamonds) {
    return PrefsExt::GetDouble(Key::CONVERT_RATE, 0.0) * diamonds;
}

bool Wallet::StoreExchangeRate(double cash, int superCash, int shaftNumber) {
    if (superCash <= 0) {
        // A free shaft in diamonds gives no rate; keep the last one rather than infinity.
        log::Warning("GAME", "shaft {} costs no super cash; the diamond rate stays as it was", shaftNumber);
        return false;
    }
    PrefsExt::SetDouble(Key::CONVERT_RATE, cash / superCash);
    return true;
}

void Wallet::Load(std::string_view stageName) {
    m_SuperCash = PrefsExt::GetInt(Key::SUPERCASH);
    m_Cash = PrefsExt::GetDouble(Key::CASH, 0.0);
    m_IdleCashRate = PrefsExt::For(std::string(stageName)).GetDouble(Key::IDLECASH, 0.0);
    if (!std::isfinite(m_Cash)) {
        log::Warning("GAME", "stored cash is not a number; starting from 0");
        m_Cash = 0.0;
    }
    if (!std::isfinite(m_IdleCashRate)) {
        log::Warning("GAME", "stored idle cash rate of {} is not a number; starting from 0", stageName);
        m_IdleCashRate = 0.0;
    }
}

void Wallet::SaveBalances() const {
    PrefsExt::SetInt(Key::SUPERCASH, m_SuperCash);
    PrefsExt::SetDouble(Key::CASH, m_Cash);
}

void Wallet::SaveIdleCashRate(std::string_view stageName) const {
    PrefsExt::For(std::string(stageName)).SetDouble(Key::IDLECASH, m_IdleCashRate);
    if (m_IdleCashRate > PrefsExt::GetDouble(Key::MAXIDLECASH)) {
        PrefsExt::SetDouble(Key::MAXIDLECASH, m_IdleCashRate);
    }
}

void Wallet::Restore(double cash, int superCash, double idleCashRate) {
    assert(std::isfinite(cash) && std::isfinite(idleCashRate) && "Wallet::Restore: the balances must be finite");
    m_Cash = cash;
    m_SuperCash = superCash;
    m_IdleCashRate = idleCashRate;
}

}  // namespace vs
