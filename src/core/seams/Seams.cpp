#include "core/seams/Seams.h"

namespace vs {
namespace {

/// The answer of a game without the subsystem: the interface's own defaults.
template <typename Interface>
Interface& Absent() {
    static Interface none;
    return none;
}

}  // namespace

Seams::Seams()
    : menus(Absent<IMenus>()),
      skills(Absent<ISkills>()),
      theme(Absent<ITheme>()),
      tutorial(Absent<ITutorial>()),
      ads(Absent<IAds>()),
      shop(Absent<IShop>()),
      bottomBar(Absent<IBottomBar>()),
      dailyRewards(Absent<IDailyRewards>()),
      luckyWheel(Absent<ILuckyWheel>()),
      worldMap(Absent<IWorldMap>()),
      texts(Absent<ITexts>()),
      clock(Absent<ITrustedClock>()),
      production(Absent<IProduction>()) {}

}  // namespace vs
