// The world map screen in the main scene: what each stage picture and land
// button shows at points of a player's progress, buying a stage or a land,
// and touching a stage.

#include <gtest/gtest.h>

#include "core/seams/Seams.h"
#include "core/util/CashUtil.h"
#include "core/util/ColorUtil.h"
#include "core/worldmap/WorldMap.h"
#include "map_world.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/camera/ScalableScrollView.h"
#include "worldmap/WorldMapController.h"
#include "platform/ui/Text.h"
#include "rewards/shop/CashLessDialog.h"
#include "worldmap/MapTouchEventMonitor.h"
#include "worldmap/map/LandLockButton.h"

namespace vs::test {
namespace {

/// What one picture shows.
enum class Look { Nothing, Cover, ForSale, Open, Current };

// One row of the table below. The stages in open and forSale are stored before the game starts;
// the other fields are what the map must then show. The test reads looks at 0 to 14 without a
// bounds check, so a row needs all 15 entries.
struct ProgressPoint {
    const char* what;
    std::vector<std::string> open;     ///< unlocked stages
    std::vector<std::string> forSale;  ///< stages shown with their price
    std::vector<Look> looks;           ///< stages 0 to 14
    bool cityButton;                   ///< the city land's button shows
    bool cityPrice;                    ///< ... with its price
    // The button of the land that begins at stage 10 shows.
    bool futureButton;
};

class MapScreen : public ::testing::Test, public MapWorld {
protected:
    // The order of the checks decides when several parts show at once: a picture with both Outline
    // and Switch reads as Current, and Open is left for one with Switch and none of the parts
    // checked before it.
    Look LookOf(int id) {
        if (Shows(id, "Outline")) return Look::Current;
        if (Shows(id, "Lock")) return Look::ForSale;
        if (Shows(id, "Unknown")) return Look::Cover;
        if (Shows(id, "Switch")) return Look::Open;
        return Look::Nothing;
    }
    // Finds a land's button by the id of its first stage, 5 for the city and 10 for the future
    // land. The true takes in inactive objects, which matters once a land is bought and its button
    // hidden. Null if no land starts there.
    LandLockButton* Land(int first) {
        for (LandLockButton* land : scene().FindObjectsOfType<LandLockButton>(true)) {
            if (land->m_FirstStageID == first) return land;
        }
        return nullptr;
    }
};

class MapProgress : public MapScreen, public ::testing::WithParamInterface<ProgressPoint> {};

using L = Look;
// Ids 0 to 4 are the country stages, 5 to 9 the city, 10 to 14 the future land. In the second row
// no stage is for sale, as the next one belongs to an unbought land: the price sits on the city's
// button instead. Buying that land, in the third row, opens stage 5, puts 6 up for sale and covers
// 7 to 9.
const ProgressPoint kPoints[] = {
    {"a fresh game", {"Country1"}, {"Country2"},
     {L::Current, L::ForSale, L::Cover, L::Cover, L::Cover, L::Nothing, L::Nothing, L::Nothing, L::Nothing,
      L::Nothing, L::Nothing, L::Nothing, L::Nothing, L::Nothing, L::Nothing},
     true, false, true},
    {"the country land done", {"Country1", "Country2", "Country3", "Country4", "Country5"}, {},
     {L::Current, L::Open, L::Open, L::Open, L::Open, L::Nothing, L::Nothing, L::Nothing, L::Nothing, L::Nothing,
      L::Nothing, L::Nothing, L::Nothing, L::Nothing, L::Nothing},
     true, true, true},
    {"the city land bought", {"Country1", "Country2", "Country3", "Country4", "Country5", "City1"}, {"City2"},
     {L::Current, L::Open, L::Open, L::Open, L::Open, L::Open, L::ForSale, L::Cover, L::Cover, L::Cover,
      L::Nothing, L::Nothing, L::Nothing, L::Nothing, L::Nothing},
     false, false, true},
};

TEST_P(MapProgress, EveryPictureAndLandButtonShowsItsStageState) {
    const ProgressPoint& point = GetParam();
    Store(3, point.open, 1e3);
    // A lock value of 1 is the state shown with a price. It is written before Start, so the game
    // comes up with this progress already stored.
    for (const std::string& stage : point.forSale) SetLock(stage, 1);
    Start();
    OpenMap();
    ASSERT_TRUE(gm().IsWorldMapOpened());
    for (int id = 0; id < 15; ++id) {
        EXPECT_EQ(LookOf(id), point.looks[static_cast<std::size_t>(id)]) << "stage " << id;
    }
    LandLockButton* city = Land(5);
    LandLockButton* future = Land(10);
    ASSERT_TRUE(city && future);
    EXPECT_EQ(city->gameObject().activeInHierarchy(), point.cityButton);
    EXPECT_EQ(future->gameObject().activeInHierarchy(), point.futureButton);
    GameObject* price = city->gameObject().Find("Price");
    // A missing Price child counts as no price showing, rather than being dereferenced.
    EXPECT_EQ(price && price->activeInHierarchy(), point.cityPrice);
    if (point.cityPrice) {
        EXPECT_EQ(city->CashToUnlock(), WorldMap::Load()->unlockCashForCityLand());
    }
}

INSTANTIATE_TEST_SUITE_P(Points, MapProgress, ::testing::ValuesIn(kPoints));

TEST_F(MapScreen, AnOpenStageShowsItsStandingStatueAndItsIdleCash) {
    Store(3, {"Country1", "Country2"}, 10);
    // Country2 has a stored value for statue 1 and statue 1 chosen; Country1 has only the choice.
    // Just the first may show a statue.
    PrefsExt::For("Country2").SetInt(".statue1", 2);
    PrefsExt::For("Country2").SetInt(Key::STATUE, 1);
    PrefsExt::For("Country1").SetInt(Key::STATUE, 3);  // never bought: nothing stands
    Start();
    OpenMap();
    ASSERT_TRUE(Shows(1, "Statue"));
    EXPECT_EQ(Picture(1).gameObject().Find("Statue")->GetComponent<Image>()->sprite, "probs/statues/stone");
    EXPECT_FALSE(Shows(0, "Statue"));
    ASSERT_TRUE(Shows(1, "Cash"));
    // An open stage that has earned nothing still shows its cash, as a formatted zero.
    EXPECT_EQ(Picture(1).gameObject().Find("Cash")->GetComponentInChildren<Text>()->text, CashUtil::CashToString(0.0));
}

/// A tutorial overlay that takes every step it is given.
struct TakingGuide : ITutorial {
    // Answers that the step was shown, so the hint in the next test goes through without a real
    // overlay.
    bool Show(const GuideItem& /*item*/) override { return true; }
};

TEST_F(MapScreen, TheMapButtonPointsAtTheMapOnceTheSecondStageIsAffordable) {
    TakingGuide guide;
    // Declared after the guide, so the token is destroyed first and the guide outlives it.
    SeamToken installed = Seams::Get().tutorial.Install(guide);
    Store(3, {"Country1"}, 1e17);
    SetLock("Country2", 1);
    Start();
    EXPECT_FALSE(PrefsExt::GetBool(Key::GUIDE_NEW_BUILDING));
    // Just short of Country2's price of 5.6e17. The next amount equals it exactly, so the limit is
    // inclusive.
    gm().SetTotalCash(5.5e17);
    EXPECT_FALSE(PrefsExt::GetBool(Key::GUIDE_NEW_BUILDING));
    gm().SetTotalCash(5.6e17);
    EXPECT_TRUE(PrefsExt::GetBool(Key::GUIDE_NEW_BUILDING)) << "the hint was shown (once for the game)";
}

TEST_F(MapScreen, AStageForSaleShowsItsPriceRedUntilTheWalletCoversIt) {
    Store(3, {"Country1"}, 1e17);
    SetLock("Country2", 1);
    Start();
    OpenMap();
    // The label is kept and read again after the wallet changes, with no reopening of the map:
    // 1e17 is below the price of 5.6e17 and gives red, 6e17 covers it and turns the same label
    // white.
    const Text* price = Picture(1).gameObject().Find("Cash")->GetComponentInChildren<Text>();
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->text, CashUtil::CashToString(5.6e17));
    EXPECT_EQ(price->color, ColorUtil::red);
    gm().SetTotalCash(6e17);
    EXPECT_EQ(price->color, Color::White());
}

TEST_F(MapScreen, BuyingAStageChargesItsPriceOpensItAndSwitchesToIt) {
    Store(3, {"Country1"}, 1e18);
    SetLock("Country2", 1);
    Start();
    OpenMap();
    ASSERT_FALSE(PrefsExt::GetDate(Key::SIDEPANEL_UNLOCK_TIME));
    // Taken just before the press with no Step between, so the unlock time can be compared
    // exactly: now plus 7200 seconds.
    const DateTime now = GameManager::Now();
    ASSERT_TRUE(Picture(1).LockButton()->Press());
    EXPECT_EQ(gm().TotalCash(), 1e18 - 5.6e17);
    EXPECT_TRUE((*WorldMap::Load())[1]->isUnlocked());
    // Locked here means for sale, as opposed to hidden. No lock value was stored for stage 2, so
    // it is the purchase of stage 1 that offers it.
    EXPECT_TRUE((*WorldMap::Load())[2]->isLocked());
    EXPECT_EQ(WorldMap::Current(), "Country2") << "the game switches to the stage bought";
    EXPECT_EQ(PrefsExt::GetDouble(Key::CASH), 1e18 - 5.6e17) << "the purchase is stored before the switch";
    const auto sidePanel = PrefsExt::GetDate(Key::SIDEPANEL_UNLOCK_TIME);
    ASSERT_TRUE(sidePanel);
    EXPECT_EQ(sidePanel->seconds, now.seconds + 2 * 3600) << "the side panel comes two hours after the first purchase";
}

TEST_F(MapScreen, AStageTheWalletCannotPayOpensTheCashLessDialogAndChangesNothing) {
    Store(3, {"Country1"}, 5e17);
    SetLock("Country2", 1);
    Start();
    OpenMap();
    // The button accepts the press even though 5e17 does not cover 5.6e17; the refusal shows in
    // the dialog, the untouched wallet and the stage still locked.
    ASSERT_TRUE(Picture(1).LockButton()->Press());
    EXPECT_EQ(gm().TotalCash(), 5e17);
    EXPECT_TRUE((*WorldMap::Load())[1]->isLocked());
    EXPECT_EQ(WorldMap::Current(), "Country1");
    ASSERT_NE(CashLessDialog::instance.Get(), nullptr);
    ASSERT_EQ(MenuController::StackStyles().size(), 1u);
    EXPECT_EQ(MenuController::StackStyles().front().Get(), CashLessDialog::instance.Get());
}

TEST_F(MapScreen, BuyingALandChargesItsPriceAndOpensItsFirstStageWithoutSwitching) {
    // The wallet holds twice the price. Doubling a double and taking the price off again is exact,
    // so the remainder can be compared with plain equality.
    const double price = MapSlice{5, "City"}.unlockCash();
    Store(3, {"Country1", "Country2", "Country3", "Country4", "Country5"}, price * 2);
    Start();
    OpenMap();
    LandLockButton* city = Land(5);
    ASSERT_TRUE(city && city->button()->Press());
    EXPECT_EQ(gm().TotalCash(), price) << "exactly the land's price";
    EXPECT_TRUE((*WorldMap::Load())[5]->isUnlocked());
    EXPECT_TRUE((*WorldMap::Load())[6]->isLocked());
    EXPECT_FALSE(city->gameObject().activeSelf());
    EXPECT_EQ(LookOf(5), Look::Open) << "every picture refreshed";
    // Buying the land also puts its second stage up for sale, and the pictures show both changes
    // while the map stays open.
    EXPECT_EQ(LookOf(6), Look::ForSale);
    EXPECT_EQ(WorldMap::Current(), "Country1");
    EXPECT_EQ(PrefsExt::GetDouble(Key::CASH), price) << "the purchase is stored at once";
}

TEST_F(MapScreen, ALandWhoseLastStageIsNotOpenOnlySaysSo) {
    // More than enough cash, so the refusal can only come from the country stages that are not
    // open yet.
    Store(3, {"Country1"}, 1e300);
    Start();
    std::string alert;
    const Subscription heard = gm().OnAlert.Subscribe([&alert](const std::string& text) { alert = text; });
    OpenMap();
    ASSERT_TRUE(Land(5)->button()->Press());
    EXPECT_EQ(alert, "finish_country_first") << "the text of the land's alert (no language loaded here)";
    EXPECT_TRUE((*WorldMap::Load())[5]->isHidden());
    EXPECT_EQ(gm().TotalCash(), 1e300);
}

TEST_F(MapScreen, TouchingTheCurrentStageClosesTheMapAndAnotherOpenStageSwitchesToIt) {
    Store(3, {"Country1", "Country2"}, 10);
    Start();
    OpenMap();
    MapTouchable* current = Picture(0).TouchArea();
    ASSERT_TRUE(current && current->m_Area->Press());
    EXPECT_FALSE(gm().IsWorldMapOpened());
    EXPECT_EQ(WorldMap::Current(), "Country1");

    // The press on the current stage closed the map, so it has to be opened again before another
    // picture is touched.
    OpenMap();
    ASSERT_TRUE(Picture(1).TouchArea()->m_Area->Press());
    EXPECT_EQ(WorldMap::Current(), "Country2");
    EXPECT_FALSE(Picture(2).TouchArea()->IsTouchEnabled()) << "a hidden stage takes no touch";
}

TEST_F(MapScreen, TheMapScrollsWithADragAndTheWheelAndADragNeverTouchesAStage) {
    Store(3, {"Country1", "Country2"}, 10);
    Start();
    OpenMap();
    ScrollRect& area = *gm().m_WorldMap->GetComponent<WorldMapController>()->m_ScrollArea;
    EXPECT_FLOAT_EQ(area.horizontalNormalizedPosition(), 0.0f) << "the map opens on the country land";
    // Worked out afresh at each call, because a picture's place on the canvas moves as the map
    // scrolls.
    auto centre = [this](int id) {
        const Rect r = Picture(id).GetComponent<RectTransform>()->CanvasRect();
        return Vector2{r.x + r.width / 2, r.y + r.height / 2};
    };
    const Vector2 start = centre(1);
    events.PointerDown(0, start);
    // Eight moves of 50 to the left, with a frame after each so the scroll area can follow, end
    // 400 from the start; the pointer is released at that same point. Dragging left brings the
    // map's right side into view, so the position rises from 0.
    for (int step = 1; step <= 8; ++step) {
        events.PointerMove(0, start - Vector2{50.0f * static_cast<float>(step), 0.0f});
        Step();
    }
    events.PointerUp(0, start - Vector2{400.0f, 0.0f});
    Step();
    EXPECT_GT(area.horizontalNormalizedPosition(), 0.1f) << "dragged towards the city";
    EXPECT_EQ(WorldMap::Current(), "Country1") << "a drag that began on a stage does not switch to it";

    const float dragged = area.horizontalNormalizedPosition();
    // The wheel delta is purely vertical, yet the horizontal position must change.
    events.Scroll(start, {0.0f, -3.0f});
    EXPECT_LT(area.horizontalNormalizedPosition(), dragged) << "the wheel scrolls the map sideways";

    // Puts the map back at its start, so the tap uses the same scroll position as the drag did.
    // Down and up at one point with no move between make it a tap, the counterpart of the drag
    // above.
    area.SetHorizontalNormalizedPosition(0.0f);
    Step();
    events.PointerDown(0, centre(1));
    events.PointerUp(0, centre(1));
    EXPECT_EQ(WorldMap::Current(), "Country2") << "a tap switches";
}

TEST_F(MapScreen, AMaskOverTheMapSilencesEveryPicture) {
    Store(3, {"Country1", "Country2"}, 10);
    Start();
    OpenMap();
    auto* monitor = gm().m_WorldMap->GetComponent<MapTouchEventMonitor>();
    GameObject& overlay = gm().m_WorldMap->CreateChild("Overlay");
    // Inactive while the mask is added, so the mask has its monitor before it first becomes
    // active.
    overlay.SetActive(false);
    overlay.AddComponent<MapTouchEventMask>().m_EventMonitor = monitor;
    overlay.SetActive(true);
    // Either answer from Press is accepted; what must not happen is a press that also switches the
    // stage.
    EXPECT_FALSE(Picture(1).TouchArea()->m_Area->Press() && WorldMap::Current() != "Country1");
    EXPECT_EQ(WorldMap::Current(), "Country1");
    // With the overlay gone the same press switches, which shows that the mask was what held it
    // back.
    overlay.SetActive(false);
    ASSERT_TRUE(Picture(1).TouchArea()->m_Area->Press());
    EXPECT_EQ(WorldMap::Current(), "Country2");
}

}  // namespace
}  // namespace vs::test
