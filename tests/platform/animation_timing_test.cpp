// The animator's shortcuts (a pass counted from frame to frame, a frame held
// while it cannot change) must show exactly what working it all out afresh
// every frame shows.

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <random>

#include "engine_fixture.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ClipPhase.h"

namespace vs::test {
namespace {

// Time within one pass, worked out afresh.
float WrapAfresh(float time, float length) {
    float t = std::fmod(time, length);
    if (t < 0.0f) t += length;
    return t;
}

TEST(ClipPhase, GivesTheSameBitsAsFmodForRunningAndJumpingTimes) {
    const float lengths[] = {1.0f / 3.0f, 4.0f / 12.0f, 0.6f, 1.0f, 0.25f, 1e-3f, 7.3f, 2.0f / 6.0f};
    const float steps[] = {1.0f / 60.0f, 0.02f, 1.0f / 3.0f, 0.1f};
    std::mt19937 random(7);
    std::uniform_real_distribution<float> jump(-50.0f, 500.0f);
    for (float length : lengths) {
        for (float step : steps) {
            ClipPhase phase;
            float time = 0.0f;
            for (int i = 0; i < 20000; ++i) {
                time += step;
                if (i % 997 == 0) time = jump(random);  // a Play, or time run backwards
                const float got = phase.Wrap(time, length);
                ASSERT_EQ(std::bit_cast<std::uint32_t>(got), std::bit_cast<std::uint32_t>(WrapAfresh(time, length)))
                    << "length " << length << " time " << time;
            }
        }
    }
    ClipPhase phase;
    for (float time : {0.0f, 1e7f, 3e8f, 1e30f, -1e-9f, -0.0f}) {  // far past counting, and just below zero
        EXPECT_EQ(std::bit_cast<std::uint32_t>(phase.Wrap(time, 0.3f)),
                  std::bit_cast<std::uint32_t>(WrapAfresh(time, 0.3f)))
            << time;
    }
}

AnimationClip FramesOnly(int count, float rate, bool loop) {
    AnimationClip clip;
    for (int i = 0; i < count; ++i) clip.frames.push_back("country/shaft_battery_" + std::to_string(i % 5));
    clip.frameRate = rate;
    clip.loop = loop;
    return clip;
}

// The frame a clip shows after `time` seconds, worked out afresh.
int FrameAfresh(const AnimationClip& clip, float time) {
    const float length = clip.Length();
    const float t = clip.loop ? WrapAfresh(time, length) : std::clamp(time, 0.0f, length);
    const int count = static_cast<int>(clip.frames.size());
    return std::clamp(static_cast<int>(std::floor(t * clip.frameRate + 1e-4f)), 0, count - 1);
}

TEST(AnimatorTiming, HeldFramesMatchFramesWorkedOutEveryFrame) {
    struct Case {
        int frames;
        float rate;
        bool loop;
    };
    const Case cases[] = {{4, 6.0f, true}, {4, 12.0f, true}, {2, 2.0f, true}, {5, 10.0f, false}, {3, 7.0f, true}};
    const float speeds[] = {1.0f, 2.5f, 0.37f, 0.0f, -1.0f};
    EngineFixture world;
    for (const Case& c : cases) {
        auto controller = std::make_shared<AnimatorController>();
        const AnimationClip clip = FramesOnly(c.frames, c.rate, c.loop);
        controller->AddState("Play", clip);
        Animator& animator = world.scene().CreateGameObject("Animated").AddComponent<Animator>();
        animator.SetController(controller);
        std::mt19937 random(c.frames * 31 + static_cast<int>(c.rate));
        std::uniform_real_distribution<float> delta(0.0f, 0.05f);
        for (float speed : speeds) {
            SCOPED_TRACE(::testing::Message() << c.frames << " frames at " << c.rate << ", speed " << speed);
            const float start = 0.3f;
            animator.Play("Play", -1, start);
            animator.speed = speed;
            float time = start * clip.Length();  // kept the way the animator keeps it
            for (int i = 0; i < 3000; ++i) {
                const float seconds = i % 2 ? 0.02f : delta(random);
                animator.Advance(seconds);
                time += seconds * speed * 1.0f;
                ASSERT_EQ(animator.currentFrame(), FrameAfresh(clip, time)) << "step " << i << ", time " << time;
            }
        }
    }
}

TEST(AnimatorTiming, KeyedClipsStillSetTheTransformEveryFrame) {
    EngineFixture world;
    auto controller = std::make_shared<AnimatorController>();
    AnimationClip pulse;
    pulse.scale = {{0.0f, {1, 1, 1}}, {0.3f, {2, 2, 1}}, {0.6f, {1, 1, 1}}};
    controller->AddState("Pulse", pulse);
    GameObject& wall = world.scene().CreateGameObject("Wall");
    Animator& animator = wall.AddComponent<Animator>();
    animator.SetController(controller);
    animator.Advance(0.15f);
    EXPECT_NEAR(wall.transform.localScale().x, 1.5f, 1e-5f);
    wall.transform.SetLocalScale({5, 5, 5});  // code that moves it meanwhile is overruled
    animator.speed = 0.0f;
    animator.Advance(0.1f);
    EXPECT_NEAR(wall.transform.localScale().x, 1.5f, 1e-5f);
    animator.speed = 1.0f;
    animator.Advance(0.3f);  // into the next span of keys
    EXPECT_NEAR(wall.transform.localScale().x, 1.5f, 1e-5f);
    animator.Advance(0.6f);  // a whole pass later, the same place
    EXPECT_NEAR(wall.transform.localScale().x, 1.5f, 1e-5f);
    animator.Advance(0.2f);  // back in the first span
    EXPECT_NEAR(wall.transform.localScale().x, 1.0f + (0.65f - 0.6f) / 0.3f, 1e-4f);
}

}  // namespace
}  // namespace vs::test
