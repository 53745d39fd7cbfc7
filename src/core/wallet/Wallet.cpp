/*
 * Holds the balances in memory and checks each change to them before it is written, so a refused
 * change leaves the old value in place. Load fills the three members from the preference store,
 * replacing unusable values. The changing methods touch only memory; nothing reaches the store
 * until SaveBalances or SaveIdleCashRate runs. The exchange rate is the exception: it has no
 * member and is read from and written to the store directly.
 */
#include "core/wallet/Wallet.h"

#include <cassert>
#include <cmath>
#include <cstdint>
#include <limits>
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
    double next = value;
    // Only the gain is multiplied. With a balance of 100 and a factor of 2, a value of 150 gives
    // 100 + 50 x 2 = 200, while a value of 60 is a payment and gives exactly 60.
    if (value > balance) {
        next = balance + (value - balance) * static_cast<double>(incomeFactor);
    }
    // Tested before the assignment to m_Cash, so a factor that is not a number cannot destroy the
    // balance.
    if (std::isnan(next)) {
        log::Error("WALLET", "refused an income factor of {}: the balance would not be a number", incomeFactor);
        return false;
    }
    if (std::isinf(next)) {
        // The factor carried a finite value past the largest balance there is: the
        // balance stops there rather than becoming infinite and lost at the next start.
        if (balance != kMaxCash) {
            // Logged only when the balance was not yet at the limit, so later gains there do not
            // repeat the warning.
            log::Warning("WALLET", "the cash balance reached the largest amount it can hold");
        }
        next = std::copysign(kMaxCash, next);
    }
    m_Cash = next;
    return true;
}

bool Wallet::AddCashWithoutFactor(double cash) {
    // The sum is tested before it is stored. Unlike SetCash, an overflowing sum is refused here,
    // not cut to kMaxCash.
    if (!std::isfinite(m_Cash + cash)) {
        log::Error("WALLET", "refused to add {} to the cash balance", cash);
        return false;
    }
    m_Cash += cash;
    return true;
}

bool Wallet::SetSuperCash(int value) {
    if (value < 0) {
        log::Error("WALLET", "refused to set the super cash balance to {}: no payment takes more than there is", value);
        return false;
    }
    m_SuperCash = value;
    return true;
}

bool Wallet::AddSuperCash(int superCash) {
    // In 64 bits the sum of two ints cannot wrap.
    const std::int64_t sum = static_cast<std::int64_t>(m_SuperCash) + superCash;
    if (sum < 0) {
        // Widened before the negation, because the lowest int has no positive counterpart in 32
        // bits.
        log::Error("WALLET", "refused to take {} super cash from a balance of {}",
                   -static_cast<std::int64_t>(superCash), m_SuperCash);
        return false;
    }
    // A balance of 2147483640 plus 10 stops at 2147483647 and still returns true: the gain is cut,
    // not refused.
    if (sum > std::numeric_limits<int>::max()) {
        if (m_SuperCash != std::numeric_limits<int>::max()) {
            log::Warning("WALLET", "the super cash balance reached the largest count it can hold");
        }
        m_SuperCash = std::numeric_limits<int>::max();
        return true;
    }
    m_SuperCash = static_cast<int>(sum);
    return true;
}

bool Wallet::RaiseIdleCashRate(double rate) {
    // Written as a negated >= so that a NaN, for which every ordered comparison is false, is
    // refused too. An equal rate passes and returns true.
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
    // A price of 600 cash or 30 super cash stores 20, after which ConvertDiamondsToCash(5) gives
    // 100.
    PrefsExt::SetDouble(Key::CONVERT_RATE, cash / superCash);
    return true;
}

double Wallet::ReadStoredCash() {
    const std::string text = PrefsExt::GetString(Key::CASH);
    std::optional<double> stored = PrefsExt::TextToDouble(text);
    if (!stored && PrefsExt::IsDecimalTooLarge(text)) {
        // The number is negative only if its first non-blank character is the minus sign; a minus
        // further on, as in an exponent, does not count. "-1e999" becomes minus infinity and ends
        // as 0 below, while "1e999" becomes plus infinity and ends as kMaxCash.
        const bool negative = text.find_first_not_of(" \t\r\n") == text.find('-');
        stored = negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    }
    if (!stored) {
        if (!text.empty()) {
            log::Warning("GAME", "stored cash \"{}\" is not a number; starting from 0", text);
        }
        return 0.0;
    }
    const double cash = *stored;
    if (cash > kMaxCash) {
        // What an overflowing balance was once stored as: the largest balance, not nothing.
        log::Warning("GAME", "stored cash \"{}\" is more than a balance can hold; starting from the largest balance",
                     text);
        return kMaxCash;
    }
    // A NaN fails both the test above and the one below, so without its own test it would be
    // returned as the balance.
    if (std::isnan(cash)) {
        log::Warning("GAME", "stored cash \"{}\" is not a number; starting from 0", text);
        return 0.0;
    }
    if (cash < 0.0) {
        // No purchase takes more than the balance, so a debt was never earned.
        log::Warning("GAME", "stored cash \"{}\" is below zero; starting from 0", text);
        return 0.0;
    }
    return cash;
}

void Wallet::Load(std::string_view stageName) {
    m_SuperCash = PrefsExt::GetInt(Key::SUPERCASH);
    if (m_SuperCash < 0) {
        log::Warning("GAME", "stored super cash {} is below zero; starting from 0", m_SuperCash);
        m_SuperCash = 0;
    }
    m_Cash = ReadStoredCash();
    m_IdleCashRate = PrefsExt::For(std::string(stageName)).GetDouble(Key::IDLECASH, 0.0);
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
    // The best rate is kept under a key without the stage name, so it is compared across stages
    // and a lower rate leaves it alone.
    if (m_IdleCashRate > PrefsExt::GetDouble(Key::MAXIDLECASH)) {
        PrefsExt::SetDouble(Key::MAXIDLECASH, m_IdleCashRate);
    }
}

// Replaces all three members without reading or writing the store; the asserts state what the
// caller must guarantee.
void Wallet::Restore(double cash, int superCash, double idleCashRate) {
    assert(std::isfinite(cash) && std::isfinite(idleCashRate) && "Wallet::Restore: the balances must be finite");
    assert(superCash >= 0 && "Wallet::Restore: super cash is never below zero");
    m_Cash = cash;
    m_SuperCash = superCash;
    m_IdleCashRate = idleCashRate;
}

}  // namespace vs
