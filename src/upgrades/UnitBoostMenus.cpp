/*
 * Fills the figure rows of the three boost menus from two table records, one at the unit's level
 * and one m_LevelsToBoost higher. Each UpdateUI goes through RefreshAndReadRecords, which also
 * renews the shared title, price and progress, and then hands pairs of figures to the row helpers.
 * These write the current value and the difference. A row's index is its place in m_Items, so the
 * order of the items must match the calls here.
 */
#include "upgrades/UnitBoostMenus.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/util/CashUtil.h"
#include "platform/log/Log.h"
#include "platform/ui/Text.h"
#include "production/model/Elevator.h"
#include "production/model/ElevatorData.h"
#include "production/model/Shaft.h"
#include "production/model/ShaftData.h"
#include "production/model/WareHouse.h"
#include "production/model/WareHouseData.h"
#include "ui/menu/MenuText.h"
#include "upgrades/BoostItemController.h"

namespace vs {

namespace {

/// Fixed point with two decimals, as speeds are shown.
std::string Fixed(double value) {
    // snprintf cuts the text to the buffer instead of overrunning it. 3.14159 becomes "3.14".
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

/// Writes row `index`: the value now, and the gain with its "+".
void SetRow(const std::vector<Ref<BoostItemController>>& items, std::size_t index, const std::string& current,
            const std::string& addition) {
    // A short list or an empty reference skips the row, so a menu may leave out items without
    // breaking the others.
    if (index < items.size() && items[index]) {
        items[index]->SetCurrent(current);
        items[index]->SetAddition(addition);
    }
}

// The gain is subtracted before formatting: 100 now and 130 next show the texts for 100 and 30.
// The per-second suffix goes on the current value only.
void CashRow(const std::vector<Ref<BoostItemController>>& items, std::size_t index, double now, double next,
             bool perSecond) {
    SetRow(items, index, CashUtil::CashToString(now) + (perSecond ? BoostMenuController::PER_SECOND() : ""),
           CashUtil::CashToString(next - now));
}

void CountRow(const std::vector<Ref<BoostItemController>>& items, std::size_t index, int now, int next) {
    SetRow(items, index, std::to_string(now), std::to_string(next - now));
}

// Subtracts in double, so the gain is not rounded to float before formatting: 1.5 and 1.75 give
// "1.50" and "0.25".
void SpeedRow(const std::vector<Ref<BoostItemController>>& items, std::size_t index, float now, float next) {
    SetRow(items, index, Fixed(now), Fixed(static_cast<double>(next) - static_cast<double>(now)));
}

// The total for all miners: a load of 100, 2 miners and a time of 4 give 100 * 1.34 / 4 = 33.5.
// The time is the divisor, so it must not be zero.
double ShaftAmounts(const ShaftData& d) {
    return d.capability * (d.number * 0.67) / static_cast<double>(d.time);
}

/// A unit's table records at its level and after the purchase.
template <typename Data>
struct Records {
    std::unique_ptr<Data> now;
    std::unique_ptr<Data> next;
};

/// The part every boost menu shares: nothing unless the menu shows a `Unit`; then the
/// title, price and progress, and the records the rows are filled from. None, with
/// the error line for `unitName`, when the table lacks either record.
template <typename Unit, typename Data>
std::optional<Records<Data>> RefreshAndReadRecords(BoostMenuController& menu, std::string_view unitName) {
    const Base* model = menu.Model();
    // The cast yields null for a missing model as well as for another kind of unit, so in both
    // cases the menu is left untouched.
    if (!dynamic_cast<const Unit*>(model)) {
        return std::nullopt;
    }
    // These run before the records are checked, so when a record is missing the title, price and
    // progress are already renewed while the rows keep their previous text.
    menu.SetTitle();
    menu.SetBoostLevel(menu.m_LevelsToBoost);
    menu.SetProgress();
    // At level 10 with 10 levels to boost, this reads the records of levels 10 and 20.
    Records<Data> records{model->GetDataAs<Data>(model->level),
                          model->GetDataAs<Data>(model->level + menu.m_LevelsToBoost)};
    if (!records.now || !records.next) {
        log::Error("BOOST", "unknown status for getting {} data!!", unitName);
        return std::nullopt;
    }
    return records;
}

}  // namespace

// ---- shaft -------------------------------------------------------------------------

void ShaftBoostMenu::Awake() {
    s_Live = this;  // before the base: a button may ask for the menu while the scene wakes
    BoostMenuController::Awake();
}

void ShaftBoostMenu::OnDestroy() {
    // A newer menu may have woken before this one is destroyed; its reference must then stay.
    if (s_Live.Get() == this) {
        s_Live = nullptr;
    }
}

void ShaftBoostMenu::SetTitle() {
    // The base call must come first: the number is filled into the text that m_Title holds
    // afterwards. For shaft 3, "{1}" becomes "3".
    BoostMenuController::SetTitle();
    auto* shaft = dynamic_cast<Shaft*>(m_Model.Get());
    if (m_Title && shaft) {
        m_Title->text = menu::Fill(m_Title->text, "{1}", std::to_string(shaft->id));
    }
}

void ShaftBoostMenu::UpdateUI() {
    const auto records = RefreshAndReadRecords<Shaft, ShaftData>(*this, "shaft");
    if (!records) {
        return;
    }
    // The references point into records, which owns the data until the method returns.
    const ShaftData& now = *records->now;
    const ShaftData& next = *records->next;
    CashRow(m_Items, 0, ShaftAmounts(now), ShaftAmounts(next), true);
    CountRow(m_Items, 1, now.number, next.number);
    CashRow(m_Items, 2, now.capability, next.capability, false);
    // The rate of a single miner, without the 0.67 factor of row 0. With a load of 100 and a time
    // of 4 it is 25, so two miners show 33.5 in row 0 and not 50.
    CashRow(m_Items, 3, now.capability / now.time, next.capability / next.time, true);
}

// ---- elevator ----------------------------------------------------------------------

void ElevatorBoostMenu::UpdateUI() {
    const auto records = RefreshAndReadRecords<Elevator, ElevatorData>(*this, "elevator");
    if (!records) {
        return;
    }
    const ElevatorData& now = *records->now;
    const ElevatorData& next = *records->next;
    CashRow(m_Items, 0, now.capability(), next.capability(), true);
    CashRow(m_Items, 1, now.capacity, next.capacity, false);
    CashRow(m_Items, 2, now.loadingSpeed, next.loadingSpeed, true);
    SpeedRow(m_Items, 3, now.movingSpeed, next.movingSpeed);
}

// ---- warehouse ---------------------------------------------------------------------

void WareHouseBoostMenu::UpdateUI() {
    const auto records = RefreshAndReadRecords<WareHouse, WareHouseData>(*this, "WareHouse");
    if (!records) {
        return;
    }
    const WareHouseData& now = *records->now;
    const WareHouseData& next = *records->next;
    // A capacity of 400 and a number of 2 give 400 * 2 * 0.125 = 100. The loading and moving
    // speeds do not enter this total.
    auto transport = [](const WareHouseData& d) { return d.capacity * d.number * 0.125; };
    CashRow(m_Items, 0, transport(now), transport(next), true);
    CountRow(m_Items, 1, now.number, next.number);
    CashRow(m_Items, 2, now.capacity, next.capacity, false);
    CashRow(m_Items, 3, now.loadingSpeed, next.loadingSpeed, true);
    SpeedRow(m_Items, 4, now.movingSpeed, next.movingSpeed);
}

}  // namespace vs
