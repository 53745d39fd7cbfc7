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

#include <array>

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
    /// Scene units per frame of the animated jumps to the top and the foot of the building
    /// (a fifteen-shaft building in about a third of a second).
    static constexpr float kJumpSpeed = 2.5f;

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
    /// A shaft's header row runs between the miners' heads and the ceiling beam (y 20 of
    /// the floor art): the number plate, the stock plate and the level button, side by side.
    static constexpr float kHeaderBottom = 2.0f;
    static constexpr float kCeilingY = 2.8f;
    /// The number plate's centre (near 320, 60 px) and the stock plate's centre.
    static constexpr Vector2 kNumberPlatePosition{3.2f, 2.4f};
    static constexpr Vector2 kStockPlatePosition{6.1f, 2.42f};
    /// The stock plate (300 x 70 px): its coin fills the left 58 px, the amount is set in
    /// the dark field right of it (x 62 to 284), so seven characters never reach the coin.
    static constexpr Vector2 kStockPlateSize{3.0f, 0.7f};
    static constexpr float kStockPlateCoinWidth = 0.58f;
    static constexpr Vector2 kStockLabelOffset{0.23f, 0.0f};
    static constexpr Vector2 kStockLabelPixels{222.0f, 56.0f};
    static constexpr int kStockLabelFont = 40;
    /// The centre of the level button's widget: its right edge stops short of the frame
    /// post at the tunnel's far end (x 1064 px).
    static constexpr Vector2 kLevelButtonPosition{9.125f, 2.4f};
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
    /// The car's load label over its ring, left-aligned on the car's width so that it stays
    /// in the elevator column.
    static constexpr Vector2 kCarLabelOffset{0.0f, 0.35f};
    static constexpr Vector2 kCarLabelPixels{200.0f, 60.0f};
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
    /// The load label over the cargador's head, left-aligned from 0.7 behind its middle so
    /// that it stays on screen at the farthest turning point; the paid copy rises by
    /// kPaymentRise with a plus sign before it, under the warehouse's buttons.
    static constexpr Vector2 kCargadorLabelOffset{0.4f, 1.625f};
    static constexpr Vector2 kCargadorLabelPixels{220.0f, 44.0f};
    static constexpr int kCargadorLabelFont = 34;
    static constexpr float kPaymentRise = 0.45f;
    static constexpr float kPlusSize = 0.3f;
    /// Most cargadores a warehouse sends (their turning points spread by kCargadorGap).
    static constexpr int kMaxCargadores = 4;

    // ---- the ground floor's interface (positions in the stage's frame) -------------------
    // Above the cargadores' labels (y -1.9 to -1.45) the yard holds, right of the house,
    // the house's stock plate over the elevator's buttons; the warehouse's buttons hang on
    // its fascia board above the rise of the paid labels.
    /// The elevator house's stock plate (240 x 48 px, its coin on the left 40 px).
    static constexpr Vector2 kHousePlatePosition{3.5f, -0.27f};
    static constexpr Vector2 kHousePlateSize{2.4f, 0.48f};
    static constexpr float kHousePlateCoinWidth = 0.4f;
    static constexpr Vector2 kHouseLabelOffset{0.12f, 0.0f};
    static constexpr Vector2 kHouseLabelPixels{184.0f, 40.0f};
    static constexpr int kHouseLabelFont = 32;
    /// Centres of the level button's and the automation button's widgets.
    static constexpr Vector2 kElevatorButtonSlot{3.775f, -1.0f};
    static constexpr Vector2 kElevatorAutomationSlot{5.78f, -1.0f};
    static constexpr Vector2 kWareHouseButtonSlot{9.125f, -0.55f};
    static constexpr Vector2 kWareHouseAutomationSlot{7.12f, -0.55f};
    /// Collision group of the cargadores: a shared negative group keeps them apart
    /// while they still meet trigger areas.
    static constexpr short kCargadorGroup = -1;

    // ---- buttons on the units (reference pixels of the canvas: 100 to the unit) ----------
    /// The level button: the tile with the up arrow and the badge with the level on its
    /// right, one pressable picture (ui/button_level); the level is set in the badge's
    /// field. The hint arrow stands in a slot left of the tile, inside the widget.
    static constexpr Vector2 kLevelButtonPixels{240.0f, 80.0f};
    static constexpr float kLevelTextLeft = 84.0f;
    static constexpr float kLevelTextWidth = 142.0f;
    static constexpr int kLevelFont = 30;
    static constexpr float kHintArrowSlot = 55.0f;
    static constexpr float kHintArrowPixels = 52.0f;
    static constexpr Vector2 kLevelWidgetPixels{kHintArrowSlot + kLevelButtonPixels.x, kLevelButtonPixels.y};
    /// The automation button (ui/button_auto with the gear) and its countdown, which
    /// takes the button's place while it runs.
    static constexpr Vector2 kAutomationButtonPixels{80.0f, 80.0f};
    static constexpr Vector2 kCountdownPixels{96.0f, 50.0f};
    static constexpr int kCountdownFont = 32;
    static constexpr Vector2 kAutomationWidgetPixels{96.0f, 80.0f};

    // ---- the top of the building -------------------------------------------------------
    /// The build sign stands in the free storey above the highest shaft (in the extent
    /// point's frame), the roof (3.2 units of art) on top of that storey.
    static constexpr Vector2 kSignPosition{kWidth * 0.5f, 0.05f};
    static constexpr Vector2 kSignPixels{560.0f, 240.0f};
    static constexpr float kRoofLift = 2.7f;
    static constexpr float kRoofHeight = 3.2f;

    // ---- the boards on the top bar (reference pixels from the canvas's top corners) ----
    static constexpr Vector2 kCashBoardOffset{30.0f, -24.0f};
    static constexpr Vector2 kCashBoardPixels{480.0f, 120.0f};
    /// The coin on the cash board's picture (440 x 110, coin 100.8 px square at its left
    /// edge, centred), as anchors in the board.
    static constexpr Vector2 kCashBoardCoinMin{0.0f, 0.042f};
    static constexpr Vector2 kCashBoardCoinMax{0.229f, 0.958f};
    static constexpr Vector2 kDiamondBoardOffset{-30.0f, -24.0f};
    static constexpr Vector2 kDiamondBoardPixels{360.0f, 120.0f};
    static constexpr Vector2 kIdleBoardOffset{30.0f, -152.0f};
    static constexpr Vector2 kIdleBoardPixels{420.0f, 100.0f};

    // ---- the bottom bar (reference pixels from the canvas's bottom edge) ----------------
    /// The bar's backing and its five round buttons, spread evenly; the settings button
    /// sits on the top bar's right, under the diamond board and left of the share button
    /// (from the canvas's top-right).
    static constexpr float kBottomBarPixels = 220.0f;
    static constexpr Vector2 kBottomButtonPixels{150.0f, 160.0f};
    static constexpr float kBottomButtonY = 118.0f;
    static constexpr float kBottomButtonSpacing = 200.0f;
    static constexpr float kBottomCaptionY = -66.0f;
    static constexpr Vector2 kSettingsButtonOffset{-170.0f, -150.0f};
    static constexpr Vector2 kSettingsButtonPixels{112.0f, 120.0f};

    // ---- the view ----------------------------------------------------------------------
    /// Lowest scene y the view shows: the soil under the ground floor keeps 2.4 units free
    /// for the bottom bar.
    static constexpr float kViewBottom = -kGroundFloorHeight - 2.4f;
    /// The top bar (reference pixels) that backs the cash, rate and diamond boards; the
    /// scroll ends when the roof's top rests kTopGap below it.
    static constexpr float kTopBarPixels = 290.0f;
    static constexpr float kTopGap = 0.1f;
    /// The wave crests on the ground level's pond (its centre at (503, 290) px of the
    /// ground floor art), and how far and how fast they sway.
    static constexpr std::array<Vector2, 2> kPondWaves = {Vector2{4.78f, -2.86f}, Vector2{5.18f, -2.93f}};
    static constexpr float kWaveSway = 0.08f;
    static constexpr float kWaveSpeed = 0.9f;

    // ---- motion for the eye (window only) ------------------------------------------
    /// A cloud drifting across the sky: its picture, where it starts (from the sky's
    /// top-left corner, y down is negative) and its speed in units per second.
    struct Cloud {
        const char* sprite;
        Vector2 start;
        float speed;
    };
    static constexpr std::array<Cloud, 3> kClouds = {Cloud{"effects/cloud_0", {2.2f, -4.1f}, 0.16f},
                                                    Cloud{"effects/cloud_1", {7.6f, -5.6f}, 0.10f},
                                                    Cloud{"effects/cloud_1", {4.6f, -7.4f}, 0.13f}};
    /// Clouds leave past the right edge and come back in from the left (a cloud is up
    /// to 2.5 units wide).
    static constexpr float kCloudLeft = -1.4f;
    static constexpr float kCloudRight = kWidth + 1.4f;
    static constexpr float kCloudAlpha = 0.9f;
    /// Glints on a rock wall's ore: the tips of three crystals of the rock wall art
    /// (230 x 244 px, from its bottom-right corner), each flaring in its own turn.
    static constexpr std::array<Vector2, 3> kOreSparkles = {Vector2{-1.20f, 1.78f}, Vector2{-0.62f, 1.21f},
                                                           Vector2{-1.42f, 0.85f}};
    static constexpr float kSparklePeriod = 2.4f;
    /// Walls one above another glint out of step: a shaft higher is 0.37 of a cycle later.
    static constexpr float kSparkleStepPerUnit = 0.37f / kShaftHeight;
    /// The light sweeping across a shaft's battery: seconds per sweep and the band's width.
    static constexpr float kBatteryShineSeconds = 2.0f;
    static constexpr float kBatteryShineWidth = 0.2f;
    /// The share of the camera's movement the background layers make (0 keeps a layer
    /// on the building, 1 on the screen).
    static constexpr float kHillsParallax = 0.85f;
    static constexpr float kMidgroundParallax = 0.6f;
    /// A shaft just built is brought into view with the build sign above it.
    static constexpr float kNewShaftHeadroom = kSignPosition.y + kSignPixels.y / kPixelsPerUnit + kTopGap;
};

}  // namespace vs
