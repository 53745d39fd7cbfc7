// The interface's small effects: the tap ripple, the shine sweep, objects that
// keep their rotation, buttons that swell while held, and several effects
// scaling one object at once without leaving it the wrong size.

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine_fixture.h"
#include "platform/input/InputSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "scenes/common/UiFactory.h"
#include "ui/effects/Ambience.h"
#include "ui/effects/ButtonClick.h"
#include "ui/effects/ClickEffect.h"
#include "ui/effects/KeepRotation.h"
#include "ui/effects/Pulse.h"
#include "ui/effects/ScaleShare.h"
#include "ui/effects/ShineEffect.h"

namespace vs::test {
namespace {

// Builds a scene with one object for each effect, drives those objects through touches, pointer
// calls or transform changes, and reads the result back from materials, rectangles and transforms.
// The constructor registers the scene, loads it and steps once, so the member pointers are set
// before a test body runs. The ambience switch is shared state outside the fixture: it goes on
// before the scene is loaded and off again in the destructor. Most checks depend on stepping
// frames by hand, because an effect that works per frame shows its result only after a Step.
class InterfaceEffects : public ::testing::Test, public EngineFixture {
protected:
    InterfaceEffects() {
        Ambience::SetEnabled(true);
        engine.RegisterScene("Effects", [this](Scene& s) {
            Canvas& canvas = CreateCanvas(s, "Canvas", 0);
            RectTransform& layer = CreateRect(canvas.gameObject(), "Layer", Place::Fill());
            Image& ring = CreateImage(layer.gameObject(), "Ripple", "", Place::Centre({}, {120, 120}));
            ripple = &ring.gameObject().AddComponent<ClickEffect>();
            button = &CreateButton(canvas.gameObject(), "Button", "", Place::Centre({0, -600}, {300, 120}));
            GameObject& wall = s.CreateGameObject("Wall");
            wall.AddComponent<SpriteRenderer>();
            // Inactive before the effect is added, so the sweep begins only when a test activates
            // the wall; one test turns the ambience off first.
            wall.SetActive(false);
            shine = &wall.AddComponent<ShineEffect>();
            dial = &s.CreateGameObject("Dial");
            // Turned before the icon exists, so the icon starts with a world rotation of 30
            // degrees, the value it must later keep.
            dial->transform.SetLocalRotation(30.0f);
            GameObject& icon = dial->CreateChild("Icon");
            // One unit off the dial's centre, so that turning the dial moves the icon as well as
            // turning it.
            icon.transform.SetLocalPosition({1, 0, 0});
            upright = &icon.AddComponent<KeepRotation>();
        });
        engine.LoadScene("Effects");
        Step();
    }
    ~InterfaceEffects() override { Ambience::SetEnabled(false); }

    /// A tap from `down` to `up` (screen pixels), a frame for each phase.
    void Tap(Vector2 down, Vector2 up) {
        input.TouchDown(0, down);
        Step();
        EXPECT_TRUE(ripple->clicked());
        input.TouchUp(0, up);
        Step();
        EXPECT_FALSE(ripple->clicked());
    }
    Vector2 RipplePlace() const { return ripple->gameObject().GetComponent<RectTransform>()->CanvasRect().center(); }
    float ShineLocation() const {
        // The fallback of -1 tells a location that was never written from a real 0.
        return shine->GetComponent<SpriteRenderer>()->material.GetFloat("_ShineLocation", -1.0f);
    }

    InputSystem input{engine};
    // Borrowed pointers into the loaded scene, null until the scene builder has run.
    ClickEffect* ripple = nullptr;
    Button* button = nullptr;
    ShineEffect* shine = nullptr;
    GameObject* dial = nullptr;
    KeepRotation* upright = nullptr;
};

TEST_F(InterfaceEffects, ATapPlaysTheRippleWhereItLiftedAndADragLeavesItWhereItWas) {
    // The reference screen: a screen pixel is a canvas unit.
    Tap({300, 500}, {303, 504});
    // The finger moved 3 and 4 units, a distance of 5, which still counts as a tap; the ring sits
    // at the lift point, not at (300, 500).
    EXPECT_TRUE(ripple->playing());
    EXPECT_NEAR(RipplePlace().x, 303.0f, 0.5f);
    EXPECT_NEAR(RipplePlace().y, 504.0f, 0.5f);
    EXPECT_EQ(ripple->m_Position, ClickEffect::Infinity) << "forgotten once the finger lifts";
    EngineFixture::Run(ClickEffect::kRippleSeconds + 0.05);
    EXPECT_FALSE(ripple->playing());
    EXPECT_EQ(ripple->GetComponent<Image>()->color.a, 0.0f) << "the ring is gone when it has grown";

    Tap({600, 900}, {606, 900});  // 6 units: a drag, not a tap
    EXPECT_FALSE(ripple->playing());
    EXPECT_NEAR(RipplePlace().x, 303.0f, 0.5f);

    // A second finger makes it no tap at all.
    input.TouchDown(0, {100, 100});
    // Both fingers go down before the same Step and lift where they landed, so the second finger,
    // not movement, is what rules out the tap.
    input.TouchDown(1, {200, 200});
    Step();
    input.TouchUp(0, {100, 100});
    input.TouchUp(1, {200, 200});
    Step();
    EXPECT_FALSE(ripple->playing());
}

TEST_F(InterfaceEffects, TheShineSweepsInStepsWrapsAndGoesOutWithThePicture) {
    shine->gameObject().SetActive(true);
    std::vector<float> seen;
    // Each sample is taken before its step, so seen[i] is the place after i steps of 0.04: 25
    // steps reach 1.0, and the 26th would pass it and wraps to 0.
    for (int i = 0; i < 27; ++i) {
        seen.push_back(ShineLocation());
        Step(ShineEffect::kStepSeconds);
    }
    EXPECT_FLOAT_EQ(shine->GetComponent<SpriteRenderer>()->material.GetFloat("_ShineWidth"), 0.2f);
    EXPECT_FLOAT_EQ(seen[0], 0.0f);
    EXPECT_NEAR(seen[1], 0.04f, 1e-4f);
    EXPECT_NEAR(seen[2], 0.08f, 1e-4f);
    EXPECT_NEAR(seen[25], 1.0f, 1e-3f) << "the band reaches the far edge";
    EXPECT_FLOAT_EQ(seen[26], 0.0f) << "and starts again once past it";
    shine->gameObject().SetActive(false);
    // No Step in between: deactivating the object must itself reset the material.
    EXPECT_FLOAT_EQ(ShineLocation(), 0.0f);
    EXPECT_FLOAT_EQ(shine->GetComponent<SpriteRenderer>()->material.GetFloat("_ShineWidth"), 0.0f)
        << "no band stays lit on a picture that stopped shining";
}

TEST_F(InterfaceEffects, NoSweepWhileTheMotionIsOff) {
    Ambience::SetEnabled(false);
    shine->gameObject().SetActive(true);
    EngineFixture::Run(0.5);
    // Checks that the property is absent, not zero: with the motion off the effect must not touch
    // the material.
    EXPECT_FALSE(shine->GetComponent<SpriteRenderer>()->material.HasProperty("_ShineWidth"));
}

TEST_F(InterfaceEffects, AnObjectKeepsItsRotationWhileItsParentTurns) {
    // A quarter-like turn, a negative one and one beyond a full circle.
    for (const float turn : {75.0f, -140.0f, 400.0f}) {
        dial->transform.SetLocalRotation(turn);
        Step();
        EXPECT_NEAR(upright->transform().rotation(), 30.0f, 1e-3f) << "dial at " << turn;
        const Vector3 place = upright->transform().position();
        // The squared distance from the origin stays 1 at every angle, which fails if the icon's
        // place were frozen along with its rotation.
        EXPECT_NEAR(place.x * place.x + place.y * place.y, 1.0f, 1e-4f) << "it still rides round with the dial";
    }
}

TEST_F(InterfaceEffects, AButtonSwellsWhileHeldAndComesBackExactly) {
    // A live reference, so each check below reads the current scale without fetching it again.
    const Vector3& scale = button->gameObject().transform.localScale();
    PointerEventData press;
    button->OnPointerDown(press);
    Step();
    EXPECT_EQ(scale, Vector3::One() * 1.2f);
    button->OnPointerUp(press);
    Step();
    EXPECT_EQ(scale, Vector3::One());

    // A pulsing button still swells when held, and rests at its own size when both stop.
    auto& pulse = button->gameObject().AddComponent<Pulse>();
    EngineFixture::Run(0.3);
    button->OnPointerDown(press);
    Step();
    const float held = scale.x;
    // Swell and pulse multiply: with an amplitude of 0.05, say, the held scale lies between 1.14
    // and 1.26.
    EXPECT_GT(held, 1.2f * (1.0f - pulse.m_Amplitude) - 1e-4f);
    EXPECT_LT(held, 1.2f * (1.0f + pulse.m_Amplitude) + 1e-4f);
    // More than the pulse alone can reach, so the swell must be part of it.
    EXPECT_GT(held, 1.0f + pulse.m_Amplitude);
    button->OnPointerUp(press);
    Step();
    // Disabling must hand back the pulse's share at once, as no frame runs before the exact
    // comparison.
    pulse.SetEnabled(false);
    EXPECT_EQ(scale, Vector3::One());
}

TEST_F(InterfaceEffects, EffectsScalingOneObjectLeaveItAtItsOwnSizeInAnyOrder) {
    // Two shares and an outside multiply (the reward pulse), taken back in every order.
    struct Case {
        const char* what;
        std::vector<int> order;  // 0, 1: the shares' Clear; 2: the outside divide
    };
    for (const Case& c : {Case{"shares first", {0, 1, 2}}, Case{"outside first", {2, 0, 1}}, Case{"mixed", {1, 2, 0}}}) {
        // A new object and new shares for each case, so no rounding or leftover factor passes to
        // the next.
        Transform& t = scene().CreateGameObject("Icon").transform;
        t.SetLocalScale({0.7f, 0.7f, 1.0f});
        ScaleShare a;
        ScaleShare b;
        a.Set(t, 1.25f);
        t.SetLocalScale(t.localScale() * 1.4f);
        b.Set(t, 1.2f);
        // A second Set replaces the share's earlier factor instead of stacking on it. In x: 0.7 ×
        // 1.25 × 1.4 × 1.2 = 1.47, then 1.1 in place of 1.25 gives 1.2936.
        a.Set(t, 1.1f);
        for (const int step : c.order) {
            if (step == 0) a.Clear(t);
            if (step == 1) b.Clear(t);
            if (step == 2) t.SetLocalScale(t.localScale() * (1.0f / 1.4f));
        }
        // For "shares first", 1.2936 / 1.1 = 1.176, / 1.2 = 0.98, / 1.4 = 0.7. The tolerance
        // covers float rounding; a share that restored a remembered absolute size would miss it in
        // some order.
        EXPECT_NEAR(t.localScale().x, 0.7f, 1e-5f) << c.what;
    }
}

}  // namespace
}  // namespace vs::test
