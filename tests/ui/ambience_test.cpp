// The interface's ambient motion: only with the switch on, driven by game
// time, and always back at rest when it stops.

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine_fixture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "scenes/common/TitleArt.h"
#include "scenes/common/UiFactory.h"
#include "ui/effects/Ambience.h"
#include "ui/effects/Bob.h"
#include "ui/effects/Flash.h"
#include "ui/effects/Pulse.h"

namespace vs::test {
namespace {

// Runs the ambient effects in small scenes and checks both their motion and their return to rest.
// AmbientMotion holds a pulsing tile, a bobbing arrow that gates the pulse, and a row that
// flashes; the tests read their transforms and tint after stepping the engine. TitleSunburst,
// further down, builds the title art under different settings of the Ambience switches. Those
// switches are static and outlive a scene, so both fixtures turn them off again when they end.
class AmbientMotion : public ::testing::Test, public EngineFixture {
protected:
    AmbientMotion() {
        Ambience::SetEnabled(true);
        engine.RegisterScene("Motion", [this](Scene& s) {
            GameObject& tile = s.CreateGameObject("Tile");
            // A resting scale other than 1 shows that the pulse multiplies the tile's own scale
            // and returns to it, not to 1.
            tile.transform.SetLocalScale({2, 2, 1});
            arrow = &s.CreateGameObject("Arrow");
            arrow->AddComponent<RectTransform>().SetAnchoredPosition({10, 20});
            arrow->AddComponent<Bob>();
            pulse = &tile.AddComponent<Pulse>();
            GameObject& row = s.CreateGameObject("Row");
            row.AddComponent<RectTransform>();
            row.AddComponent<Image>().color = Color::FromBytes(200, 180, 150);
            flash = &row.AddComponent<Flash>();
            pulse->m_WhileShown = arrow;
        });
        engine.LoadScene("Motion");
        Step();
    }
    ~AmbientMotion() override { Ambience::SetEnabled(false); }

    Vector3 TileScale() const { return pulse->gameObject().transform.localScale(); }
    Vector2 ArrowPlace() const { return arrow->GetComponent<RectTransform>()->anchoredPosition(); }

    Color RowTint() const { return flash->gameObject().GetComponent<Image>()->color; }

    GameObject* arrow = nullptr;
    Pulse* pulse = nullptr;
    Flash* flash = nullptr;
};

TEST_F(AmbientMotion, TheTileBreathesOnlyWhileItsArrowShowsAndRestsAfterwards) {
    // The start values lie outside the reachable range, so the first sample replaces them.
    float smallest = 10.0f;
    float largest = 0.0f;
    float lowest = 1e9f;
    float highest = -1e9f;
    // The frames have to cover a full breath, or the extremes checked below would not be reached.
    for (int i = 0; i < 90; ++i) {
        Step();
        smallest = std::min(smallest, TileScale().x);
        largest = std::max(largest, TileScale().x);
        lowest = std::min(lowest, ArrowPlace().y);
        highest = std::max(highest, ArrowPlace().y);
    }
    EXPECT_NEAR(largest, 2.0f * (1.0f + pulse->m_Amplitude), 0.01f);
    EXPECT_NEAR(smallest, 2.0f * (1.0f - pulse->m_Amplitude), 0.01f);
    EXPECT_GT(highest - lowest, 10.0f) << "the arrow bobs";
    // Hiding the arrow ends both motions: the pulse sees at the next Step that its arrow is gone,
    // and the arrow itself must be put back to (10, 20) although it is now inactive.
    arrow->SetActive(false);
    Step();
    EXPECT_EQ(TileScale(), (Vector3{2, 2, 1})) << "back at rest once nothing can be bought";
    EXPECT_EQ(ArrowPlace(), (Vector2{10, 20}));
}

TEST_F(AmbientMotion, AFlashLightsTheRowUpAndFadesBackToItsOwnTint) {
    const Color rest = RowTint();
    flash->Play();
    // Play sets the flash colour at once: no frame has passed since the call.
    EXPECT_EQ(RowTint().r, flash->m_Color.r);
    EXPECT_EQ(RowTint().b, flash->m_Color.b);
    EngineFixture::Run(0.2);
    EXPECT_GT(RowTint().b, rest.b) << "still fading";
    EXPECT_LT(RowTint().b, flash->m_Color.b);
    // Together with the 0.2 seconds before, half a second has gone by, and the tint must equal the
    // resting one exactly, not just come near it.
    EngineFixture::Run(0.3);
    EXPECT_EQ(RowTint().r, rest.r);
    EXPECT_EQ(RowTint().b, rest.b);
    Ambience::SetEnabled(false);
    flash->Play();
    EXPECT_EQ(RowTint().b, rest.b) << "no flash while the motion is off";
}

TEST_F(AmbientMotion, NothingMovesWhileTheSwitchIsOff) {
    // Lets the tile and arrow leave their resting places first; otherwise the checks below would
    // pass without anything being put back.
    EngineFixture::Run(0.3);
    Ambience::SetEnabled(false);
    Step();
    // The second after the switch went off shows that the motion does not start again.
    EngineFixture::Run(1.0);
    EXPECT_EQ(TileScale(), (Vector3{2, 2, 1}));
    EXPECT_EQ(ArrowPlace(), (Vector2{10, 20}));
}

}  // namespace
}  // namespace vs::test

namespace vs::test {
namespace {

class TitleSunburst : public ::testing::Test, public EngineFixture {
protected:
    ~TitleSunburst() override {
        Ambience::SetEnabled(false);
        Ambience::SetDeviceDraws(false);
    }
    GameObject& Build() {
        // The scene is registered and loaded anew for each case, because the switches are read
        // while the title art is created. They must be set before this call.
        engine.RegisterScene("Title", [](Scene& s) { CreateTitleArt(CreateCanvas(s, "Canvas", 0).gameObject()); });
        engine.LoadScene("Title");
        Step();
        return *scene().Find("Canvas");
    }
};

TEST_F(TitleSunburst, TurnsInPiecesOnlyWhereADeviceDrawsTheMotion) {
    struct Case {
        bool motion, device, turns;
    };
    // Of the three cases only the one with both switches on has rays; either switch alone leaves
    // the single picture.
    for (const Case c : {Case{true, true, true}, Case{true, false, false}, Case{false, true, false}}) {
        Ambience::SetEnabled(c.motion);
        Ambience::SetDeviceDraws(c.device);
        GameObject& canvas = Build();
        GameObject* rays = canvas.Find("Rays");
        ASSERT_EQ(rays != nullptr, c.turns) << c.motion << c.device;
        if (!rays) {
            EXPECT_EQ(canvas.Find("Backdrop")->GetComponent<Image>()->sprite, "ui/title_background") << "one still picture";
            continue;
        }
        EXPECT_EQ(rays->children().size(), 12u);
        // The rays may have turned already during the Step in Build, so the turn is measured as a
        // difference: 1 second at five degrees gives 5, with 0.2 allowed for frame steps.
        const float before = rays->transform.localRotation();
        EngineFixture::Run(1.0);
        EXPECT_NEAR(rays->transform.localRotation() - before, 5.0f, 0.2f) << "five degrees a second";
    }
}

}  // namespace
}  // namespace vs::test
