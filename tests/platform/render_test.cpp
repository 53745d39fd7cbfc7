// Sprite sizes and pivots from the art, drawing order and the camera's mapping.

#include <gtest/gtest.h>

#include <cmath>

#include "engine_fixture.h"
#include "platform/input/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/SvgSize.h"

namespace vs::test {
namespace {

TEST(Render, SvgSizeComesFromTheRootElement) {
    struct Case {
        const char* text;
        std::optional<Vector2> size;
    };
    // Width and height win over the viewBox, as 180 by 160 does over 1 by 1. Without them, or with
    // percentages, the last two viewBox numbers are the size. The rect's 5 by 5 and stroke-width
    // must not be taken for the root's own size, and a negative width gives no size at all.
    const Case cases[] = {
        {R"(<svg xmlns="x" width="180" height="160" viewBox="0 0 1 1">)", Vector2{180, 160}},
        {R"(<?xml version="1.0"?><svg width='90px' height='130px'><rect width="5" height="5"/></svg>)", Vector2{90, 130}},
        {R"(<svg viewBox="0 0 96 48">)", Vector2{96, 48}},
        {R"(<svg width="50%" height="50%" viewBox="0,0,20,10">)", Vector2{20, 10}},
        {R"(<svg stroke-width="3" viewBox="0 0 4 4">)", Vector2{4, 4}},
        {R"(<svgfoo width="1" height="1">)", std::nullopt},
        {R"(<svg width="-3" height="4">)", std::nullopt},
        {"not a picture", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseSvgSize(c.text), c.size);
    }
}

TEST(Render, SpritesCarryTheirSizeAndCataloguedPivot) {
    SpriteLibrary::Clear();
    const SpritePtr miner = SpriteLibrary::Load("characters/miner_run_0");
    ASSERT_TRUE(miner);
    EXPECT_EQ(miner->pixelSize(), (Vector2{180, 160}));
    EXPECT_EQ(miner->pivot(), (Vector2{0.5f, 0.0f})) << "characters stand on their bottom centre";
    // 180 pixels make 1.8 world units, so a unit is 100 pixels.
    EXPECT_FLOAT_EQ(miner->size().x, 1.8f);
    EXPECT_EQ(SpriteLibrary::Load("characters/miner_run_0"), miner) << "loaded once";
    const SpritePtr car = SpriteLibrary::Load("country/elevator_car");
    ASSERT_TRUE(car);
    EXPECT_EQ(car->pivot(), (Vector2{0.5f, 1.0f})) << "the car hangs from its top";
    const SpritePtr coin = SpriteLibrary::Load("coin");
    ASSERT_TRUE(coin) << "a bare name is found in any folder";
    // The sprite reports the full path it was found under, not the bare name that was asked for.
    EXPECT_EQ(coin->path(), "icons/coin");
    EXPECT_EQ(coin->pivot(), (Vector2{0.5f, 0.5f}));
    EXPECT_EQ(SpriteLibrary::Load("nowhere/missing"), nullptr);
    EXPECT_EQ(SpriteLibrary::Load("../secrets"), nullptr);
}

TEST(Render, SortingLayersDrawInTheirFixedOrder) {
    // The layer decides first and the order number only counts within one layer, so 100 in
    // Background still comes before -100 in Default.
    EXPECT_TRUE(SortingLayers::DrawsBefore("Background", 100, "Default", -100));
    EXPECT_TRUE(SortingLayers::DrawsBefore("Foreground", 0, "Effection", 0));
    EXPECT_TRUE(SortingLayers::DrawsBefore("Default", 1, "Default", 2));
    // Equal keys must give false both ways, as a sort needs from its comparison.
    EXPECT_FALSE(SortingLayers::DrawsBefore("Default", 2, "Default", 2));
    EXPECT_EQ(SortingLayers::IndexOf("Nonsense"), SortingLayers::IndexOf("Default"));
}

TEST(Render, CameraMapsScreenAndWorldBothWays) {
    EngineFixture world;
    Screen::SetSize(1080, 1920);
    GameObject& eye = world.scene().CreateGameObject("Main Camera");
    eye.SetTag(Camera::kMainTag);
    eye.transform.SetLocalPosition({3, 7, -10});
    Camera& camera = eye.AddComponent<Camera>();
    // This is half the visible height. The screen's 1080 / 1920 is 0.5625, so half the width is
    // 9.6 * 0.5625 = 5.4 units, the offset expected at the top right corner.
    camera.orthographicSize = 9.6f;
    ASSERT_EQ(Camera::main(), &camera);

    // The third number is the distance in front of the camera: -10 + 10 puts the point at z 0.
    const Vector3 centre = camera.ScreenToWorldPoint({540, 960, 10});
    EXPECT_NEAR(centre.x, 3.0f, 1e-4);
    EXPECT_NEAR(centre.y, 7.0f, 1e-4);
    EXPECT_NEAR(centre.z, 0.0f, 1e-4);
    const Vector3 topRight = camera.ScreenToWorldPoint({1080, 1920, 0});
    EXPECT_NEAR(topRight.x, 3.0f + 5.4f, 1e-4);
    EXPECT_NEAR(topRight.y, 7.0f + 9.6f, 1e-4);

    for (float turn : {0.0f, 30.0f, -90.0f}) {
        eye.transform.SetLocalRotation(turn);
        for (Vector3 p : {Vector3{0, 0, 0}, Vector3{1080, 1920, 0}, Vector3{123, 1500, 10}}) {
            // The height of 19.2 units covers 1920 pixels, so the tolerance of 0.01 pixels equals
            // the 0.0001 units used above.
            const Vector3 back = camera.WorldToScreenPoint(camera.ScreenToWorldPoint(p));
            EXPECT_NEAR(back.x, p.x, 1e-2) << turn;
            EXPECT_NEAR(back.y, p.y, 1e-2) << turn;
        }
    }
    eye.SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST(Render, TheMainCameraAnswerFollowsEveryChangeItDependsOn) {
    // The answer is kept between calls: each change below must be seen at once.
    EngineFixture world;
    // The order in which the cameras are added matters below: a is enabled before b, so it comes
    // first while both are tagged.
    GameObject& first = world.scene().CreateGameObject("First");
    Camera& a = first.AddComponent<Camera>();
    GameObject& second = world.scene().CreateGameObject("Second");
    Camera& b = second.AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), nullptr) << "no camera is tagged";

    second.SetTag(Camera::kMainTag);
    EXPECT_EQ(Camera::main(), &b);
    first.SetTag(Camera::kMainTag);
    // b was tagged earlier, yet a wins: the order of tagging plays no part.
    EXPECT_EQ(Camera::main(), &a) << "the first enabled of the tagged ones";
    first.SetTag("Untagged");
    EXPECT_EQ(Camera::main(), &b) << "a re-tag is seen";
    first.SetTag(Camera::kMainTag);
    a.SetEnabled(false);
    EXPECT_EQ(Camera::main(), &b) << "a switched-off camera is passed";
    a.SetEnabled(true);
    // Switching a off and on moves it behind b, so the answer stays with b although a was added
    // first.
    EXPECT_EQ(Camera::main(), &b) << "enabled again, it comes after the other";
    Destroy(b);
    // Asked before the next Step, so a camera only marked for destruction must already be left
    // out.
    EXPECT_EQ(Camera::main(), &a) << "a camera being destroyed is passed";
    world.Step();
    // The component stays enabled here; switching off its object is enough to take it out of the
    // answer.
    first.SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
}  // namespace vs::test
