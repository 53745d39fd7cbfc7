#pragma once
// Every scene value of the stage's building in one place. One world unit is
// 100 reference pixels of the art, so the 1080 px wide building is 10.8 units
// wide and fills a 1080 x 1920 portrait view whose camera shows 19.2 units of
// height. The stage's own frame: x from the building's left edge rightwards,
// y upwards from the top of the ground floor (the foot of shaft 1).
//
// Speeds of the models are taken as world units per second (speed scale 1): a
// level-1 car then rides one shaft height in two seconds and a cargador walks
// from the warehouse to the elevator house in about three.

#include "platform/math/Vector.h"

namespace vs {

struct StageLayout {
    // ---- scale ------------------------------------------------------------------
    /// Reference pixels of the art per world unit.
    static constexpr float kPixelsPerUnit = 100.0f;
    /// Width of the building (the art's canvas width).
    static constexpr float kWidth = 10.8f;
    /// Half the visible height of the portrait view (1920 px).
    static constexpr float kCameraSize = 9.6f;

    // ---- shafts (positions in a shaft's frame: its bottom-left corner) -------------
    /// Vertical distance between two shafts: the floor art is 300 px high.
    static constexpr float kShaftHeight = 3.0f;
    /// Top of the floor planks, where miners, battery and crane stand (y 262 of 300 px).
    static constexpr float kPlankY = 0.38f;
    /// Centre of the elevator column (x 120 px of the floor art).
    static constexpr float kColumnX = 1.2f;
    /// The template miner's feet; the second and third stand kMinerDistance to either side,
    /// all three inside the tunnel's working room (x 520 to 840 px).
    static constexpr Vector2 kMinerPosition{6.8f, kPlankY};
    static constexpr float kMinerDistance = 1.2f;
    /// The battery's foot (bottom centre near x 500 px).
    static constexpr Vector2 kBatteryPosition{5.0f, kPlankY};
    /// The ore wall at the tunnel's far end.
    static constexpr Vector2 kMachineryPosition{10.64f, kPlankY};
    /// The crane body's bottom-left corner (250, 262 px), its hook over the column.
    static constexpr Vector2 kCranePosition{2.5f, kPlankY};
    /// The number plate's centre (near 320, 60 px) and the stock plate's centre.
    static constexpr Vector2 kNumberPlatePosition{3.2f, 2.4f};
    static constexpr Vector2 kStockPlatePosition{6.4f, 2.45f};
    /// Where the level button goes (the upgrades' button is placed there by the scene).
    static constexpr Vector2 kLevelButtonPosition{9.7f, 2.3f};
    /// The tap area of a shaft: the tunnel room (x 262 to 1064 px) over the floor's height.
    static constexpr Vector2 kShaftTapCentre{6.63f, 1.5f};
    static constexpr Vector2 kShaftTapSize{8.02f, 3.0f};
    /// The car's origin (its ring) when its floor is level with the planks: the car's
    /// floor lies 2.0 units below its ring (y 200 of the 230 px car).
    static constexpr float kCarStopY = kPlankY + 2.0f;
    /// The loading area: a thin band whose lower edge the rising car's top (0.05 below
    /// its ring) meets exactly when its floor is level with the planks.
    static constexpr Vector2 kLoadingAreaCentre{kColumnX, kCarStopY - 0.05f + 0.12f};
    static constexpr Vector2 kLoadingAreaSize{1.0f, 0.24f};
    /// Where the car stands at this shaft when the speed-up jumps it there.
    static constexpr Vector2 kAnchorPosition{kColumnX, kCarStopY + 0.02f};
    /// Miners start one after another within this spread (seconds).
    static constexpr float kMinerStartupSpread = 0.3f;

    // ---- elevator car (positions in the stage's frame) -----------------------------
    /// The car's size (200 x 230 px) and its rest position in the house doorway.
    static constexpr Vector2 kCarSize{2.0f, 2.3f};
    static constexpr Vector2 kCarRestPosition{kColumnX, -0.35f};
    /// The car's collider hangs below its ring.
    static constexpr Vector2 kCarColliderOffset{0.0f, -1.15f};
    static constexpr Vector2 kCarColliderSize{1.6f, 2.2f};
    /// The bottom area: its top edge (-2.65) sits just below the resting car's bottom
    /// (-2.6), so the car coming down stops in the doorway.
    static constexpr Vector2 kBottomAreaCentre{kColumnX, -2.8f};
    static constexpr Vector2 kBottomAreaSize{1.0f, 0.3f};
    /// The top area, in the frame of the extent point (which rises one shaft height per
    /// shaft and so sits at the top of the highest shaft): a band the car's top meets
    /// above the highest loading stop.
    static constexpr Vector2 kTopAreaCentre{kColumnX, 0.2f};
    static constexpr Vector2 kTopAreaSize{1.0f, 0.4f};
    /// Rope tiles (16 x 40 px) hang from the car's ring, one pair either side of it.
    static constexpr float kRopeTile = 0.4f;
    static constexpr float kRopeRingY = -0.1f;
    static constexpr float kRopeSpread = 0.08f;
    /// The car's labels: its load above the cage, the house's pile beside the doorway.
    static constexpr Vector2 kCarLabelOffset{0.5f, 0.35f};
    static constexpr Vector2 kHouseLabelPosition{1.7f, -0.35f};
    /// The car draws in front of the shafts' tap areas (nearer the camera) so a tap on
    /// it reaches the car.
    static constexpr float kCarZ = -1.0f;

    // ---- ground floor (positions in the stage's frame) ------------------------------
    /// The ground level art (1080 x 360 px) under shaft 1.
    static constexpr float kGroundFloorHeight = 3.6f;
    /// The walking path of the cargadores (y 330 of 360 px).
    static constexpr float kPathY = -3.3f;
    /// The elevator house's bottom-left corner (placed at 0, 320 px of the ground floor).
    static constexpr Vector2 kHousePosition{0.0f, -3.2f};
    /// The warehouse's bottom-right corner (1080, 330 px) and its tap area.
    static constexpr Vector2 kWareHousePosition{10.8f, kPathY};
    static constexpr Vector2 kWareHouseTapCentre{8.6f, -1.5f};
    static constexpr Vector2 kWareHouseTapSize{4.4f, 3.6f};
    /// Ends of the walk: the warehouse's door and the house's platform edge.
    static constexpr float kWalkStartX = 7.4f;
    static constexpr float kWalkEndX = 3.7f;
    /// Cargadores spread their turning points by this much per index.
    static constexpr float kCargadorGap = 0.6f;
    /// The cargador's collider (its art is 180 x 140 px, bottom-centre pivot).
    static constexpr Vector2 kCargadorColliderOffset{0.0f, 0.6f};
    static constexpr Vector2 kCargadorColliderSize{1.2f, 1.2f};
    /// The load label floats over the cargador's head.
    static constexpr Vector2 kCargadorLabelOffset{1.2f, 1.7f};
    /// Where the level buttons of the elevator (beside its house) and the warehouse go.
    static constexpr Vector2 kElevatorButtonSlot{2.4f, -1.0f};
    static constexpr Vector2 kWareHouseButtonSlot{9.7f, -0.6f};
    /// Collision group of the cargadores: a shared negative group keeps them apart
    /// while they still meet trigger areas.
    static constexpr short kCargadorGroup = -1;
};

}  // namespace vs
