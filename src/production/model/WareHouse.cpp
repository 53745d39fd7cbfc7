/*
 * Restores, upgrades and saves the current stage's warehouse. Create() takes the stored record or
 * a fresh level-0 unit, publishes it through Instance() and has Init() rebuild the table and
 * settle the level. The working figures are copies of a table row that Boost() renews, and
 * Backup() writes them under the key remembered at creation.
 */
#include "production/model/WareHouse.h"

#include <cmath>

#include "production/model/TransportRewards.h"
#include "production/model/ProductionContext.h"

namespace vs {
namespace {

// Weak: the unit belongs to its controller, and this reads empty once it is gone.
Ref<WareHouse>& InstanceSlot() {
    static Ref<WareHouse> instance;
    return instance;
}

}  // namespace

WareHouse::WareHouse() {
    level = 0;
}

std::string WareHouse::key() {
    return CurrentProductionContext().StageName() + "warehouse";
}

Ref<WareHouse> WareHouse::Instance() {
    return InstanceSlot();
}

std::unique_ptr<WareHouse> WareHouse::Create() {
    const std::string stored = key();
    std::unique_ptr<WareHouse> warehouse = LoadFromPrefs<WareHouse>(stored);
    if (!warehouse) {
        warehouse = std::make_unique<WareHouse>();
    }
    warehouse->storedKey = stored;
    // The slot does not own the unit; the caller must keep the returned pointer for Instance() to
    // stay filled.
    InstanceSlot() = warehouse.get();
    warehouse->Init();
    return warehouse;
}

void WareHouse::Init() {
    datas = WareHouseDatas::Load("");
    if (level != 0) {
        if (StoredFiguresNeedTheTable("warehouse")) {
            CopyFigures(datas.Item(level));
        }
        return;
    }
    level = 1;
    preLevelForRewards = 1;
    CopyFigures(datas.Item(1));
}

bool WareHouse::HasWorkingFigures() const {
    return number >= 1 && std::isfinite(capacity) && capacity > 0.0 && std::isfinite(movingSpeed) &&
           movingSpeed > 0.0f && std::isfinite(loadingSpeed) && loadingSpeed > 0.0;
}

bool WareHouse::Backup() const {
    return m_Backup.Write(storedKey.empty() ? key() : storedKey, *this);
}

std::unique_ptr<BaseData> WareHouse::GetData(int atLevel) const {
    return std::make_unique<WareHouseData>(datas.Item(atLevel));
}

void WareHouse::Boost(int n) {
    Base::Boost(n);
    CopyFigures(datas.Item(level));
    AfterBoost();
}

int WareHouse::GetRewardsNumber(int atLevel) const {
    return TransportRewardsNumber(atLevel);
}

void WareHouse::CopyFigures(const WareHouseData& data) {
    number = data.number;
    capacity = data.capacity;
    // The table's speed is halved on copying, so 3.0 becomes 1.5. A stored movingSpeed is already
    // the half and must not be halved again.
    movingSpeed = data.movingSpeed * 0.5f;
    loadingSpeed = data.loadingSpeed;
}

}  // namespace vs
