// The stage's motion for the eye: clouds drifting across the sky, glints on the
// ore, and the cash coin pulsing when cash arrives. All of it plays only with
// ambient motion on and leaves the stage at rest without it.

#include <gtest/gtest.h>

#include <vector>

#include "scenes/stage_world.h"
#include "ui/effects/Ambience.h"
#include "ui/effects/Drift.h"
#include "ui/effects/Twinkle.h"

namespace vs::test {
namespace {

class StageMotion : public StageWorld {
protected:
    StageMotion() { Ambience::SetEnabled(true); }
    ~StageMotion() override { Ambience::SetEnabled(false); }

    static std::vector<Drift*> Clouds() { return Engine::Current().ActiveScene().FindObjectsOfType<Drift>(); }
    static std::vector<Twinkle*> Glints() { return Engine::Current().ActiveScene().FindObjectsOfType<Twinkle>(); }
    static GameObject& Coin() { return *Engine::Current().ActiveScene().Find("Canvas/CashBoard/Coin"); }
};

TEST_F(StageMotion, CloudsDriftAcrossTheSkyAndComeBackFromTheOtherSide) {
    Play(1);
    ASSERT_FALSE(Clouds().empty());
    Drift& cloud = *Clouds().front();
    const float start = cloud.transform().localPosition().x;
    EngineFixture::Run(2.0);
    EXPECT_GT(cloud.transform().localPosition().x, start) << "drifts right";
    // Far along, every cloud is still within its span: it left on the right and came in on the left.
    const float span = cloud.m_Right - cloud.m_Left;
    const double later = 3.0 * span / cloud.m_Speed;
    const float x = Drift::XAt(start, cloud.m_Left, cloud.m_Right, cloud.m_Speed, later + 0.5 * span / cloud.m_Speed);
    EXPECT_GE(x, cloud.m_Left);
    EXPECT_LT(x, cloud.m_Right);
    EXPECT_NEAR(Drift::XAt(start, cloud.m_Left, cloud.m_Right, cloud.m_Speed, later), start, 1e-3f);
}

TEST_F(StageMotion, TheOreGlintsInTurnOnItsRockWall) {
    Play(2);
    // A shaft built mid-flare is a copy of one that glints: it glints as fully.
    EngineFixture::Run(0.3);
    GameManager::Instance->SetTotalCash(1e9);
    GameManager::Instance->NewShaft();
    Step();
    const std::vector<Twinkle*> glints = Glints();
    ASSERT_EQ(glints.size(), 9u) << "three on each shaft's rock wall, a built shaft's too";
    for (Twinkle* glint : glints) {
        const auto* rock = glint->transform().parent()->gameObject().GetComponent<SpriteRenderer>();
        ASSERT_NE(rock, nullptr);
        const Box wall = SpriteBox(*rock, "rock wall");
        const Vector3 at = glint->transform().position();
        EXPECT_TRUE((Box{"glint", at.x, at.y, at.x, at.y}.Inside(wall))) << wall;
    }
    // Over one cycle each glint is seen at its full size, never two of one wall at once.
    int seenTogether = 0;
    std::vector<bool> seen(glints.size(), false);
    for (int i = 0; i < 150; ++i) {
        Step();
        std::vector<int> lit(glints.size() / 3, 0);
        for (std::size_t g = 0; g < glints.size(); ++g) {
            if (glints[g]->GetComponent<SpriteRenderer>()->color.a < 0.9f) continue;
            EXPECT_GT(glints[g]->transform().localScale().x, 0.9f) << "glint " << g;
            seen[g] = true;
            seenTogether = std::max(seenTogether, ++lit[g / 3]);
        }
    }
    EXPECT_EQ(std::count(seen.begin(), seen.end(), true), static_cast<long>(glints.size()));
    EXPECT_EQ(seenTogether, 1);
}

TEST_F(StageMotion, TheCashCoinPulsesWhenCashArrivesAndSettlesBackOnTheBoard) {
    GameManager& gm = Play(1);
    const Vector3 rest = Coin().transform.localScale();
    const Box board = ScreenBox(*Engine::Current().ActiveScene().Find("Canvas/CashBoard")->GetComponent<RectTransform>(), "board");
    const Box coin = ScreenBox(*Coin().GetComponent<RectTransform>(), "coin");
    EXPECT_TRUE(coin.Inside(board)) << coin;
    EXPECT_NEAR(coin.x0, board.x0, 0.5f) << "over the board's own coin, at its left end";
    gm.AddCashWithoutInc(500.0);
    float largest = rest.x;
    for (int i = 0; i < 40; ++i) {
        Step();
        largest = std::max(largest, Coin().transform.localScale().x);
    }
    EXPECT_GT(largest, rest.x * 1.15f);
    EXPECT_EQ(Coin().transform.localScale(), rest);
}

TEST_F(StageMotion, WithTheMotionOffTheStageStaysStill) {
    Ambience::SetEnabled(false);
    GameManager& gm = Play(1);
    std::vector<float> clouds;
    for (Drift* cloud : Clouds()) clouds.push_back(cloud->transform().localPosition().x);
    const Vector3 rest = Coin().transform.localScale();
    gm.AddCashWithoutInc(500.0);
    EngineFixture::Run(3.0);
    for (std::size_t i = 0; i < clouds.size(); ++i) EXPECT_EQ(Clouds()[i]->transform().localPosition().x, clouds[i]);
    for (Twinkle* glint : Glints()) EXPECT_EQ(glint->GetComponent<SpriteRenderer>()->color.a, 0.0f);
    EXPECT_EQ(Coin().transform.localScale(), rest);
}

}  // namespace
}  // namespace vs::test
