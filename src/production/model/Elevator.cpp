#include "production/model/Elevator.h"

#include <algorithm>
#include <cmath>

#include "production/model/ProductionContext.h"
#include "production/model/TransportRewards.h"

namespace vs {
namespace {

// Weak: the unit belongs to its controller, and this reads empty once it is gone.
Ref<Elevator>& InstanceSlot() {
    static Ref<Elevator> instance;
    return instance;
}

}  // namespace

Elevator::Elevator() {
    level = 0;
}

double Elevator::speed() const {
    const float roundTrip = CurrentProductionContext().TotalShaftHeight() / movingSpeed + 4.0f;
    return capacity / roundTrip;
}

std::string Elevator::key() {
    return CurrentProductionContext().StageName() + "elevator";
}

Ref<Elevator> Elevator::Instance() {
    return InstanceSlot();
}

std::unique_ptr<Elevator> Elevator::Create() {
    const std::string stored = key();
    std::unique_ptr<Elevator> elevator = LoadFromPrefs<Elevator>(stored);
    if (!elevator) {
        elevator = std::make_unique<Elevator>();
    }
    elevator->storedKey = stored;
    InstanceSlot() = elevator.get();
    elevator->current = StoredAmount(elevator->current, "elevator", "current");
    elevator->cashInHouse = StoredAmount(elevator->cashInHouse, "elevator", "cashInHouse");
    // A car that was on its way when the game stopped is not resumed: its load
    // waits at the house, where the cargadores pick it up.
    elevator->cashInHouse += elevator->current;
    elevator->current = 0;
    elevator->Init();
    return elevator;
}

void Elevator::Init() {
    datas = ElevatorDatas::Load("");
    if (level != 0) {
        if (StoredFiguresNeedTheTable("elevator")) {
            CopyFigures(datas.Item(level));
        }
        return;
    }
    // An elevator never stored carries nothing; one stored without a readable level
    // keeps what waits in its house.
    level = 1;
    preLevelForRewards = 1;
    CopyFigures(datas.Item(1));
}

bool Elevator::HasWorkingFigures() const {
    return std::isfinite(capacity) && capacity > 0.0 && std::isfinite(loadingSpeed) && loadingSpeed > 0.0 &&
           std::isfinite(movingSpeed) && movingSpeed > 0.0f;
}

bool Elevator::Backup() const {
    return m_Backup.Write(storedKey.empty() ? key() : storedKey, *this);
}

std::unique_ptr<BaseData> Elevator::GetData(int atLevel) const {
    return std::make_unique<ElevatorData>(datas.Item(atLevel));
}

void Elevator::Boost(int levels) {
    Base::Boost(levels);
    CopyFigures(datas.Item(level));
    AfterBoost();
}

int Elevator::GetRewardsNumber(int atLevel) const {
    return TransportRewardsNumber(atLevel);
}

double Elevator::Load(double volume) {
    // An over-full car (capacity below the load) has no room rather than negative
    // room, and a value that is not a number loads nothing.
    const double room = std::max(0.0, capacity - current);
    const double taken = std::isnan(volume) ? 0.0 : std::clamp(volume, 0.0, room);
    current += taken;
    return taken;
}

void Elevator::CopyFigures(const ElevatorData& data) {
    capacity = data.capacity;
    loadingSpeed = data.loadingSpeed;
    movingSpeed = data.movingSpeed * 0.5f;
}

}  // namespace vs
