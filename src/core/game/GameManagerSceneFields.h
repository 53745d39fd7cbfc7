#pragma once
// What the main scene's builder owes the game manager, field by field. The
// builder sets these on the object that carries the GameManager (that object
// is also the scroll content, with a RectTransform) before the scene wakes;
// the waking manager names every required one left unset. The fields marked
// Later belong to subsystems still to come (the daily rewards page,
// rewarded videos and the tutorial's boost buttons): no builder sets them
// yet, and an empty one answers as a game without that subsystem. The subsystems themselves are reached through their
// seams (core/seams/Seams.h), and the hub's sounds are fields of its feedback
// part (m_Feedback, all optional: without clips the hub is silent).
// Included at the end of GameManager.h; include that header instead.

#include "core/game/GameManager.h"
#include "platform/engine/SceneFields.h"

namespace vs {

constexpr auto GameManager::SceneFields() {
    using G = GameManager;
    return FieldsOf<G>(
        // The building: the first shaft (hidden), carrying a component that implements
        // IShaftUnit, and an inactive copy to clone every further shaft from.
        field::Required("m_FirstShaft", &G::m_FirstShaft), field::Required("m_ShaftTemplate", &G::m_ShaftTemplate),
        // The vertical distance between two shafts, and the marker that moves up by it per shaft.
        field::Required("m_ShaftHeight", &G::m_ShaftHeight), field::Required("m_ExtentPoint", &G::m_ExtentPoint),
        // The background layer whose vertical scale sizes the scroll content, and the scroll view.
        field::Required("m_Midground", &G::m_Midground), field::Required("m_ScrollView", &G::m_ScrollView),
        // Else the RectTransform on the manager's own object.
        field::Optional("m_Rect", &G::m_Rect),
        // Without the boards every income factor is 1.
        field::Optional("m_CashBoard", &G::m_CashBoard), field::Optional("m_IdleCashBoard", &G::m_IdleCashBoard),
        // The new-shaft sign comes with the menus.
        field::Optional("m_NewShaftButton", &G::m_NewShaftButton),
        // The world map screen (without it the map is never open) and the button that opens it.
        field::Optional("m_WorldMap", &G::m_WorldMap), field::Optional("m_WorldMapButton", &G::m_WorldMapButton),
        // The padlock of the second stage on the map (the new-stage step points at it next).
        field::Optional("m_MapUnlockButton", &G::m_MapUnlockButton),
        // The daily rewards page's button.
        field::Later("m_DailyRewardsButton", &G::m_DailyRewardsButton),
        // The lucky wheel's button on the map (the lucky wheel's step points at it on the map).
        field::Optional("m_CasinoButton", &G::m_CasinoButton),
        // Rewarded videos.
        field::Later("m_WatchAdsButton", &G::m_WatchAdsButton),
        // The tutorial: the per-unit boost buttons it shows when they are enabled.
        field::Later("m_BoostButtons", &G::m_BoostButtons));
}

}  // namespace vs
