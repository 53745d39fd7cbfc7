// The stage's camera when a shaft is built: the new shaft, and the build sign
// for the next one, stay in view wherever the player was looking; and its
// animated jumps to the top and the foot of the building.

#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"
#include "scenes/StageView.h"
#include "scenes/common/Hotkeys.h"
#include "scenes/stage/StageLayout.h"
#include "ui/menu/MenuController.h"
#include "stage_world.h"

namespace vs::test {
namespace {

/// Where the player looks when building: the scroll view's normalized position.
class BuildingAShaft : public StageWorld, public ::testing::WithParamInterface<float> {};

TEST_P(BuildingAShaft, KeepsTheNewShaftAndTheNextSignInView) {
    GameManager& game = Play(6);
    EXPECT_NEAR(View().y0, StageLayout::kViewBottom, 0.01f) << "the stage opens on its ground floor";
    game.m_ScrollView->SetVerticalNormalizedPosition(GetParam());
    Step();
    game.SetTotalCash(1e12);
    ASSERT_TRUE(game.m_NewShaftButton->Press());
    Step();
    ASSERT_EQ(game.TotalShaftNumber(), 7);

    const float bottom = game.Shafts().back().component()->transform().position().y;
    const Box shaft{"shaft 7", 0.0f, bottom, StageLayout::kWidth, bottom + StageLayout::kShaftHeight};
    EXPECT_TRUE(shaft.Inside(ViewBelowTopBar())) << shaft << " is off " << ViewBelowTopBar();
    const Box sign = WorldBox(*game.m_NewShaftButton->GetComponent<RectTransform>(), "build sign");
    EXPECT_TRUE(sign.Inside(ViewBelowTopBar())) << sign << " is off " << ViewBelowTopBar();
}

INSTANTIATE_TEST_SUITE_P(LookingAt, BuildingAShaft, ::testing::Values(0.0f, 0.5f, 1.0f), [](const auto& where) {
    return where.param == 0.0f   ? std::string("TheGroundFloor")
           : where.param == 1.0f ? std::string("TheTop")
                                 : std::string("HalfWay");
});

class Jumps : public StageWorld {};

TEST_F(Jumps, GlideFrameByFrameToTheTopAndTheFootAndTheScrollViewFollows) {
    GameManager& game = Play(12);
    ScrollRect& scroll = *game.m_ScrollView;
    const float lowest = scrollCamera().LowestCameraY();
    const float highest = scrollCamera().HighestCameraY();
    ASSERT_GT(highest - lowest, 3.0f * StageLayout::kJumpSpeed) << "a building tall enough to glide";

    ASSERT_TRUE(hotkeys::Handle(HotKey::JumpTop, {}));
    float last = camera().transform().position().y;
    int frames = 0;
    while (camera().transform().position().y < highest && frames < 100) {
        Step();
        const float y = camera().transform().position().y;
        EXPECT_GT(y, last) << "frame " << frames;
        EXPECT_LE(y - last, StageLayout::kJumpSpeed + 0.001f) << "one step a frame";
        last = y;
        ++frames;
    }
    EXPECT_GT(frames, 2) << "a glide, not a cut";
    Step();
    EXPECT_FLOAT_EQ(camera().transform().position().y, highest) << "it stays at the top";
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 1.0f) << "the scroll view follows the camera";

    // A drag after the jump starts from the top, not from where the view was before.
    scroll.Scroll({0.0f, -2.0f});
    Step();
    EXPECT_LT(camera().transform().position().y, highest);
    EXPECT_GT(camera().transform().position().y, highest - 2.0f * StageLayout::kJumpSpeed * 5.0f);

    ASSERT_TRUE(JumpStage(false));
    EngineFixture::Run(0.5);
    EXPECT_FLOAT_EQ(camera().transform().position().y, lowest);
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 0.0f);
}

TEST_F(Jumps, TakeNoKeyWhileAMenuIsOpenOrGuidedModeLocksTheScrolling) {
    GameManager& game = Play(12);
    const float y = camera().transform().position().y;
    game.OpenWorldMap();
    Step();
    EXPECT_FALSE(hotkeys::Handle(HotKey::JumpTop, {})) << "the map is open";
    game.m_WorldMap->SetActive(false);
    Step();
    game.m_ScrollView->SetEnabled(false);  // as guided mode locks it
    EXPECT_FALSE(hotkeys::Handle(HotKey::JumpTop, {}));
    EXPECT_FALSE(JumpStage(true));
    EngineFixture::Run(0.3);
    EXPECT_FLOAT_EQ(camera().transform().position().y, y);
}

}  // namespace
}  // namespace vs::test
