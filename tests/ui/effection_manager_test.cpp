// The reward effect: the burst of icons, the collect routine and its callback,
// which runs exactly once at the routine's end whatever happens to the menu
// that asked for it, and is never lost when the effects layer goes.

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Scene.h"
#include "platform/engine_fixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "scenes/common/UiFactory.h"
#include "ui/effects/CollectButton.h"
#include "ui/effects/EffectionManager.h"
#include "ui/effects/FlyingCoin.h"

namespace vs::test {
namespace {

// Runs rewards in a small scene with a cash counter, a collect menu and an effects layer, each
// under a canvas of its own. Collect sets a counting callback on the button and starts the effect;
// the button passes the callback to the manager, which holds it as pending until the routine ends.
// The tests move time forward and compare the credited count with the icons in flight. The
// manager's instance and the icons' remain count are static, so they belong to no single object.
class Effects : public ::testing::Test, public EngineFixture {
protected:
    Effects() {
        // A fixed seed gives the same burst points on every run.
        Random::InitState(3);
        engine.RegisterScene("Effects", [this](Scene& s) { Build(s); });
        engine.RegisterScene("Other", [](Scene& s) { s.CreateGameObject("Nothing"); });
        engine.LoadScene("Effects");
        Step();
    }

    void Build(Scene& s) {
        Canvas& hud = CreateCanvas(s, "Canvas", 0);
        counter = &CreateImage(hud.gameObject(), "CashBoard", "", Place::At({0, 1}, {240, -80}, {400, 120})).gameObject();
        Canvas& menus = CreateCanvas(s, "MenuCanvas", 1);
        // The menu is not an ancestor of the effects layer, so a test can close or destroy it
        // while the icons keep flying.
        menu = &CreateRect(menus.gameObject(), "CollectMenu", Place::Fill()).gameObject();
        Button& button = CreateButton(*menu, "Collect", "", Place::Centre({0, -300}, {300, 120}));
        collect = &button.gameObject().AddComponent<CollectButton>();
        collect->m_Button = &button;
        collect->m_EndMark = counter;
        Canvas& layer = CreateCanvas(s, "EffectsCanvas", 2);
        RectTransform& effects = CreateRect(layer.gameObject(), "Effects", Place::Fill());
        manager = &effects.gameObject().AddComponent<EffectionManager>();
        // Loops over the addresses of the two template fields, so writing through slot fills the
        // manager's own members. The templates stay inactive and are not seen as icons themselves.
        for (auto* slot : {&manager->m_CoinTemplate, &manager->m_DiamondTemplate}) {
            Image& icon = CreateImage(effects.gameObject(), "Icon", "", Place::At({0, 0}, {}, {84, 84}));
            icon.gameObject().SetActive(false);
            *slot = &icon.gameObject();
        }
    }

    std::vector<FlyingCoin*> Icons() { return scene().FindObjectsOfType<FlyingCoin>(); }
    // The callback is set anew on each call, because starting the effect takes it off the button.
    void Collect() {
        collect->OnEffectFinish = [this] { ++credited; };
        collect->ShowCollectEffect();
    }

    GameObject* counter = nullptr;
    GameObject* menu = nullptr;
    CollectButton* collect = nullptr;
    EffectionManager* manager = nullptr;
    int credited = 0;
};

TEST_F(Effects, TheCallbackRunsOnceWhenTheRoutineEndsAndTheButtonIsOffMeanwhile) {
    Collect();
    EXPECT_EQ(manager->Pending(), 1);
    EXPECT_FALSE(collect->enabled()) << "switched off while its routine runs";
    EXPECT_EQ(collect->OnEffectFinish, nullptr) << "taken, so the caller may set the next one";
    // The two runs enclose the end of the routine: nothing is credited after 1.75 seconds, and the
    // reward is there by 1.85. A change to the effect's timing has to move these numbers too.
    EngineFixture::Run(1.75);
    EXPECT_EQ(credited, 0);
    EngineFixture::Run(0.1);
    EXPECT_EQ(credited, 1);
    EXPECT_TRUE(collect->enabled());
    EXPECT_EQ(manager->Pending(), 0);
    EngineFixture::Run(3.0);
    EXPECT_EQ(credited, 1);
}

TEST_F(Effects, ClosingTheMenuMidFlightNeitherLosesNorRepeatsTheReward) {
    Collect();
    EngineFixture::Run(0.4);
    menu->SetActive(false);
    // Closing the menu must not pay out early either. The reward comes at the routine's normal
    // end, which the next 1.5 seconds pass.
    EXPECT_EQ(credited, 0);
    EngineFixture::Run(1.5);
    EXPECT_EQ(credited, 1);
    Destroy(*menu);
    EngineFixture::Run(2.0);
    EXPECT_EQ(credited, 1);
}

TEST_F(Effects, TheBurstLeavesTogetherReachesTheCounterAndClearsAway) {
    Collect();
    std::vector<FlyingCoin*> icons = Icons();
    ASSERT_EQ(static_cast<int>(icons.size()), manager->m_Count);
    EXPECT_EQ(FlyingCoin::remain, manager->m_Count);
    const Rect board = counter->GetComponent<RectTransform>()->CanvasRect();
    const Vector2 dest = {board.x + board.width * 0.5f, board.y + board.height * 0.5f};
    for (FlyingCoin* icon : icons) {
        // Icon positions are in world units and the board's rectangle is in canvas units, so the
        // destination is converted before the two are compared.
        EXPECT_NEAR(icon->m_Destination.x * FlyingCoin::kCanvasUnitsPerWorldUnit, dest.x, 0.5f);
        EXPECT_NEAR(icon->m_Destination.y * FlyingCoin::kCanvasUnitsPerWorldUnit, dest.y, 0.5f);
        // Each bursts to its own point within the spread around the start.
        const float way = (icon->m_Destination - icon->m_Source).Length();
        const float out = (icon->m_Middle - icon->m_Source).Length();
        // The spread allows 0.1 to 1.0 of way * m_Range on each axis, so the distance lies between
        // those values times the square root of 2. The factors 1.41 and 1.4143 round that root
        // down and up, to leave room for float error.
        EXPECT_GE(out, way * manager->m_Range * 0.1f * 1.41f);
        EXPECT_LE(out, way * manager->m_Range * 1.0f * 1.4143f);
    }
    // Nobody heads for the counter before the last one reached its burst point.
    bool someoneLeftEarly = false;
    // The remain count falls as icons reach their burst points, and at zero they may set off for
    // the counter. The icons are looked up again in each frame, so no pointer is kept across a
    // step.
    while (FlyingCoin::remain > 0) {
        for (FlyingCoin* icon : Icons()) {
            const Vector2 p = icon->Position();
            // Being away from the burst point is not enough, as an icon on its way out is too.
            // Only one that is also farther from the start than its burst point has left early.
            someoneLeftEarly |= (p - icon->m_Middle).Length() > 0.001f && (p - icon->m_Source).Length() > (icon->m_Middle - icon->m_Source).Length() + 0.001f;
        }
        Step();
    }
    EXPECT_FALSE(someoneLeftEarly);
    EngineFixture::Run(1.5);
    EXPECT_TRUE(Icons().empty()) << "every icon arrived and removed itself";
    EXPECT_EQ(manager->IconsInFlight(), 0);
}

TEST_F(Effects, RewardsStillRunningAreCreditedAtOnceWhenTheLayerGoes) {
    Collect();
    int other = 0;
    // A second reward with no button behind it, so the test covers callbacks from both ways in.
    manager->ShowReward(nullptr, nullptr, false, [&other] { ++other; });
    EngineFixture::Run(0.5);
    // Half a second is well before the routine would end, so both credits must come from the layer
    // going away.
    engine.LoadScene("Other");
    Step();
    Step();
    EXPECT_EQ(credited, 1);
    EXPECT_EQ(other, 1);
    EXPECT_FALSE(EffectionManager::instance);
}

TEST_F(Effects, ASecondManagerInTheSameSceneRemovesItself) {
    GameObject& extra = scene().CreateGameObject("MoreEffects");
    extra.SetActive(false);  // it wakes once its fields are set
    extra.AddComponent<RectTransform>();
    auto& second = extra.AddComponent<EffectionManager>();
    second.m_CoinTemplate = manager->m_CoinTemplate;
    second.m_DiamondTemplate = manager->m_DiamondTemplate;
    // The Ref turns empty when its object is destroyed, while the plain reference extra must not
    // be used after the step. Its being empty shows that the whole object went, not just the
    // component.
    const Ref<GameObject> extraRef(&extra);
    extra.SetActive(true);
    Step();
    EXPECT_EQ(EffectionManager::instance, manager);
    EXPECT_FALSE(extraRef);
}

}  // namespace
}  // namespace vs::test
