#include "app/control/WorldMapState.h"

#include "core/game/GameManager.h"
#include "core/worldmap/WorldMap.h"
#include "worldmap/statues/Statue.h"

namespace vs::control {
namespace {

const char* StateWord(const MapSlice& slice) {
    if (slice.isUnlocked()) return "unlocked";
    return slice.isLocked() ? "locked" : "hidden";
}

}  // namespace

Json ReadMapState() {
    Json stages = Json::array();
    WorldMap* map = WorldMap::Load();
    GameManager* gm = GameManager::Instance.Get();
    if (!map) return stages;
    for (const MapSlice& slice : map->slices) {
        double idleCash = 0.0;
        if (gm && slice.isUnlocked() && !slice.isActive()) {
            (void)gm->GetIdleCashForStage(slice.name(), idleCash);
        }
        stages.push_back({{"name", slice.name()},
                          {"land", slice.location},
                          {"state", StateWord(slice)},
                          {"price", slice.unlockCash()},
                          {"idleCash", idleCash}});
    }
    return stages;
}

Json ReadStatueState() {
    GameManager* gm = GameManager::Instance.Get();
    if (!gm) return nullptr;
    const std::string stage = gm->StageName();
    const int id = Statue::StandingId(stage);
    const Statue* model = Statue::FromId(id);
    if (!model) return nullptr;
    return {{"id", model->id}, {"name", model->name}, {"cashUp", model->cashUp}};
}

void AddWorldMapState(Json& state) {
    const GameManager* gm = GameManager::Instance.Get();
    state["map"] = ReadMapState();
    state["mapOpen"] = gm && gm->IsWorldMapOpened();
    state["statue"] = ReadStatueState();
}

}  // namespace vs::control
