#include "app/control/WorldMapState.h"

#include "core/game/GameManager.h"
#include "core/worldmap/WorldMap.h"
#include "worldmap/statues/Statue.h"

namespace vs::control {
namespace {

const char* StateWord(int state) {
    if (state == MapSlice::UNLOCKED) return "unlocked";
    return state == MapSlice::LOCKED ? "locked" : "hidden";
}

}  // namespace

Json ReadMapState() {
    Json stages = Json::array();
    WorldMap* map = WorldMap::Load();
    GameManager* gm = GameManager::Instance.Get();
    if (!map) return stages;
    for (const MapSlice& slice : map->slices) {
        // The stored state is read once: each read is a store lookup.
        const int state = slice.state();
        double idleCash = 0.0;
        if (gm && state == MapSlice::UNLOCKED && !slice.isActive()) {
            (void)gm->GetIdleCashForStage(slice.name(), idleCash);
        }
        // Filled member by member: an initialiser list builds every pair as a small
        // array first, which cost more than the rest of the answer.
        Json& entry = stages.emplace_back(ObjectWithRoom(5));
        entry["name"] = slice.name();
        entry["land"] = slice.location;
        entry["state"] = StateWord(state);
        entry["price"] = slice.unlockCash();
        entry["idleCash"] = idleCash;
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
