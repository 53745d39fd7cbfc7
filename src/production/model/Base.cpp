/*
 * Carries out the level arithmetic of a unit and repairs what was read from its stored record.
 * Prices come from LevelCash, rewards from GetRewardsNumber and the table length from TotalLevels,
 * all answered by the derived unit, while the wallet and the price rate come from the current
 * production context. Boosting neither checks nor takes cash, so affordability is a separate
 * question put to CanBoost or MaxBoostLevel. The repair steps rely on the unit's table being
 * loaded, since they compare the stored level with its length.
 */
#include "production/model/Base.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/prefs/PrefsExt.h"
#include "platform/log/Log.h"
#include "production/model/ProductionContext.h"

namespace vs {

int Base::nextLevelForRewards() const {
    const int total = TotalLevels();
    int next = level + 1;
    while (next < total && GetRewardsNumber(next) <= 0) {
        ++next;
    }
    return next;
}

// OnBoost is not raised here: a derived Boost first copies the new level's figures and then calls
// AfterBoost, so handlers see level and figures in step.
void Base::Boost(int levels) {
    if (levels <= 0) {
        return;
    }
    const int total = TotalLevels();
    int rewards = 0;
    for (int step = 0; step < levels && level < total; ++step) {
        ++level;
        const int reward = GetRewardsNumber(level);
        if (reward > 0) {
            preLevelForRewards = level;
            rewards += reward;
        }
    }
    if (rewards > 0) {
        CurrentProductionContext().RewardOnBoost(rewards);
    }
}

int Base::MaxBoostLevel() const {
    const IProductionContext& context = CurrentProductionContext();
    const double cash = context.TotalCash();
    const double rate = context.CostDownRate();
    const int total = TotalLevels();
    double sum = 0.0;
    int extra = 1;
    // The rate applies to each level's price here (CashForBoost applies it to the sum).
    for (; level + extra <= total; ++extra) {
        sum += LevelCash(level + extra) * rate;
        if (sum > cash) {
            break;
        }
    }
    // On a break, `extra` is the first level count the cash cannot cover, hence the minus one.
    // With rate 1, cash 25 and prices 10, 12 and 15, the sums 10 and 22 fit, 37 does not, and 3 -
    // 1 gives 2.
    return extra - 1;
}

double Base::CashForBoost(int n) const {
    const int total = TotalLevels();
    double sum = 0.0;
    for (int step = 1; step <= n && level + step <= total; ++step) {
        sum += LevelCash(level + step);
    }
    return sum * CurrentProductionContext().CostDownRate();
}

bool Base::CanBoost(int levels) const {
    if (level >= TotalLevels()) {
        return false;
    }
    return CashForBoost(levels) <= CurrentProductionContext().TotalCash();
}

void Base::AfterBoost() {
    if (OnBoost.Count() > 0) {
        OnBoost.Invoke();
    }
}

bool Base::ClampStoredLevel(std::string_view unitName) {
    const int total = TotalLevels();
    if (level == 0 || (level >= 1 && level <= total)) {
        return false;
    }
    const int clamped = std::clamp(level, 1, total);
    log::Warning("PRODUCTION", "stored {} level {} is outside 1 to {}; using {}", unitName, level,
                 total, clamped);
    level = clamped;
    // Runs after `level` is corrected, because the last rewarded level may not lie above the
    // current one.
    preLevelForRewards = std::clamp(preLevelForRewards, 1, level);
    return true;
}

bool Base::StoredFiguresNeedTheTable(std::string_view unitName) {
    // The level is settled first; once it has been moved, the stored figures belong to another
    // level, so checking them is pointless.
    if (ClampStoredLevel(unitName)) {
        return true;
    }
    if (!HasWorkingFigures()) {
        log::Warning("PRODUCTION", "stored {} at level {} has figures it cannot work with; using the table's", unitName,
                     level);
        return true;
    }
    return false;
}

double Base::StoredAmount(double amount, std::string_view unitName, std::string_view field) {
    if (std::isfinite(amount) && amount >= 0.0) {
        return amount;
    }
    log::Warning("PRODUCTION", "stored {} {} of {} is not an amount; using 0", unitName, field, amount);
    return 0.0;
}

void Base::NoteDamagedRecord(const json::Json& document, int level, std::string_view key) {
    for (const auto& [name, value] : document.items()) {
        if (value.is_null()) {
            log::Warning("PRODUCTION", "{}: \"{}\" was stored as no number; it reads as missing", key, name);
        }
    }
    if (level == 0) {
        // Every backup writes a level of 1 or more; without one the unit cannot be placed.
        log::Warning("PRODUCTION",
                     "{} holds no level of 1 or more; the unit starts again at level 1 and keeps its stock", key);
    }
}

std::string Base::ReadStoredText(std::string_view key) {
    return PrefsExt::GetString(key);
}

}  // namespace vs
