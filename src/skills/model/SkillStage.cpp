/*
 * Ties skills to the running game: the live manager's stage name, or the world map's current one
 * when no manager exists, decides the stage id and the quit time, while clock and texts are passed
 * straight through.
 */
#include "skills/model/SkillStage.h"

#include "core/game/GameManager.h"
#include "core/prefs/Key.h"
#include "core/prefs/PrefsExt.h"
#include "core/seams/Seams.h"
#include "core/worldmap/WorldMap.h"

namespace vs {

std::string SkillStage::Name() {
    if (GameManager* manager = GameManager::Live()) {
        return manager->Stage();
    }
    return WorldMap::Current();
}

int SkillStage::Id() {
    return GameManager::GetStageID(Name());
}

DateTime SkillStage::Now() {
    return GameManager::Now();
}

std::optional<DateTime> SkillStage::QuitTime() {
    return PrefsExt::For(Name()).GetDate(Key::QUITTIME);
}

std::string SkillStage::Localize(std::string_view key) {
    return Seams::Get().texts->Localize(key);
}

}  // namespace vs
