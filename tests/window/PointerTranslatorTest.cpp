// Mouse, wheel, pinch emulation and fingers as the game's touches.

#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/window/PointerTranslator.h"

namespace vs {
namespace {

// Feeds hand-made SDL events to the translator and records the touches, scrolls and hovers it
// reports through its three callbacks. Events arrive in window units from the top left, or as
// fractions of the window for fingers; reports are in pixels from the bottom left. With the sizes
// used here a mouse point (x, y) becomes (2x, 1920 - 2y). The lists are not cleared during a test,
// so an index counts from the test's first event.
struct Touch {
    int id;
    TouchPhaseKind phase;
    Vector2 position;
};

class PointerTranslatorTest : public ::testing::Test {
protected:
    // The callbacks write to lists declared after the translator, so they must not run before the
    // constructor's body, when those lists exist.
    PointerTranslatorTest()
        : m_Translator({[this](int id, TouchPhaseKind phase, Vector2 p) { m_Touches.push_back({id, phase, p}); },
                        [this](Vector2 p, Vector2 d) { m_Scrolls.push_back({p, d}); },
                        [this](Vector2 p) { m_Hovers.push_back(p); }}) {
        // A high-density window: 540 x 960 units drawn as 1080 x 1920 pixels.
        m_Translator.SetSizes(540, 960, 1080, 1920);
    }
    // The modifier state is global to SDL; a Ctrl left down would turn the next test's wheel into
    // a pinch.
    void TearDown() override { SDL_SetModState(KMOD_NONE); }
    void Mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        // SDL_Event is a union, so the member that belongs to the type is filled. Presses and
        // releases also need a button.
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        m_Translator.Handle(e);
    }
    void Wheel(float y) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        // Both the exact and the whole-number amount are filled, as SDL does. The cast cuts off
        // fractions: 0.5 would give 0 in `y`. No position is set, so the translator has to use the
        // last mouse motion.
        e.wheel.preciseY = y;
        e.wheel.y = static_cast<Sint32>(y);
        m_Translator.Handle(e);
    }
    void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        // SDL reports fingers as fractions from 0 to 1 of the window, with y going down.
        e.tfinger.x = x;
        e.tfinger.y = y;
        m_Translator.Handle(e);
    }
    PointerTranslator m_Translator;
    std::vector<Touch> m_Touches;
    std::vector<std::pair<Vector2, Vector2>> m_Scrolls;
    std::vector<Vector2> m_Hovers;
};

TEST_F(PointerTranslatorTest, MouseIsTouchZeroInPixelsFromTheBottomLeft) {
    Mouse(SDL_MOUSEMOTION, 10, 10);  // hovering is no touch
    EXPECT_TRUE(m_Touches.empty());
    ASSERT_EQ(m_Hovers.size(), 1u);
    EXPECT_FLOAT_EQ(m_Hovers[0].y, 1900.0f);
    // (100, 900) becomes (200, 120). The next two events share the point (120, 880), which becomes
    // (240, 160), so the release adds an Ended touch and nothing else.
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 900);
    Mouse(SDL_MOUSEMOTION, 120, 880);
    Mouse(SDL_MOUSEBUTTONUP, 120, 880);
    ASSERT_EQ(m_Touches.size(), 3u);
    EXPECT_EQ(m_Hovers.size(), 1u) << "a drag is no hover";
    EXPECT_EQ(m_Touches[0].id, 0);
    EXPECT_EQ(m_Touches[0].phase, TouchPhaseKind::Began);
    EXPECT_FLOAT_EQ(m_Touches[0].position.x, 200.0f);
    EXPECT_FLOAT_EQ(m_Touches[0].position.y, 1920.0f - 1800.0f);
    EXPECT_EQ(m_Touches[1].phase, TouchPhaseKind::Moved);
    EXPECT_EQ(m_Touches[2].phase, TouchPhaseKind::Ended);
    EXPECT_FLOAT_EQ(m_Touches[2].position.y, 1920.0f - 1760.0f);
}

TEST_F(PointerTranslatorTest, WheelScrollsAtTheMouse) {
    // The motion comes first to give the wheel its place: 270 units are 540 px.
    Mouse(SDL_MOUSEMOTION, 270, 480);
    Wheel(-2.0f);
    ASSERT_EQ(m_Scrolls.size(), 1u);
    EXPECT_FLOAT_EQ(m_Scrolls[0].first.x, 540.0f);
    EXPECT_FLOAT_EQ(m_Scrolls[0].second.y, -2.0f);
    EXPECT_TRUE(m_Touches.empty());
}

TEST_F(PointerTranslatorTest, CtrlWheelPinchesTwoFingersApartAndReleasingCtrlLiftsThem) {
    Mouse(SDL_MOUSEMOTION, 270, 480);  // (540, 960) in pixels
    SDL_SetModState(KMOD_LCTRL);
    Wheel(1.0f);
    Wheel(1.0f);
    EXPECT_TRUE(m_Translator.pinching());
    EXPECT_TRUE(m_Scrolls.empty());
    // The first step adds four entries, two fingers going down and then their first move; the
    // second step adds two more. Each pair is finger 0 followed by finger 1, so the differences
    // below are the distance between them.
    ASSERT_EQ(m_Touches.size(), 6u);
    EXPECT_EQ(m_Touches[0].phase, TouchPhaseKind::Began);
    EXPECT_EQ(m_Touches[1].id, 1);
    const float before = m_Touches[3].position.x - m_Touches[2].position.x;
    const float after = m_Touches[5].position.x - m_Touches[4].position.x;
    EXPECT_GT(after, before) << "wheel up spreads the fingers";
    // The fingers move apart evenly, so their middle stays at the mouse.
    EXPECT_FLOAT_EQ((m_Touches[4].position.x + m_Touches[5].position.x) / 2, 540.0f);
    Wheel(-1.0f);
    const float closer = m_Touches[7].position.x - m_Touches[6].position.x;
    EXPECT_LT(closer, after);

    SDL_Event up{};
    // SDL's modifier state still says Ctrl is down, because only an event is sent. The release has
    // to be recognised from the key in the event.
    up.type = SDL_KEYUP;
    up.key.keysym.sym = SDLK_LCTRL;
    m_Translator.Handle(up);
    EXPECT_FALSE(m_Translator.pinching());
    ASSERT_EQ(m_Touches.size(), 10u);
    EXPECT_EQ(m_Touches[8].phase, TouchPhaseKind::Ended);
    EXPECT_EQ(m_Touches[9].phase, TouchPhaseKind::Ended);
}

TEST_F(PointerTranslatorTest, FingersTakeTheLowestFreeIdsBesideTheMouse) {
    Finger(SDL_FINGERDOWN, 9001, 0.5f, 0.25f);
    ASSERT_EQ(m_Touches.size(), 1u);
    EXPECT_EQ(m_Touches[0].id, 0);
    // 0.5 of 1080 is 540, and 0.25 from the top is 1920 - 480 = 1440.
    EXPECT_FLOAT_EQ(m_Touches[0].position.x, 540.0f);
    EXPECT_FLOAT_EQ(m_Touches[0].position.y, 1440.0f);
    Finger(SDL_FINGERDOWN, 42, 0.1f, 0.1f);
    EXPECT_EQ(m_Touches[1].id, 1);
    Finger(SDL_FINGERUP, 9001, 0.5f, 0.3f);
    EXPECT_EQ(m_Touches[2].id, 0);
    EXPECT_EQ(m_Touches[2].phase, TouchPhaseKind::Ended);
    // SDL's finger 42 still holds id 1, so the free id 0 is the lowest one.
    Finger(SDL_FINGERDOWN, 7, 0.2f, 0.2f);
    EXPECT_EQ(m_Touches[3].id, 0) << "a lifted finger's id is free again";
    Finger(SDL_FINGERMOTION, 12345, 0.2f, 0.2f);  // a finger never seen going down
    EXPECT_EQ(m_Touches.size(), 4u);
    // Fingers 42 and 7 are still down, so cancelling adds two touches to the four.
    m_Translator.CancelAll();
    EXPECT_EQ(m_Touches.size(), 6u);
    EXPECT_EQ(m_Touches.back().phase, TouchPhaseKind::Cancelled);
}

}  // namespace
}  // namespace vs
