/*
 * Fills one statistics row for a stage id. Init turns away a stage that is neither active nor
 * unlocked, takes four figures from the running game or from the stage's stored values, and writes
 * them to the row's texts in a fixed order. Its false result is what makes StatisticsMenu end the
 * list.
 */
#include "worldmap/statistics/StatisticsItem.h"

#include <string>

#include "core/game/GameManager.h"
#include "core/prefs/Key.h"
#include "core/prefs/PrefsExt.h"
#include "core/seams/Seams.h"
#include "core/util/CashUtil.h"
#include "core/worldmap/WorldMap.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "worldmap/ResourceSprite.h"
#include "worldmap/statistics/StatisticsMenu.h"

namespace vs {

bool StatisticsItem::Init(int id) {
    WorldMap* map = WorldMap::Load();
    const MapSlice* slice = map ? (*map)[id] : nullptr;
    if (!slice || (!slice->isActive() && !slice->isUnlocked())) {
        return false;
    }
    const ITexts& texts = Seams::Get().texts.Get();
    if (Text* title = m_Title.Get()) {
        // Five stages share a land: id 7 gives 7 / 5 = 1, "city". The modulo keeps the index
        // inside the key array.
        title->text = texts.Localize(StageNameKeys[static_cast<std::size_t>(id / 5) % StageNameKeys.size()]);
    }

    double idleRate = 0.0;
    int shafts = 0;
    int workers = 0;
    int levels = 0;
    const GameManager* manager = GameManager::Instance.Get();
    // Without a manager, even the active stage falls back to its stored figures.
    if (slice->isActive() && manager) {
        idleRate = manager->IdleCashRate();
        shafts = manager->TotalShaftNumber();
        workers = manager->CalcTotalMiceNumber();
        levels = manager->CalcTotalLevels();
    } else {
        const PrefsWrapper stage = PrefsExt::For(slice->name());
        idleRate = stage.GetDouble(Key::IDLECASH);
        shafts = stage.GetInt(Key::SHAFTNUM);
        workers = stage.GetInt(Key::MICENUM);
        levels = stage.GetInt(Key::TOTALLEVEL);
    }
    const std::string figures[4] = {CashUtil::CashToString(idleRate) + "/" + texts.Localize("second"),
                                    std::to_string(shafts), std::to_string(workers), std::to_string(levels)};
    // Bounded on both sides: with fewer texts the last figures are dropped, and extra texts are
    // left untouched.
    for (std::size_t i = 0; i < m_Data.size() && i < 4; ++i) {
        if (Text* data = m_Data[i].Get()) data->text = figures[i];
    }
    if (Image* icon = m_Icon.Get()) {
        // This index isn't wrapped as the title's is, so id must stay below the size of SPRITES,
        // and a new stage needs an entry there.
        icon->sprite = ResourceSpriteName(StatisticsMenu::SPRITES[static_cast<std::size_t>(id)]);
    }
    return true;
}

}  // namespace vs
