/*
 * Restores, upgrades, prices and saves one shaft. Create() takes the stored record or a fresh
 * level-0 shaft, settles its id and key, then Init() rebuilds the level table and gives a level-0
 * shaft its first level. The working figures are copies of one table row, replaced by Boost(), and
 * Backup() writes the record under the key that Create() remembered.
 */
#include "production/model/Shaft.h"

#include <cmath>

#include "platform/log/Log.h"
#include "production/model/ProductionContext.h"

namespace vs {

Shaft::Shaft(int shaftId) : id(shaftId) {
    level = 0;
}

double Shaft::speed() const {
    // One miner with capability 10 and a 3 s cycle gives 10 x 0.67 / 3, about 2.23 per second.
    const float miners = static_cast<float>(number) * 0.67f;
    return capability * miners / time;
}

std::string Shaft::key(int shaftId) {
    return CurrentProductionContext().StageName() + "_shaft_" + std::to_string(shaftId);
}

std::unique_ptr<Shaft> Shaft::Create(int shaftId) {
    const std::string stored = key(shaftId);
    std::unique_ptr<Shaft> shaft = LoadFromPrefs<Shaft>(stored);
    if (!shaft) {
        shaft = std::make_unique<Shaft>(shaftId);
    } else if (shaft->id != shaftId) {
        // The key says which shaft this is; a record that names another one was damaged.
        if (shaft->id != 0) {
            log::Warning("PRODUCTION", "shaft stored under {} says id {}; using {}", key(shaftId),
                         shaft->id, shaftId);
        }
        // Must precede Init(), which derives the table's global id from this id.
        shaft->id = shaftId;
    }
    shaft->storedKey = stored;
    shaft->Init();
    return shaft;
}

void Shaft::Init() {
    datas = ShaftDatas::Load("");
    // Loading replaces the whole table, so id, sid and gid are set again before Item() computes
    // figures from them.
    datas.id = id;
    datas.sid = CurrentProductionContext().StageId();
    datas.gid = StageNumbering::GetGlobalShaftID(datas.sid, id);
    current = StoredAmount(current, "shaft", "current");
    if (level != 0) {
        if (StoredFiguresNeedTheTable("shaft")) {
            CopyFigures(datas.Item(level));
        }
        return;
    }
    // A shaft never stored has no stock; one stored without a readable level keeps its stock.
    level = 1;
    preLevelForRewards = 1;
    CopyFigures(datas.Item(1));
}

bool Shaft::HasWorkingFigures() const {
    return number >= 1 && std::isfinite(capability) && capability > 0.0 && std::isfinite(time) && time > 0.0f;
}

bool Shaft::Backup() const {
    return m_Backup.Write(storedKey.empty() ? key(id) : storedKey, *this);
}

std::unique_ptr<BaseData> Shaft::GetData(int atLevel) const {
    return std::make_unique<ShaftData>(datas.Item(atLevel));
}

void Shaft::Boost(int levels) {
    Base::Boost(levels);
    CopyFigures(datas.Item(level));
    AfterBoost();
}

int Shaft::GetRewardsNumber(int atLevel) const {
    switch (atLevel) {
        case 10:
        case 20:
        case 40:
            return 10;
        case 80:
        case 120:
        case 160:
            return 20;
        case 200:
            return 30;
        default:
            return 0;
    }
}

double Shaft::CashForNewShaft(int shaftNumber) {
    const int stage = CurrentProductionContext().StageId();
    const int global = StageNumbering::GetGlobalShaftID(stage, shaftNumber);
    // The last factor makes shaft 1 free. At stage 0, shaft 2 with global id 2 costs 10 x 20 x 1 =
    // 200.
    return std::pow(10.0, global - 1) * (5 * stage + 20) * (shaftNumber - 1);
}

int Shaft::SupercashForNewShaft(int shaftNumber) {
    const int stage = CurrentProductionContext().StageId();
    const int global = StageNumbering::GetGlobalShaftID(stage, shaftNumber);
    // The division is whole-number: shaft 4 has factor 1, shaft 5 has 2. At stage 0, shaft 5 with
    // global id 5 costs 2 x 1 x 160 = 320.
    return (shaftNumber / 5 + 1) * (stage + 1) * (40 * global - 40);
}

void Shaft::CopyFigures(const ShaftData& data) {
    number = data.number;
    capability = data.capability;
    time = data.time;
}

}  // namespace vs
