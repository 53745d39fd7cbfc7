// Drawing canvases into memory with the software renderer: letterboxing,
// sorting order, fills, masks, sprites and text.

#include <cstdlib>
#include <filesystem>

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/window/CanvasPainter.h"
#include "platform/window/FontLocator.h"
#include "platform/window/SpriteTextures.h"
#include "platform/window/TextRenderer.h"

namespace vs {
namespace {

namespace fs = std::filesystem;

// Builds small canvas scenes, draws them into a memory surface and checks single pixels. A test
// hands Paint a scene function; Paint loads the scene, runs one frame and passes on to Render,
// which clears the surface, gives the scene's canvases to the painter and leaves the result for At
// to read. Boxes are placed in canvas units with y going up, while At takes screen pixels with y
// going down. At 540 x 960 one canvas unit is half a pixel, so the canvas point (200, 200) is read
// at (100, 860).
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

class CanvasPainterTest : public ::testing::Test {
protected:
    /// A screen of `w` x `h` pixels; the scene is built by `build`.
    void Paint(int w, int h, const std::function<void(Scene&)>& build, const char* pictureName) {
        m_Engine.RegisterScene("Paint", build);
        m_Engine.LoadScene("Paint");
        // One frame of 16 ms runs between loading the scene and drawing it, so ActiveScene in
        // Render is asked for after the engine has stepped.
        m_Engine.Frame(0.016);
        Render(w, h, pictureName);
    }
    /// Draws the running scene again.
    void Render(int w, int h, const char* pictureName) {
        // A surface cannot change its size, and the renderer, textures, text and painter all hang
        // on it, so a new size replaces the whole chain. With the same size they are kept, and
        // what they have cached stays in use.
        if (!m_Target || m_Target->w != w || m_Target->h != h) {
            TearDownRenderer();
            m_Target = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
            m_Renderer = SDL_CreateSoftwareRenderer(m_Target);
            // SDL fills without blending by default; a half transparent colour would then
            // overwrite what is below it.
            SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_BLEND);
            m_Sprites = std::make_unique<SpriteTextures>(m_Renderer, Resources::DefaultRoot() / "sprites", fs::path{});
            m_Text = std::make_unique<TextRenderer>(m_Renderer, *FindFontsForLanguage("en"));
            // The painter is given the sprite and text objects by reference, so it is made after
            // them and must go before them.
            m_Painter = std::make_unique<CanvasPainter>(m_Renderer, *m_Sprites, *m_Text);
        }
        // The scale follows the smaller of the two ratios between window and reference canvas: 800
        // x 960 gives 0.5 from the height, although the width alone would allow about 0.74. It is
        // set again on each call because it belongs to the window's size.
        m_Sprites->SetScale(Canvas::Fit(Canvas::kReferenceResolution, {float(w), float(h)}).scale);
        // Black stands for "nothing drawn here" in the expectations, so the surface is wiped
        // before each picture.
        SDL_SetRenderDrawColor(m_Renderer, 0, 0, 0, 255);
        SDL_RenderClear(m_Renderer);
        m_Painter->Draw(m_Engine.ActiveScene().FindObjectsOfType<Canvas>(true), w, h);
        // VOLTSTACK_TEST_PICTURES=<folder> keeps the pictures for a person to look at.
        if (const char* dir = std::getenv("VOLTSTACK_TEST_PICTURES")) {
            IMG_SavePNG(m_Target, (fs::path(dir) / (std::string(pictureName) + ".png")).c_str());
        }
    }
    /// The colour at (x, y) with y counted from the top, as 0xRRGGBB.
    std::uint32_t At(int x, int y) const {
        // The pitch is in bytes and may include padding, so it is divided by 4 to step over rows
        // of 32-bit pixels. The mask drops the alpha byte. Nothing checks the range: Render must
        // have run, and x and y must lie inside the surface.
        return static_cast<const std::uint32_t*>(m_Target->pixels)[y * (m_Target->pitch / 4) + x] & 0xFFFFFF;
    }
    // Order matters: the painter refers to the text and sprite objects, those were made with the
    // renderer, and the renderer draws into the surface. Clearing the two raw pointers makes a
    // second call harmless, as well as the first call from Render when nothing exists yet.
    void TearDownRenderer() {
        m_Painter.reset();
        m_Text.reset();
        m_Sprites.reset();
        if (m_Renderer) SDL_DestroyRenderer(m_Renderer);
        if (m_Target) SDL_FreeSurface(m_Target);
        m_Renderer = nullptr;
        m_Target = nullptr;
    }
    // The SDL renderer and surface are raw pointers that no destructor frees, so they are released
    // here, before the fixture's members go.
    void TearDown() override { TearDownRenderer(); }

    // A root object with a canvas of the given order. Its RectTransform keeps its default values;
    // the painter fits the canvas to the window.
    static GameObject& MakeCanvas(Scene& scene, const char* name, int order) {
        GameObject& object = scene.CreateGameObject(name);
        object.AddComponent<RectTransform>();
        object.AddComponent<Canvas>().sortingOrder = order;
        return object;
    }
    /// A widget anchored at the parent's bottom-left corner.
    static GameObject& MakeBox(GameObject& parent, const char* name, Rect r) {
        GameObject& object = parent.CreateChild(name);
        auto& rt = object.AddComponent<RectTransform>();
        // With both anchors on the same point the size delta is the box's whole size, and with the
        // pivot at (0, 0) the position is its lower left corner. So {880, 1720, 200, 200} reaches
        // to (1080, 1920), the canvas's top right corner.
        rt.SetAnchorMin({0, 0});
        rt.SetAnchorMax({0, 0});
        rt.SetPivot({0, 0});
        rt.SetAnchoredPosition({r.x, r.y});
        rt.SetSizeDelta({r.width, r.height});
        return object;
    }
    // No sprite is set, so the image is a flat rectangle of the colour and a probe can compare
    // exact values. The reference lets a test go on to set the fill or switch the image off.
    static Image& Plain(GameObject& object, Color color) {
        auto& image = object.AddComponent<Image>();
        image.color = color;
        return image;
    }

    Engine m_Engine;
    // Both are owned by the fixture and null until the first Render.
    SDL_Surface* m_Target = nullptr;
    SDL_Renderer* m_Renderer = nullptr;
    std::unique_ptr<SpriteTextures> m_Sprites;
    std::unique_ptr<TextRenderer> m_Text;
    std::unique_ptr<CanvasPainter> m_Painter;
};

TEST_F(CanvasPainterTest, ReferenceCanvasIsLetterboxedWithYUp) {
    // 800 x 960: the canvas is drawn at half size, 540 wide, centred (bars of 130 px).
    Paint(800, 960, [](Scene& s) {
        GameObject& canvas = MakeCanvas(s, "Canvas", 0);
        Plain(MakeBox(canvas, "BottomLeft", {0, 0, 200, 200}), kRed);
        Plain(MakeBox(canvas, "TopRight", {880, 1720, 200, 200}), kBlue);
    }, "letterbox");
    // From screen back to canvas: x is (180 - 130) / 0.5 = 100 and y is 50 / 0.5 = 100, the middle
    // of the red box.
    EXPECT_EQ(At(130 + 50, 960 - 50), 0xFF0000u);  // bottom left of the canvas
    EXPECT_EQ(At(130 + 540 - 50, 50), 0x0000FFu);  // top right
    EXPECT_EQ(At(60, 910), 0x000000u);             // on the left bar
    EXPECT_EQ(At(130 + 150, 960 - 150), 0x000000u);  // beyond the 100 px box
}

TEST_F(CanvasPainterTest, HigherSortingOrderDrawsOnTopWhateverTheSceneOrder) {
    Paint(540, 960, [](Scene& s) {
        // The canvas with the higher order is made first and both boxes cover the same area, so
        // drawing in order of creation would leave red on top.
        Plain(MakeBox(MakeCanvas(s, "Menus", 5), "Box", {0, 0, 400, 400}), kBlue);
        Plain(MakeBox(MakeCanvas(s, "Hud", 0), "Box", {0, 0, 400, 400}), kRed);
    }, "sorting");
    EXPECT_EQ(At(100, 860), 0x0000FFu);
}

TEST_F(CanvasPainterTest, FilledImagesShowTheirFraction) {
    Paint(540, 960, [](Scene& s) {
        GameObject& canvas = MakeCanvas(s, "Canvas", 0);
        auto& bar = Plain(MakeBox(canvas, "Bar", {0, 0, 1000, 100}), kRed);
        bar.type = Image::Type::Filled;
        // 1000 units are 500 px here, so a quarter fills x from 0 to 125: the probe at 50 is
        // inside and the one at 200 outside.
        bar.SetFillAmount(0.25f);
        auto& fromRight = Plain(MakeBox(canvas, "FromRight", {0, 200, 1000, 100}), kRed);
        fromRight.type = Image::Type::Filled;
        // Filling from the right leaves x from 375 to 500 drawn. The bar lies on rows 810 to 860,
        // which is why it is read at row 835.
        fromRight.fillOrigin = Image::FillOrigin::Right;
        fromRight.SetFillAmount(0.25f);
        auto& dial = Plain(MakeBox(canvas, "Dial", {0, 400, 400, 400}), kBlue);
        dial.type = Image::Type::Filled;
        dial.fillMethod = Image::FillMethod::Radial360;
        dial.fillOrigin = Image::FillOrigin::Top;
        dial.SetFillAmount(0.25f);  // clockwise from the top: the upper right quarter
    }, "fills");
    EXPECT_EQ(At(50, 935), 0xFF0000u);
    EXPECT_EQ(At(200, 935), 0x000000u);
    EXPECT_EQ(At(480, 835), 0xFF0000u);
    EXPECT_EQ(At(50, 835), 0x000000u);
    EXPECT_EQ(At(150, 620), 0x0000FFu);  // upper right of the dial (centre at 100, 660 on screen)
    EXPECT_EQ(At(50, 620), 0x000000u);   // upper left stays empty
    EXPECT_EQ(At(150, 700), 0x000000u);  // lower right too
}

TEST_F(CanvasPainterTest, MaskClipsChildrenAndInactiveOrDisabledDrawNothing) {
    Paint(540, 960, [](Scene& s) {
        GameObject& canvas = MakeCanvas(s, "Canvas", 0);
        GameObject& viewport = MakeBox(canvas, "Viewport", {0, 0, 200, 200});
        viewport.AddComponent<RectMask>();
        // The content is 400 px wide on screen and its parent's mask 100 px. The probe at x = 150
        // is inside the content but outside the mask, so it tells clipping from a content that is
        // too small.
        Plain(MakeBox(viewport, "Content", {0, 0, 800, 800}), kRed);
        GameObject& hidden = MakeBox(canvas, "Hidden", {600, 0, 200, 200});
        Plain(hidden, kBlue);
        // Two ways to hide a box: here the whole object is inactive, while "Off" below keeps its
        // object active and disables just the image. The probes (350, 910) and (350, 710) are the
        // middles of the two boxes.
        hidden.SetActive(false);
        Plain(MakeBox(canvas, "Off", {600, 400, 200, 200}), kBlue).SetEnabled(false);
    }, "mask");
    EXPECT_EQ(At(50, 910), 0xFF0000u);
    EXPECT_EQ(At(150, 910), 0x000000u) << "the content reaches past the mask";
    EXPECT_EQ(At(350, 910), 0x000000u);
    EXPECT_EQ(At(350, 710), 0x000000u);
}

TEST_F(CanvasPainterTest, SpritesAndTextAreDrawn) {
    Paint(540, 960, [](Scene& s) {
        GameObject& canvas = MakeCanvas(s, "Canvas", 0);
        auto& button = MakeBox(canvas, "Blue", {100, 1000, 720, 280}).AddComponent<Image>();
        button.sprite = "ui/button_blue";
        auto& label = MakeBox(canvas, "Label", {100, 400, 880, 200}).AddComponent<Text>();
        label.text = "Level 12";
        label.fontSize = 120;
        label.color = kRed;
        auto& panel = MakeBox(canvas, "Panel", {100, 1400, 880, 400}).AddComponent<Image>();
        panel.sprite = "panel";  // a bare name, found in ui/
        panel.type = Image::Type::Sliced;
    }, "sprites_text");
    const std::uint32_t blue = At(230, 960 - 570);
    // The sprite's exact shade is left open; it is enough that at the button's middle the blue
    // byte is larger than the red one.
    EXPECT_GT(blue & 0xFF, (blue >> 16) & 0xFF) << std::hex << blue;
    int red = 0;
    // The loop covers the label's rectangle, 440 x 100 px. Smoothed glyph edges are mixed with
    // black and do not count, so the limit of 300 pure red pixels stays well below the area of the
    // letters.
    for (int y = 960 - 300; y < 960 - 200; ++y)
        for (int x = 50; x < 490; ++x) red += At(x, y) == 0xFF0000u;
    EXPECT_GT(red, 300);
    EXPECT_NE(At(270, 960 - 800), 0x000000u);  // the panel's middle
}

}  // namespace
}  // namespace vs
