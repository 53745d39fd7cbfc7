#pragma once
// The table of the seams through which the hub and the subsystems reach the
// subsystems built beside or above them, without naming their classes. Each
// entry is never empty: it answers with the newest installed implementation,
// else with the interface's own defaults, which behave as a game without that
// subsystem. Scene components that implement a seam install themselves while
// they exist; the run owner (app/GameRun) installs what lives for a whole run;
// a test installs its doubles for its own scope. docs/architecture.md lists
// every entry with its default and its implementation.
//
//     Seams::Get().skills->CostDownRate();                         // ask
//     SeamToken token = Seams::Get().tutorial.Install(overlay);    // implement
//
// The outside services (analytics, social SDK, notifications) have their seams
// in platform/services/Services.h, installed the same way.

#include "core/seams/IAds.h"
#include "core/seams/IBottomBar.h"
#include "core/seams/IDailyRewards.h"
#include "core/seams/ILuckyWheel.h"
#include "core/seams/IMenus.h"
#include "core/seams/IProduction.h"
#include "core/seams/IShop.h"
#include "core/seams/ISkills.h"
#include "core/seams/ITexts.h"
#include "core/seams/ITheme.h"
#include "core/seams/ITrustedClock.h"
#include "core/seams/ITutorial.h"
#include "core/seams/IWorldMap.h"
#include "platform/engine/Seam.h"

namespace vs {

struct Seams {
    Seam<IMenus> menus;
    Seam<ISkills> skills;
    Seam<ITheme> theme;
    Seam<ITutorial> tutorial;
    Seam<IAds> ads;
    Seam<IShop> shop;
    Seam<IBottomBar> bottomBar;
    Seam<IDailyRewards> dailyRewards;
    Seam<ILuckyWheel> luckyWheel;
    Seam<IWorldMap> worldMap;
    Seam<ITexts> texts;
    Seam<ITrustedClock> clock;
    Seam<IProduction> production;

    /// The one table of the process. Inline: the production units ask it for
    /// their skill rates every frame, and a call for each look was a measured cost.
    [[nodiscard]] static Seams& Get() {
        static Seams table;
        return table;
    }

    Seams(const Seams&) = delete;
    Seams& operator=(const Seams&) = delete;

private:
    Seams();
};

}  // namespace vs
