// A frame of a scene: sprites through the main camera, canvases above them.

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/input/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/window/FontLocator.h"
#include "platform/window/SceneRenderer.h"
#include "platform/window/SpriteTextures.h"
#include "platform/window/TextRenderer.h"

namespace vs {
namespace {

/// A software drawing target of a window's size, with the screen set to that size while
/// it lives.
struct SoftwareScreen {
    // Members are initialised in the order of their declaration, so the surface exists when the
    // renderer is made for it. Screen's size is shared by the whole program: two of these alive
    // together must have the same size, as in the last test.
    SoftwareScreen(int width, int height)
        : target(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer(SDL_CreateSoftwareRenderer(target)) {
        Screen::SetSize(width, height);
    }
    // The renderer draws into the surface and goes first. Setting the default size again keeps
    // later tests from seeing this one's window.
    ~SoftwareScreen() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(target);
        Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
    }
    // A copy would destroy the same renderer and surface a second time.
    SoftwareScreen(const SoftwareScreen&) = delete;
    SoftwareScreen& operator=(const SoftwareScreen&) = delete;

    /// The colour drawn at (x, y), as 0xRRGGBB.
    [[nodiscard]] std::uint32_t RgbAt(int x, int y) const {
        // The pitch counts bytes and can be more than the width times 4, so rows are stepped by
        // it. The alpha byte is masked away; x and y must lie inside the target.
        return static_cast<const std::uint32_t*>(target->pixels)[y * (target->pitch / 4) + x] & 0xFFFFFF;
    }

    // Keep this before the renderer, whose initialiser reads it.
    SDL_Surface* target;
    SDL_Renderer* renderer;
};

TEST(SceneRenderer, SpritesFollowTheCameraAndCanvasesDrawAbove) {
    constexpr int kW = 270, kH = 480;
    SoftwareScreen screen(kW, kH);
    SDL_Renderer* renderer = screen.renderer;
    {
        // Everything in this block works with the screen's renderer and is gone before the screen
        // destroys it.
        SpriteTextures sprites(renderer, Resources::DefaultRoot() / "sprites", {});
        // The window is 270 px wide against the canvas's 1080 units, a quarter.
        sprites.SetScale(0.25);
        TextRenderer text(renderer, *FindFontsForLanguage("en"));
        SceneRenderer frame(renderer, sprites, text);

        Engine engine;
        engine.RegisterScene("World", [](Scene& s) {
            GameObject& cam = s.CreateGameObject("Main Camera");
            cam.SetTag(Camera::kMainTag);
            // Camera and box share x = 2, so the box is centred only if the camera's place is
            // taken into account; otherwise it would sit 100 px to the right, at x = 235.
            cam.transform.SetLocalPosition({2, 0, -10});
            auto& camera = cam.AddComponent<Camera>();
            // The size is half the visible height: 480 / (2 * 4.8) = 50.
            camera.orthographicSize = 4.8f;  // 50 px per unit on a 480 px screen
            camera.backgroundColor = Color::Black();
            // A grey button sprite (3.6 x 1.4 units) tinted red at the camera's centre, mirrored.
            GameObject& box = s.CreateGameObject("Box");
            box.transform.SetLocalPosition({2, 0, 0});
            auto& sr = box.AddComponent<SpriteRenderer>();
            // 360 x 140 is the size in sprite pixels, at 100 per unit; on this screen it comes to
            // 180 x 70 px. The pivot in the middle puts the object's position at the sprite's
            // centre.
            sr.sprite = std::make_shared<Sprite>("ui/button_grey", Vector2{360, 140}, Vector2{0.5f, 0.5f});
            // The tint multiplies the grey, so the red part stays and green and blue drop out. The
            // centre is therefore tested for much red and little blue, not for an exact value.
            sr.color = Color{1, 0, 0, 1};
            // Mirroring about a centred pivot leaves the sprite over the same area, so the probe
            // at the centre still hits it.
            sr.flipX = true;
            // A hidden sprite draws nothing.
            GameObject& hidden = s.CreateGameObject("Hidden");
            hidden.transform.SetLocalPosition({2, 3, 0});
            hidden.AddComponent<SpriteRenderer>().sprite = sr.sprite;
            hidden.SetActive(false);
            // A canvas strip across the bottom, over the world.
            GameObject& canvas = s.CreateGameObject("Canvas");
            canvas.AddComponent<RectTransform>();
            canvas.AddComponent<Canvas>();
            GameObject& bar = canvas.CreateChild("Bar");
            auto& rt = bar.AddComponent<RectTransform>();
            // The anchors span the parent's full width, so a width of 0 in the size delta adds
            // nothing to it. The height of 200 units is 50 px here, rows 430 to 480, and the probe
            // at row 470 lies inside.
            rt.SetAnchorMin({0, 0});
            rt.SetAnchorMax({1, 0});
            rt.SetPivot({0.5f, 0});
            rt.SetSizeDelta({0, 200});
            bar.AddComponent<Image>().color = Color{0, 0, 1, 1};
        });
        engine.LoadScene("World");
        engine.Frame(0.016);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        frame.Draw({&engine.ActiveScene()}, kW, kH);

        const auto at = [&screen](int x, int y) { return screen.RgbAt(x, y); };
        const std::uint32_t centre = at(kW / 2, kH / 2);
        EXPECT_GT((centre >> 16) & 0xFF, 100u) << std::hex << centre;
        EXPECT_LT(centre & 0xFF, 60u);
        // The sprite covers rows 205 to 275, and this probe is at row 180.
        EXPECT_EQ(at(kW / 2, kH / 2 - 60), 0u) << "the sprite is 1.4 units (70 px) high";
        EXPECT_EQ(at(kW / 2, kH / 2 - 150), 0u) << "the inactive sprite, 3 units up, is not drawn";
        EXPECT_EQ(at(kW / 2, kH - 10), 0x0000FFu) << "the canvas covers the world";
        engine.Quit();
    }
}

// The lists of what is drawn are kept between frames and follow every change of
// the hierarchy: objects made, destroyed, switched off, and whole scenes.
TEST(SceneRenderer, KeptListsFollowTheHierarchyAndPaintEveryPixel) {
    constexpr int kW = 100, kH = 200;
    SoftwareScreen screen(kW, kH);
    SDL_Renderer* renderer = screen.renderer;
    {
        SpriteTextures sprites(renderer, Resources::DefaultRoot() / "sprites", {});
        sprites.SetScale(0.25);
        TextRenderer text(renderer, *FindFontsForLanguage("en"));
        SceneRenderer frame(renderer, sprites, text);
        const auto at = [&screen](int x, int y) { return screen.RgbAt(x, y); };
        // What the last frame left: red. Every frame must paint over all of it.
        const auto draw = [&](Engine& engine) {
            SDL_SetRenderDrawColor(renderer, 255, 0, 0, 255);
            SDL_RenderClear(renderer);
            // Two scenes are handed over in one call, so the kept lists have to follow both the
            // active and the persistent one.
            frame.Draw({&engine.ActiveScene(), &engine.PersistentScene()}, kW, kH);
        };

        Engine engine;
        engine.RegisterScene("World", [](Scene& s) {
            GameObject& cam = s.CreateGameObject("Main Camera");
            cam.SetTag(Camera::kMainTag);
            cam.transform.SetLocalPosition({0, 0, -10});
            auto& camera = cam.AddComponent<Camera>();
            camera.orthographicSize = 2.0f;  // 50 px per unit
            camera.backgroundColor = Color::Black();
        });
        // No camera and no objects: the window still has to be painted.
        engine.RegisterScene("Empty", [](Scene&) {});
        engine.LoadScene("World");
        engine.Frame(0.016);
        draw(engine);
        EXPECT_EQ(at(kW / 2, kH / 2), 0u) << "the camera's background";
        // The count is taken after the first draw, which had to build the lists. Comparing with
        // it, not with a fixed number, leaves open how many builds a first draw takes.
        const int rebuilds = frame.lists().rebuilds();
        draw(engine);
        EXPECT_EQ(frame.lists().rebuilds(), rebuilds) << "nothing changed: the lists are kept";

        // No engine frame runs between making this object and the next draw, so the draw itself
        // has to notice that the hierarchy has changed.
        GameObject& box = engine.ActiveScene().CreateGameObject("Box");
        auto& sr = box.AddComponent<SpriteRenderer>();
        sr.sprite = std::make_shared<Sprite>("ui/button_grey", Vector2{360, 140}, Vector2{0.5f, 0.5f});
        sr.color = Color{1, 1, 1, 1};
        draw(engine);
        EXPECT_NE(at(kW / 2, kH / 2), 0u) << "a sprite made after the first frame is drawn";

        // Taken after the draw that picked up the new box. An inactive object stays in the lists
        // and is passed over while drawing, so switching it costs no rebuild.
        const int kept = frame.lists().rebuilds();
        box.SetActive(false);
        draw(engine);
        EXPECT_EQ(at(kW / 2, kH / 2), 0u) << "switched off, it is not drawn";
        box.SetActive(true);
        draw(engine);
        EXPECT_NE(at(kW / 2, kH / 2), 0u);
        EXPECT_EQ(frame.lists().rebuilds(), kept) << "switching an object on and off changes no list";

        Destroy(box);
        // The destroyed box is looked for after a frame has run, unlike the switching above, which
        // shows in the next draw without one.
        engine.Frame(0.016);
        draw(engine);
        EXPECT_EQ(at(kW / 2, kH / 2), 0u) << "a destroyed sprite is gone from the lists";

        engine.LoadScene("Empty");
        engine.Frame(0.016);
        draw(engine);
        EXPECT_EQ(at(kW / 2, kH / 2), 0u) << "without a camera the window is painted black";
        // The corner is read as well as the centre, since leftover red there would mean that just
        // a part of the window was painted.
        EXPECT_EQ(at(0, 0), 0u);
        engine.Quit();
    }
}


// A full-screen opaque picture on a canvas (a menu's backdrop) hides the world, the
// canvases below it and the widgets drawn before it: they are left out, and the
// picture is the same as that of the covering canvas drawn alone.
TEST(SceneRenderer, WhatAFullScreenOpaquePictureHidesIsNotDrawn) {
    constexpr int kW = 270, kH = 480;  // a quarter of the reference canvas: the backdrop is copied as it is
    SoftwareScreen covered(kW, kH);
    SoftwareScreen alone(kW, kH);
    // Textures belong to the renderer that made them, so each target has its own sprites, text and
    // scene renderer.
    SpriteTextures coveredSprites(covered.renderer, Resources::DefaultRoot() / "sprites", {});
    SpriteTextures aloneSprites(alone.renderer, Resources::DefaultRoot() / "sprites", {});
    coveredSprites.SetScale(0.25);
    aloneSprites.SetScale(0.25);
    // Whether a picture may hide others depends on this flag. If the sprite had see-through
    // pixels, the comparisons below would fail for a reason that has nothing to do with the
    // renderer.
    ASSERT_TRUE(coveredSprites.Get("ui/title_background").opaque) << "the fixture needs an opaque backdrop";
    TextRenderer coveredText(covered.renderer, *FindFontsForLanguage("en"));
    TextRenderer aloneText(alone.renderer, *FindFontsForLanguage("en"));
    SceneRenderer coveredFrame(covered.renderer, coveredSprites, coveredText);
    SceneRenderer aloneFrame(alone.renderer, aloneSprites, aloneText);

    // Places a picture by fractions of its parent: with a size delta of zero the rectangle is
    // exactly the one between the anchors. From {0.2, 0.6} to {0.8, 0.7} is x from 54 to 216 and
    // rows 144 to 192 on this screen.
    const auto image = [](GameObject& parent, const char* name, const char* sprite, Vector2 min, Vector2 max) -> Image& {
        GameObject& object = parent.CreateChild(name);
        auto& rt = object.AddComponent<RectTransform>();
        rt.SetAnchorMin(min);
        rt.SetAnchorMax(max);
        rt.SetSizeDelta({0, 0});
        auto& picture = object.AddComponent<Image>();
        picture.sprite = sprite;
        return picture;
    };
    // The menu: a button drawn before the backdrop, the backdrop, a button over it.
    const auto menu = [&image](Scene& s) {
        GameObject& canvas = s.CreateGameObject("Menu");
        canvas.AddComponent<RectTransform>();
        // The order puts the menu above the Hud canvas, which keeps its default.
        canvas.AddComponent<Canvas>().sortingOrder = 10;
        // Lies wholly inside the backdrop's area and is drawn earlier, so no pixel of it can show.
        image(canvas, "Before", "ui/button_green", {0.1f, 0.1f}, {0.9f, 0.3f});
        image(canvas, "Backdrop", "ui/title_background", {0, 0}, {1, 1});
        image(canvas, "After", "ui/button_blue", {0.2f, 0.6f}, {0.8f, 0.7f});
    };
    Engine engine;
    // The scene functions refer to the lambdas above, so those are declared before the engine and
    // outlive it.
    engine.RegisterScene("Covered", [&](Scene& s) {
        GameObject& cam = s.CreateGameObject("Main Camera");
        cam.SetTag(Camera::kMainTag);
        cam.transform.SetLocalPosition({0, 0, -10});
        auto& camera = cam.AddComponent<Camera>();
        camera.orthographicSize = 4.8f;
        // Red differs from the green that `draw` clears to, so a red pixel proves that the
        // camera's background was painted.
        camera.backgroundColor = Color{1, 0, 0, 1};
        GameObject& box = s.CreateGameObject("Box");
        box.AddComponent<SpriteRenderer>().sprite =
            std::make_shared<Sprite>("ui/button_grey", Vector2{360, 140}, Vector2{0.5f, 0.5f});
        GameObject& hud = s.CreateGameObject("Hud");
        hud.AddComponent<RectTransform>();
        hud.AddComponent<Canvas>();
        image(hud, "Bar", "ui/button_orange", {0, 0}, {1, 0.2f});
        // The same function builds the menu in both scenes, so a difference between the pictures
        // can only come from the world and the Hud beneath it.
        menu(s);
    });
    engine.RegisterScene("Alone", menu);

    const auto draw = [&engine](SoftwareScreen& screen, SceneRenderer& frame) {
        SDL_SetRenderDrawColor(screen.renderer, 0, 255, 0, 255);
        SDL_RenderClear(screen.renderer);
        frame.Draw({&engine.ActiveScene()}, kW, kH);
    };
    const auto samePixels = [&] {
        for (int y = 0; y < kH; ++y) {
            for (int x = 0; x < kW; ++x) {
                if (covered.RgbAt(x, y) != alone.RgbAt(x, y)) return false;
            }
        }
        return true;
    };
    // The engine has one active scene, so the plain menu is drawn and its calls counted before the
    // covered scene replaces it. The covered scene stays active for the checks further down.
    engine.LoadScene("Alone");
    engine.Frame(0.016);
    draw(alone, aloneFrame);
    const int aloneCalls = aloneFrame.drawCalls();
    engine.LoadScene("Covered");
    engine.Frame(0.016);
    draw(covered, coveredFrame);
    EXPECT_TRUE(samePixels());
    // Equal pixels alone would not show that anything was left out, since painting over it gives
    // the same picture; the number of draw calls does.
    EXPECT_EQ(coveredFrame.drawCalls(), aloneCalls) << "nothing under the backdrop is drawn";
    // The menu has three images, so two calls mean that the button before the backdrop is skipped
    // even within its own canvas.
    EXPECT_EQ(aloneCalls, 2) << "the backdrop and the button over it";

    // A backdrop switched off, or see-through, hides nothing.
    Image& backdrop = *engine.ActiveScene().Find("Menu/Backdrop")->GetComponent<Image>();
    backdrop.gameObject().SetActive(false);
    draw(covered, coveredFrame);
    // No button reaches (2, 2): the menu's start at x = 27 or further right, and the Hud bar fills
    // the bottom fifth.
    EXPECT_EQ(covered.RgbAt(2, 2), 0xFF0000u) << "the camera's background shows";
    backdrop.gameObject().SetActive(true);
    // At half alpha the picture's own pixels are still opaque, but the tint lets the world
    // through. The decision has to look at the colour as well as at the sprite, and at each draw,
    // as no engine frame runs in between.
    backdrop.color = Color{1, 1, 1, 0.5f};
    draw(covered, coveredFrame);
    EXPECT_GT(coveredFrame.drawCalls(), aloneCalls);
    EXPECT_FALSE(samePixels());
    engine.Quit();
}

}  // namespace
}  // namespace vs
