// The stage's layout as a player sees it: no label, button or worker of a unit
// covers another at the longest amounts, and every control fits the window at
// every shape from 9:21 to 16:9 with the top bar at the window's top edge.

#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"
#include "production/CargadorController.h"
#include "production/ElevatorCarController.h"
#include "production/ShaftController.h"
#include "production/WareHouseController.h"
#include "scenes/stage/StageLayout.h"
#include "stage_world.h"
#include "upgrades/ButtonAutomatic.h"
#include "upgrades/ButtonBoostLevel.h"

namespace vs::test {
namespace {

using L = StageLayout;

/// The longest amount the notation writes before the suffixes of two letters.
constexpr const char* kLongestAmount = "188.10M";

class StageLayoutTest : public StageWorld {
protected:
    /// The widget a unit's button keeps over the stage.
    static const RectTransform& Widget(const Component& button) {
        const GameObject* widget = button.gameObject().Find("Widget");
        EXPECT_NE(widget, nullptr) << button.name();
        return *widget->GetComponent<RectTransform>();
    }

    /// A label on the building holds the longest amount at its full size and shrinks
    /// rather than run past its rectangle when the font is wider than the estimate.
    static void ExpectFits(const Text& label, const char* name) {
        EXPECT_TRUE(label.bestFit) << name;
        const float estimate = 7.0f * static_cast<float>(label.fontSize) * Text::kBoldAdvance;
        EXPECT_LE(estimate, label.rectTransform().rect().width) << name << " cannot hold " << kLongestAmount;
    }

    /// The boxes of shaft `number`: its header row, and its miners below it.
    std::vector<Box> ShaftBoxes(int number) {
        auto& shaft = *dynamic_cast<ShaftController*>(
            GameManager::Instance->Shafts().at(static_cast<std::size_t>(number - 1)).component());
        const std::string tag = "shaft " + std::to_string(number) + " ";
        const float bottom = shaft.transform().position().y;
        shaft.m_CashText->text = kLongestAmount;
        ExpectFits(*shaft.m_CashText, "the shaft's stock");

        const Box stockPlate = SpriteBox(*shaft.gameObject().Find("StockPlate")->GetComponent<SpriteRenderer>(), "");
        const Box header{tag + "header row", 0.0f, bottom + L::kHeaderBottom, L::kMachineryPosition.x,
                         bottom + L::kCeilingY};
        std::vector<Box> boxes = {
            SpriteBox(*shaft.gameObject().Find("NumberPlate")->GetComponent<SpriteRenderer>(), tag + "number plate"),
            {tag + "stock coin", stockPlate.x0, stockPlate.y0, stockPlate.x0 + L::kStockPlateCoinWidth, stockPlate.y1},
            LabelBox(*shaft.m_CashText, tag + "stock"),
            WorldBox(Widget(*dynamic_cast<ButtonBoostLevel*>(shaft.m_ButtonBoostLevel.component())),
                     tag + "level button"),
        };
        for (const Box& box : boxes) EXPECT_TRUE(box.Inside(header)) << box << " leaves " << header;
        // The miners stand at the template's place and one miner distance to either side.
        const Box miner = SpriteBox(*shaft.gameObject().Find("Miner")->GetComponent<SpriteRenderer>(), "");
        boxes.push_back(
            miner.Moved(-L::kMinerDistance, 0.0f).Union(miner.Moved(L::kMinerDistance, 0.0f), tag + "miners"));
        return boxes;
    }

    /// The boxes of the ground floor: the car at rest, the house's plate, the elevator's
    /// and the warehouse's buttons, and where the cargadores and their labels go.
    std::vector<Box> GroundBoxes() {
        ElevatorCarController& car = *ElevatorCarController::Instance;
        WareHouseController& wareHouse = *WareHouseController::Instance;
        car.m_CashForHouseText->text = kLongestAmount;
        ExpectFits(*car.m_CashForHouseText, "the house's stock");
        const Box housePlate =
            SpriteBox(*car.m_CashForHouseText->gameObject().parent()->GetComponent<SpriteRenderer>(), "");
        std::vector<Box> boxes = {
            SpriteBox(*car.GetComponent<SpriteRenderer>(), "car at rest"),
            {"house coin", housePlate.x0, housePlate.y0, housePlate.x0 + L::kHousePlateCoinWidth, housePlate.y1},
            LabelBox(*car.m_CashForHouseText, "house stock"),
            WorldBox(Widget(*car.m_ButtonBoostLevel.component()), "elevator level button"),
            WorldBox(Widget(*car.m_ButtonAutomatic.component()), "elevator automation button"),
            WorldBox(Widget(*wareHouse.m_ButtonBoostLevel.component()), "warehouse level button"),
            WorldBox(Widget(*wareHouse.m_ButtonAutomatic.component()), "warehouse automation button"),
        };
        const Box floor{"ground floor", 0.0f, -L::kGroundFloorHeight, L::kWidth, 0.0f};
        for (std::size_t i = 1; i < boxes.size(); ++i) EXPECT_TRUE(boxes[i].Inside(floor)) << boxes[i];

        // Cargador i turns gap x i beyond the warehouse's door and a fifth of that
        // short of the house's platform.
        CargadorController& cargador = *wareHouse.m_Cargador;
        const float x = cargador.transform().position().x;
        const float spread = L::kCargadorGap * static_cast<float>(L::kMaxCargadores - 1);
        const float nearHouse = L::kWalkEndX - spread / 5.0f - x;
        const float farOut = L::kWalkStartX + spread - x;
        const float atDoor = L::kWalkStartX - x;
        const Box body = SpriteBox(*cargador.GetComponent<SpriteRenderer>(), "");
        boxes.push_back(body.Moved(nearHouse, 0.0f).Union(body.Moved(farOut, 0.0f), "cargadores"));
        const Box label = LabelBox(*cargador.m_CashText, "");
        boxes.push_back(label.Moved(nearHouse, 0.0f).Union(label.Moved(farOut, 0.0f), "cargador labels"));
        const Box paid = label.Union(
            SpriteBox(*cargador.m_CashText->gameObject().Find("Plus")->GetComponent<SpriteRenderer>(), ""), "");
        boxes.push_back(paid.Moved(atDoor, 0.0f).Union(paid.Moved(farOut, L::kPaymentRise), "paid labels rising"));
        for (const Box& moving : {boxes[boxes.size() - 2], boxes.back()}) EXPECT_TRUE(moving.Inside(floor)) << moving;
        return boxes;
    }
};

TEST_F(StageLayoutTest, NoLabelButtonOrWorkerCoversAnotherAtTheLongestAmounts) {
    GameManager& game = Play(2);
    std::vector<Box> boxes = GroundBoxes();
    for (int shaft : {1, 2}) {
        const std::vector<Box> more = ShaftBoxes(shaft);
        boxes.insert(boxes.end(), more.begin(), more.end());
    }
    boxes.push_back(WorldBox(*game.m_NewShaftButton->GetComponent<RectTransform>(), "build sign"));
    for (const auto* button : scene().FindObjectsOfType<ButtonBoostLevel>()) {
        if (!button->gameObject().activeInHierarchy()) continue;
        ExpectFits(*button->m_Text.Get(), "a level badge");
        const Box text = WorldBox(button->m_Text->rectTransform(), "level text");
        EXPECT_TRUE(text.Inside(WorldBox(*button->m_Button->GetComponent<RectTransform>(), "level button")))
            << text << ": the level belongs to its button";
    }
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            // A paid label is the cargador's own label set free: they may meet.
            if (boxes[i].name == "cargador labels" && boxes[j].name == "paid labels rising") continue;
            EXPECT_FALSE(boxes[i].Overlaps(boxes[j])) << boxes[i] << " covers " << boxes[j];
        }
    }
}

/// Windows of the shapes the game fits: 9:21, the two narrow ones, 9:16, 3:4, 16:9.
class WindowShape : public StageLayoutTest, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(WindowShape, EveryControlFitsTheWindowAndTheTopBarMeetsItsTopEdge) {
    const auto [width, height] = GetParam();
    GameManager& game = Play(3, width, height);
    const Box window{"window", 0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
    const Box building = View();
    EXPECT_LE(building.x0, 0.001f) << "the building's left edge is cropped: " << building;
    EXPECT_GE(building.x1, L::kWidth - 0.001f) << "the building's right edge is cropped: " << building;

    const GameObject* topBar = scene().Find("Canvas/TopBar");
    ASSERT_NE(topBar, nullptr);
    const Box bar = ScreenBox(*topBar->GetComponent<RectTransform>(), "top bar");
    EXPECT_NEAR(bar.y1, window.y1, 1.0f) << bar << " floats below the window's top";
    const Vector3 left = camera().WorldToScreenPoint({0.0f, 0.0f, 0.0f});
    const Vector3 right = camera().WorldToScreenPoint({L::kWidth, 0.0f, 0.0f});
    EXPECT_LE(bar.x0, left.x + 1.0f) << bar << " is narrower than the building";
    EXPECT_GE(bar.x1, right.x - 1.0f) << bar << " is narrower than the building";
    // A touch on the bar is the interface's; one on a bare tunnel is the stage's.
    EXPECT_TRUE(events.IsOverInterface({(bar.x0 + bar.x1) * 0.5f, bar.y0 + 4.0f}))
        << "a touch on the bar reaches the stage";
    const Vector3 tunnel = camera().WorldToScreenPoint({L::kShaftTapCentre.x, L::kShaftTapCentre.y, 0.0f});
    EXPECT_FALSE(events.IsOverInterface({tunnel.x, tunnel.y})) << "shaft 1's tunnel is covered";

    // At the foot of the building every control is whole in the window; at the top,
    // where shafts pass the window's edges, every control still is across, and the
    // build sign shows below the top bar.
    const auto controls = [&] {
        std::vector<Box> boxes;
        for (const Selectable* control : scene().FindObjectsOfType<Selectable>()) {
            if (control->isActiveAndEnabled())
                boxes.push_back(ScreenBox(*control->GetComponent<RectTransform>(), control->gameObject().Path()));
        }
        return boxes;
    };
    const std::vector<Box> atFoot = controls();
    EXPECT_GE(atFoot.size(), 9u) << "three level buttons, two of the units' pairs, two build buttons";
    for (const Box& control : atFoot) EXPECT_TRUE(control.Inside(window)) << control << " at the foot of the building";

    game.m_ScrollView->SetVerticalNormalizedPosition(1.0f);
    Step();
    for (const Box& control : controls()) {
        EXPECT_TRUE(control.x0 >= window.x0 && control.x1 <= window.x1) << control << " at the top of the building";
    }
    const Box sign = WorldBox(*game.m_NewShaftButton->GetComponent<RectTransform>(), "build sign");
    EXPECT_TRUE(sign.Inside(ViewBelowTopBar())) << sign << " at the top of the building; " << ViewBelowTopBar();
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowShape,
                         ::testing::Values(std::pair{450, 1050}, std::pair{450, 975}, std::pair{360, 1000},
                                           std::pair{540, 960}, std::pair{768, 1024}, std::pair{1920, 1080}),
                         [](const auto& window) {
                             return std::to_string(window.param.first) + "x" + std::to_string(window.param.second);
                         });

}  // namespace
}  // namespace vs::test
