// The world map screen as the game builds it: the map zooms between its limits
// and never shows past its edges, reopens at its home scale on the land being
// played, and carries the side panel, which shows once its waiting period has
// passed by the trusted clock and slides in over the map.

#include <gtest/gtest.h>

#include "core/util/CashUtil.h"
#include "map_world.h"
#include "platform/ui/Button.h"
#include "scenes/common/Hotkeys.h"
#include "ui/menu/MenuController.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/camera/ScalableScrollView.h"
#include "ui/effects/CollectButton.h"
#include "worldmap/WorldMapController.h"
#include "worldmap/sidepanel/SidePanel.h"
#include "worldmap/sidepanel/SidebarController.h"
#include "worldmap/sidepanel/SidebarItem.h"

namespace vs::test {
namespace {

class MapZoomAndDrawer : public ::testing::Test, public MapWorld {
protected:
    WorldMapController& controller() { return *gm().m_WorldMap->GetComponent<WorldMapController>(); }
    ScalableScrollView& area() { return *controller().m_ScrollArea; }
    float Scale() { return area().content->gameObject().transform.localScale().x; }
    SidePanel& drawer() { return *controller().m_SidePanel->GetComponent<SidePanel>(); }
    SidebarController& content() { return *drawer().GetComponent<SidebarController>(); }

    /// The map's edges never show: the content covers the whole view.
    void ExpectNoEdgeShows(const char* when) {
        const Rect c = area().ContentBounds();
        const Rect v = area().ViewBounds();
        EXPECT_LE(c.xMin(), v.xMin() + 0.01f) << when;
        EXPECT_GE(c.xMax(), v.xMax() - 0.01f) << when;
        EXPECT_LE(c.yMin(), v.yMin() + 0.01f) << when;
        EXPECT_GE(c.yMax(), v.yMax() - 0.01f) << when;
    }

    /// Where stage `id`'s picture is on the screen.
    Vector2 PictureCentre(int id) {
        const Rect r = Picture(id).GetComponent<RectTransform>()->CanvasRect();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }

    /// Two fingers `half` pixels either side of the screen's middle (the first frame starts the pinch).
    void Fingers(float half, bool begin = false) {
        m_Half = half;
        // The first finger is also the pointer that drags the map.
        if (begin) {
            input.TouchDown(0, kMiddle - Vector2{half, 0});
            input.TouchDown(1, kMiddle + Vector2{half, 0});
            events.PointerDown(0, kMiddle - Vector2{half, 0});
        } else {
            input.TouchMove(0, kMiddle - Vector2{half, 0});
            input.TouchMove(1, kMiddle + Vector2{half, 0});
            events.PointerMove(0, kMiddle - Vector2{half, 0});
        }
        Step();
        ExpectNoEdgeShows("while pinching");
    }
    /// Both fingers come up where they are.
    void Lift() {
        input.TouchUp(0, kMiddle - Vector2{m_Half, 0});
        input.TouchUp(1, kMiddle + Vector2{m_Half, 0});
        events.PointerUp(0, kMiddle - Vector2{m_Half, 0});
        Step();
        Step();
    }

    static constexpr Vector2 kMiddle{540.0f, 960.0f};
    float m_Half = 0.0f;
};

TEST_F(MapZoomAndDrawer, TheMapZoomsWithinItsLimitsAndNeverShowsPastItsEdges) {
    Store(3, {"Country1", "Country2"}, 10);
    Start();
    OpenMap();
    ASSERT_FLOAT_EQ(Scale(), 1.0f);
    // The map zooms about the fingers' middle; the first finger's move drags nothing.
    Fingers(100, true);
    Fingers(125);
    EXPECT_FLOAT_EQ(Scale(), 1.25f);
    const Vector2 before = PictureCentre(0);
    Fingers(250);
    EXPECT_FLOAT_EQ(Scale(), 2.5f) << "twice the finger distance";
    EXPECT_NEAR(PictureCentre(0).x, kMiddle.x + 2.0f * (before.x - kMiddle.x), 1.0f) << "zoomed about the fingers' middle";
    Fingers(1000);
    EXPECT_FLOAT_EQ(Scale(), 3.0f) << "never past the largest zoom";
    Fingers(30);
    EXPECT_FLOAT_EQ(Scale(), 1.0f) << "never smaller than the screen";
    Fingers(300);
    Lift();

    // Zoomed in, the wheel scrolls up and down and stops at the map's top.
    const Vector2 middle = kMiddle;
    ASSERT_FLOAT_EQ(Scale(), 3.0f) << "lifting the fingers keeps the zoom";
    events.Scroll(middle, {0.0f, 500.0f});
    Step();
    EXPECT_FLOAT_EQ(area().verticalNormalizedPosition(), 1.0f);
    ExpectNoEdgeShows("wheel past the top");
    // Dragged far past the right end, it stops there.
    events.PointerDown(0, middle);
    for (int step = 1; step <= 20; ++step) {
        events.PointerMove(0, middle - Vector2{600.0f * static_cast<float>(step), 0.0f});
        Step();
        ExpectNoEdgeShows("dragging past the right end");
    }
    events.PointerUp(0, middle - Vector2{12000.0f, 0.0f});
    Step();
    EXPECT_FLOAT_EQ(area().horizontalNormalizedPosition(), 1.0f);

    // Closed and opened again: the home scale, on the land being played.
    gm().m_WorldMap->SetActive(false);
    OpenMap();
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_FLOAT_EQ(area().horizontalNormalizedPosition(), 0.0f) << "the country land";
    ExpectNoEdgeShows("reopened");
    // At the home scale the wheel scrolls sideways.
    events.Scroll(middle, {0.0f, -4.0f});
    Step();
    EXPECT_FLOAT_EQ(area().horizontalNormalizedPosition(), 0.0f) << "not past the left end";
    events.Scroll(middle, {0.0f, 4.0f});
    Step();
    EXPECT_GT(area().horizontalNormalizedPosition(), 0.0f);
}

TEST_F(MapZoomAndDrawer, TheDrawerShowsOnceItsWaitingPeriodHasPassedAndListsTheOtherStagesIdleCash) {
    Store(3, {"Country1", "Country2", "Country3"}, 10);
    for (const auto& [stage, rate] : {std::pair{"Country2", 10.0}, std::pair{"Country3", 4.0}}) {
        const PrefsWrapper store = PrefsExt::For(stage);
        store.SetDouble(Key::IDLECASH, rate);
        PrefsExt::SetDate(store.KeyFor(Key::QUITTIME), GameManager::Now().AddSeconds(-1000));
    }
    PrefsExt::SetDate(Key::SIDEPANEL_UNLOCK_TIME, GameManager::Now().AddSeconds(3600));
    Start();
    OpenMap();
    EXPECT_FALSE(drawer().gameObject().activeSelf()) << "an hour before its date";

    gm().m_WorldMap->SetActive(false);
    clock.Sleep(3601);
    Step();
    OpenMap();
    ASSERT_TRUE(drawer().gameObject().activeSelf()) << "the date has passed by the trusted clock";
    EXPECT_EQ(content().ShownRows(), 3);
    EXPECT_EQ(content().m_ScorllView->sizeDelta().y, 330.0f);
    // The two other stages, each at its rate for the time since it was left.
    const double away = 1000.0 + 3601.0;
    EXPECT_NEAR(content().Sum(), away * (10.0 + 4.0), 14.0);
    const SidebarItemController& played = *content().m_Items[0];
    EXPECT_TRUE(played.m_Current->activeSelf());
    EXPECT_FALSE(played.m_Coin->activeSelf());
    const SidebarItemController& second = *content().m_Items[1];
    EXPECT_NEAR(second.m_Cash, away * 10.0, 10.0);
    EXPECT_EQ(second.m_CashText->text, CashUtil::CashToString(second.m_Cash));
    EXPECT_FALSE(content().m_Items[3]->gameObject().activeSelf()) << "no row for a stage not open";
    EXPECT_TRUE(content().m_CollectX2->interactable());

    // The tab slides it in over the map, which moves half as far; the backdrop's tap shuts it.
    const Vector2 map = area().GetComponent<RectTransform>()->anchoredPosition();
    ASSERT_TRUE(drawer().m_TriggerButton->Press());
    EngineFixture::Run(0.4);
    ASSERT_EQ(drawer().state(), SidePanel::State::EXPANDED);
    EXPECT_FLOAT_EQ(area().GetComponent<RectTransform>()->anchoredPosition().x, map.x - drawer().width() * 0.5f);
    const Rect shown = drawer().GetComponent<RectTransform>()->CanvasRect();
    EXPECT_NEAR(shown.x + shown.width, 1080.0f, 0.5f) << "its right edge at the screen's";
    GameObject& mask = *drawer().m_Mask;
    ASSERT_TRUE(mask.activeSelf());
    ASSERT_TRUE(mask.GetComponent<Button>()->Press());
    EngineFixture::Run(0.4);
    EXPECT_EQ(drawer().state(), SidePanel::State::COLLAPSED);
    EXPECT_FALSE(mask.activeSelf());
    EXPECT_EQ(area().GetComponent<RectTransform>()->anchoredPosition(), map);

    // Escape slides it shut as the backdrop does.
    ASSERT_TRUE(drawer().m_TriggerButton->Press());
    EngineFixture::Run(0.4);
    ASSERT_EQ(drawer().state(), SidePanel::State::EXPANDED);
    EXPECT_TRUE(hotkeys::Handle(HotKey::Back, {}));
    EngineFixture::Run(0.4);
    EXPECT_EQ(drawer().state(), SidePanel::State::COLLAPSED);
    EXPECT_EQ(MenuController::Current.Get(), nullptr) << "no settings over the map";

    // Open when the map closes: everything is put back, and it opens shut the next time.
    ASSERT_TRUE(drawer().m_TriggerButton->Press());
    EngineFixture::Run(0.4);
    gm().m_WorldMap->SetActive(false);
    OpenMap();
    EXPECT_EQ(drawer().state(), SidePanel::State::COLLAPSED);
    EXPECT_EQ(area().GetComponent<RectTransform>()->anchoredPosition(), map);
    EXPECT_FALSE(mask.activeSelf());

    // A stage opened on the map (its purchase tells the screen) gets its row at once; one opened
    // while the map was closed, when the map opens.
    (*WorldMap::Load())[3]->unlock();
    gm().m_WorldMap->BroadcastMessage("Reset");
    EXPECT_EQ(content().ShownRows(), 4);
    EXPECT_EQ(content().m_ScorllView->sizeDelta().y, 440.0f);
    gm().m_WorldMap->SetActive(false);
    (*WorldMap::Load())[4]->unlock();
    OpenMap();
    EXPECT_EQ(content().ShownRows(), 5);
}

}  // namespace
}  // namespace vs::test
