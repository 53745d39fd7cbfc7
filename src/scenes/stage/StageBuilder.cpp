#include "scenes/stage/StageBuilder.h"

#include <string>

#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "production/BatteryAnimation.h"
#include "production/CargadorController.h"
#include "production/ElevatorCarController.h"
#include "production/ElevatorRopeController.h"
#include "production/GameProductionContext.h"
#include "production/MinerController.h"
#include "production/ShaftController.h"
#include "production/TouchEventMonitor.h"
#include "production/WareHouseController.h"
#include "platform/animation/Animator.h"
#include "scenes/stage/FloatingLabel.h"
#include "scenes/stage/StageAnimations.h"
#include "scenes/stage/StageLayout.h"
#include "scenes/stage/StagePieces.h"
#include "ui/effects/ShineEffect.h"
#include "ui/effects/Twinkle.h"

namespace vs {

namespace {

using L = StageLayout;

// Drawing orders within the "Default" layer: floors behind their furniture,
// workers in front, the car and its load in front of the shafts.
constexpr int kFloorOrder = 0;
constexpr int kFurnitureOrder = 2;
constexpr int kPlateOrder = 3;
constexpr int kSparkleOrder = kFurnitureOrder + 1;  // on its rock wall, under the miners
constexpr int kMinerOrder = 5;
constexpr int kRopeOrder = 6;
constexpr int kCarOrder = 8;
constexpr int kCarFillOrder = 9;
constexpr int kHouseOrder = 4;
constexpr int kHousePlateOrder = kHouseOrder + 1;
constexpr int kCargadorOrder = 10;
/// The art's outline colour, for labels on the ground floor's pale background.
constexpr Color kYardInk = Color::FromBytes(67, 41, 26);
/// Icons are drawn on a 96 px square.
constexpr float kIconPixels = 96.0f;

/// A label on the building that shrinks its font rather than run past its rectangle.
Text& CreateFittedLabel(GameObject& parent, const std::string& name, Vector2 position, Vector2 pixelSize, int fontSize,
                        std::string_view text = {}) {
    Text& label = CreateWorldLabel(parent, name, position, pixelSize, fontSize, text);
    label.bestFit = true;
    label.minFontSize = fontSize / 2;
    return label;
}

/// A mover that passes trigger areas: a dynamic body without gravity whose
/// velocity its controller sets every step.
Rigidbody2D& AddMoverBody(GameObject& object) {
    auto& body = object.AddComponent<Rigidbody2D>();
    body.SetGravityScale(0.0f);
    body.SetFreezeRotation(true);
    return body;
}

/// The ore of a rock wall glints, its crystals in turn.
void AddOreGlints(GameObject& rock) {
    for (std::size_t i = 0; i < L::kOreSparkles.size(); ++i) {
        GameObject& glint = CreatePicture(rock, "Sparkle", "effects/ore_sparkle", L::kOreSparkles[i], kSparkleOrder)
                                .gameObject();
        auto& twinkle = glint.AddComponent<Twinkle>();
        twinkle.m_Period = L::kSparklePeriod;
        twinkle.m_Phase = static_cast<float>(i) / static_cast<float>(L::kOreSparkles.size());
        twinkle.m_PhasePerUnitHeight = L::kSparkleStepPerUnit;
    }
}

MinerController& BuildMiner(GameObject& shaft, Animator* machinery) {
    GameObject& object = CreateMarker(shaft, "Miner", L::kMinerPosition);
    AddPicture(object, "characters/miner_idle_0", kMinerOrder);
    AddMinerAnimator(object);
    auto& miner = object.AddComponent<MinerController>();
    miner.m_ShaftAnimator = machinery;
    miner.m_MaxStartupDeltatime = L::kMinerStartupSpread;
    return miner;
}

}  // namespace

ShaftController& BuildShaft(GameObject& parent, const std::string& name) {
    GameObject& shaft = parent.CreateChild(name);
    AddCostume(CreatePicture(shaft, "Floor", "country/shaft_floor", {0.0f, L::kShaftHeight}, kFloorOrder),
               "shaft_floor?");
    GameObject& rock = CreateMarker(shaft, "Machinery", L::kMachineryPosition);
    AddCostume(AddPicture(rock, "country/shaft_rockwall", kFurnitureOrder), "shaft_rockwall");
    AddOreGlints(rock);
    Animator& machinery = AddShaftAnimator(rock);
    AddCostume(CreatePicture(shaft, "crane-body", "country/shaft_crane", L::kCranePosition, kFurnitureOrder),
               "shaft_crane?");

    GameObject& batteryObject = CreateMarker(shaft, "Battery", L::kBatteryPosition);
    AddPicture(batteryObject, "country/shaft_battery_0", kFurnitureOrder);
    // Light runs over the battery's metal now and then.
    auto& shine = batteryObject.AddComponent<ShineEffect>();
    shine.m_ShineDuration = L::kBatteryShineSeconds;
    shine.m_ShineWidth = L::kBatteryShineWidth;
    AddBatteryAnimator(batteryObject);
    auto& battery = batteryObject.AddComponent<BatteryAnimation>();
    for (int i = 0; i < 5; ++i) {
        battery.m_FrameKeys.push_back("shaft_battery_" + std::to_string(i));
    }

    GameObject& numberPlate = CreateMarker(shaft, "NumberPlate", L::kNumberPlatePosition);
    AddPicture(numberPlate, "country/shaft_numberplate", kPlateOrder);
    Text& number = CreateWorldLabel(numberPlate, "Number", {}, {100, 60}, 44);
    number.color = Color::FromBytes(92, 58, 30);  // dark brown on the cream plate
    GameObject& stockPlate = CreateMarker(shaft, "StockPlate", L::kStockPlatePosition);
    AddPicture(stockPlate, "country/shaft_stockplate", kPlateOrder);
    Text& stock =
        CreateFittedLabel(stockPlate, "Stock", L::kStockLabelOffset, L::kStockLabelPixels, L::kStockLabelFont, "0");

    CreateArea(shaft, "LoadingArea", "Shaft", L::kLoadingAreaCentre, L::kLoadingAreaSize);
    GameObject& anchor = CreateMarker(shaft, "Anchor", L::kAnchorPosition);
    CreateMarker(shaft, "LevelButton", L::kLevelButtonPosition);

    BuildMiner(shaft, &machinery);

    // The tap area covers the tunnel room; the elevator column is the car's.
    AddTriggerBox(shaft, L::kShaftTapCentre, L::kShaftTapSize);
    auto& controller = shaft.AddComponent<ShaftController>();
    controller.m_ShaftNumberText = &number;
    controller.m_CashText = &stock;
    controller.m_Anchor = &anchor;
    controller.m_Distance = L::kMinerDistance;
    controller.m_MsgKey = "guide02";
    return controller;
}

ElevatorCarController& BuildElevator(GameObject& stageRoot, GameObject& extentPoint) {
    // The house at the foot of the column; what waits there is shown on a plate beside it.
    GameObject& house = CreateMarker(stageRoot, "ElevatorHouse", L::kHousePosition);
    AddCostume(AddPicture(house, "country/elevator_house", kHouseOrder), "elevator_house");
    GameObject& housePlate = CreateMarker(stageRoot, "HousePlate", L::kHousePlatePosition);
    AddPicture(housePlate, "country/house_stockplate", kHousePlateOrder);
    Text& houseLabel =
        CreateFittedLabel(housePlate, "HouseCash", L::kHouseLabelOffset, L::kHouseLabelPixels, L::kHouseLabelFont);
    CreateArea(stageRoot, "ElevatorBottom", "ElevatorBottom", L::kBottomAreaCentre, L::kBottomAreaSize);
    CreateArea(extentPoint, "ElevatorTop", "ElevatorTop", L::kTopAreaCentre, L::kTopAreaSize);

    GameObject& car = CreateMarker(stageRoot, "ElevatorCar", L::kCarRestPosition);
    car.transform.SetLocalPosition({car.transform.localPosition().x, car.transform.localPosition().y, L::kCarZ});
    AddCostume(AddPicture(car, "country/elevator_car", kCarOrder), "elevator_car");
    AddMoverBody(car);
    auto& box = car.AddComponent<BoxCollider2D>();
    box.SetSize(L::kCarColliderSize);
    box.SetOffset(L::kCarColliderOffset);
    car.AddComponent<AudioSource>();

    auto& controller = car.AddComponent<ElevatorCarController>();
    // Fill pictures for a little, more and nearly full (the art's thirds).
    for (int i = 1; i <= 3; ++i) {
        SpriteRenderer& fill = CreatePicture(car, "Fill" + std::to_string(i - 1),
                                             "country/elevator_fill_" + std::to_string(i), {}, kCarFillOrder);
        fill.gameObject().SetActive(false);
        controller.m_Batteries.emplace_back(&fill.gameObject());
    }
    // Left-aligned from the car's left edge, so the load never runs off the screen.
    controller.m_CashForCarText = &CreateFittedLabel(car, "CarCash", L::kCarLabelOffset, L::kCarLabelPixels, 40);
    controller.m_CashForCarText->alignment = TextAnchor::MiddleLeft;
    controller.m_CashForHouseText = &houseLabel;
    controller.m_MsgKey = "guide03";

    auto& rope = car.AddComponent<ElevatorRopeController>();
    rope.m_TileSize = L::kRopeTile;
    rope.m_Anchor = &extentPoint;
    auto ropeTile = [&car](const char* side, float x) {
        GameObject& tile = CreatePicture(car, side, "country/elevator_rope", {x, L::kRopeRingY}, kRopeOrder).gameObject();
        tile.SetActive(false);
        return &tile;
    };
    rope.m_LeftRope = ropeTile("LeftRope", -L::kRopeSpread);
    rope.m_RightRope = ropeTile("RightRope", L::kRopeSpread);
    return controller;
}

WareHouseController& BuildWareHouse(GameObject& stageRoot) {
    GameObject& start = CreateMarker(stageRoot, "WalkStart", {L::kWalkStartX, L::kPathY});
    GameObject& end = CreateMarker(stageRoot, "WalkEnd", {L::kWalkEndX, L::kPathY});

    GameObject& house = CreateMarker(stageRoot, "WareHouse", L::kWareHousePosition);
    AddCostume(AddPicture(house, "country/warehouse", kHouseOrder), "warehouse");
    const Vector2 tapOffset = L::kWareHouseTapCentre - L::kWareHousePosition;
    AddTriggerBox(house, tapOffset, L::kWareHouseTapSize);

    GameObject& cargadorObject = CreateMarker(house, "Cargador", Vector2{L::kWalkStartX, L::kPathY} - L::kWareHousePosition);
    AddPicture(cargadorObject, "characters/cargador_idle_0", kCargadorOrder);
    AddCargadorAnimator(cargadorObject);
    AddMoverBody(cargadorObject);
    auto& box = cargadorObject.AddComponent<BoxCollider2D>();
    box.SetSize(L::kCargadorColliderSize);
    box.SetOffset(L::kCargadorColliderOffset);
    CollisionFilter2D filter;
    filter.group = L::kCargadorGroup;
    box.SetFilter(filter);
    // Cash paid into the warehouse rings as coins.
    cargadorObject.AddComponent<AudioSource>().clip = AudioClipLibrary::Load("coin");
    CreatePicture(cargadorObject, "Batteries", "characters/cargador_batteries", {}, kCargadorOrder - 1);
    Text& label = CreateFittedLabel(cargadorObject, "CashLabel", L::kCargadorLabelOffset, L::kCargadorLabelPixels,
                                    L::kCargadorLabelFont);
    label.alignment = TextAnchor::MiddleLeft;
    label.color = kYardInk;  // dark on the pale yard, the fence and the warehouse's boards
    AddFloatingLabelAnimator(label.gameObject());
    // The plus sign stands just before the label's left edge; only a paid copy shows it.
    GameObject& plus = CreatePicture(label.gameObject(), "Plus", "icons/plus",
                                     {-(L::kCargadorLabelPixels.x + L::kPlusSize * L::kPixelsPerUnit) * 0.5f, 0.0f},
                                     kCargadorOrder + 1)
                           .gameObject();
    // The label's frame counts reference pixels: the 96 px icon is scaled to kPlusSize units.
    const float plusScale = L::kPlusSize / (kIconPixels / L::kPixelsPerUnit) * L::kPixelsPerUnit;
    plus.transform.SetLocalScale({plusScale, plusScale, 1.0f});
    plus.SetActive(false);
    label.gameObject().AddComponent<FloatingLabel>().m_Plus = &plus;

    auto& cargador = cargadorObject.AddComponent<CargadorController>();
    cargador.m_CashText = &label;
    cargador.m_StartPoint = &start;
    cargador.m_EndPoint = &end;

    auto& controller = house.AddComponent<WareHouseController>();
    controller.m_Cargador = &cargador;
    controller.m_GapSize = L::kCargadorGap;
    controller.m_MsgKey = "guide04";
    return controller;
}

TouchEventMonitor& BuildTouchDetector(GameObject& stageRoot) {
    return stageRoot.CreateChild("TouchDetector").AddComponent<TouchEventMonitor>();
}

void BuildStage(GameObject& stageRoot, StageRefs& out) {
    // The models ask the game through this context; it must exist before any
    // controller sets up.
    stageRoot.AddComponent<GameProductionContext>();

    GameObject& building = CreateMarker(stageRoot, "Building", {});
    ShaftController& first = BuildShaft(building, "Shaft");
    first.gameObject().SetActive(false);
    ShaftController& shaftTemplate = BuildShaft(building, "ShaftTemplate");
    shaftTemplate.gameObject().SetActive(false);

    GameObject& extent = CreateMarker(stageRoot, "ExtentPoint", {0.0f, 0.0f});
    out.elevator = &BuildElevator(stageRoot, extent);
    out.wareHouse = &BuildWareHouse(stageRoot);
    out.touchDetector = &BuildTouchDetector(stageRoot);
    out.elevatorButtonSlot = &CreateMarker(stageRoot, "ElevatorLevelButton", L::kElevatorButtonSlot);
    out.wareHouseButtonSlot = &CreateMarker(stageRoot, "WareHouseLevelButton", L::kWareHouseButtonSlot);

    out.firstShaft = &first.gameObject();
    out.shaftTemplate = &shaftTemplate.gameObject();
    out.building = &building;
    out.extentPoint = &extent;
    out.shaftHeight = L::kShaftHeight;
}

}  // namespace vs
