// The scenery behaviours: a background layer's parallax and the sway of water.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/engine_fixture.h"
#include "worldmap/theme/BackgroundManipulator.h"
#include "worldmap/theme/WaveMoving.h"

namespace vs::test {
namespace {

// Drives the two scenery behaviours frame by frame and compares positions with hand-worked values.
// The parallax test moves a followed object and reads the layer after each Step; the water test
// samples a swaying object against the sine of the engine's clock.
class SceneryTest : public ::testing::Test, public EngineFixture {};

TEST_F(SceneryTest, ABackgroundLayerFollowsAShareOfTheMovementAndReanchorsWithoutAJump) {
    GameObject& followed = scene().CreateGameObject("Camera");
    GameObject& layer = scene().CreateGameObject("Hills");
    // The layer stays inactive until its fields are set, so the behaviour wakes with its
    // foreground and speed scale in place.
    layer.SetActive(false);
    layer.transform.SetLocalPosition({0.0f, 2.0f, 10.0f});
    auto& parallax = layer.AddComponent<BackgroundManipulator>();
    parallax.m_Foreground = &followed;
    parallax.m_SpeedScale = 0.25f;
    layer.SetActive(true);
    Step();

    followed.transform.SetLocalPosition({0.0f, 8.0f, 0.0f});
    Step();
    EXPECT_FLOAT_EQ(layer.transform.localPosition().y, 2.0f + 8.0f * 0.25f);
    EXPECT_FLOAT_EQ(layer.transform.localPosition().z, 10.0f);

    // Re-anchoring (as a new shaft asks) keeps the layer where it is, then follows on.
    parallax.m_Valid = false;
    // Re-anchoring takes the followed object's 20 and the layer's present 4 as the new start.
    // Measured from the old anchor, the layer would jump to 2 + 20 * 0.25 = 7.
    followed.transform.SetLocalPosition({0.0f, 20.0f, 0.0f});
    Step();
    EXPECT_FLOAT_EQ(layer.transform.localPosition().y, 4.0f);
    followed.transform.SetLocalPosition({0.0f, 24.0f, 0.0f});
    Step();
    EXPECT_FLOAT_EQ(layer.transform.localPosition().y, 4.0f + 4.0f * 0.25f);
}

TEST_F(SceneryTest, WaterSwaysSidewaysOnlyAroundWhereItStarted) {
    GameObject& wave = scene().CreateGameObject("Wave");
    wave.transform.SetLocalPosition({3.0f, 1.0f, 0.0f});
    auto& sway = wave.AddComponent<WaveMoving>();
    sway.m_SpeedFactor = 1.0f;
    sway.m_Strength = 0.5f;
    float lowest = 1e9f;
    float highest = -1e9f;
    for (int i = 0; i < 240; ++i) {
        Step();
        const float x = wave.transform.localPosition().x;
        // The absolute value keeps the offset between 0 and 0.5, so x stays within 3 to 3.5 and
        // never goes left of its start.
        EXPECT_NEAR(x, 3.0f + std::abs(std::sin(static_cast<float>(Time::time()))) * 0.5f, 1e-4f);
        EXPECT_FLOAT_EQ(wave.transform.localPosition().y, 1.0f);
        lowest = std::min(lowest, x);
        highest = std::max(highest, x);
    }
    EXPECT_GE(lowest, 3.0f);
    EXPECT_LE(highest, 3.5f + 1e-4f);
    // The bounds above would also hold for water that stands still; this demands most of the 0.5
    // swing.
    EXPECT_GT(highest - lowest, 0.4f);
}

}  // namespace
}  // namespace vs::test
