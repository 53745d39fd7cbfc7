// The stage's camera when a shaft is built: the new shaft, and the build sign
// for the next one, stay in view wherever the player was looking.

#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"
#include "scenes/stage/StageLayout.h"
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

}  // namespace
}  // namespace vs::test
