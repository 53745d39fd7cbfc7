#pragma once
// The main scene as the game assembles it (stage, view, HUD, menus and the
// buttons on the units), started for a returning player, in a window of a
// chosen size; and the boxes of what it shows, in scene units or window pixels.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/game/GameManager.h"
#include "core/game/SceneNames.h"
#include "core/prefs/Key.h"
#include "core/prefs/PrefsExt.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine_fixture.h"
#include "platform/input/InputSystem.h"
#include "platform/input/Screen.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/GameScenes.h"
#include "scenes/MainScene.h"
#include "scenes/StageView.h"
#include "support/StartedGame.h"
#include "support/TestAssets.h"
#include "support/TestRun.h"

namespace vs::test {

/// An axis-aligned box with a name for the failure messages.
struct Box {
    std::string name;
    float x0 = 0.0f, y0 = 0.0f, x1 = 0.0f, y1 = 0.0f;

    /// Boxes that only touch do not overlap; `Inside` allows as much for rounding.
    static constexpr float kSlack = 0.001f;
    [[nodiscard]] bool Overlaps(const Box& o) const {
        return x0 + kSlack < o.x1 && o.x0 + kSlack < x1 && y0 + kSlack < o.y1 && o.y0 + kSlack < y1;
    }
    [[nodiscard]] bool Inside(const Box& o) const {
        return x0 + kSlack >= o.x0 && x1 <= o.x1 + kSlack && y0 + kSlack >= o.y0 && y1 <= o.y1 + kSlack;
    }
    [[nodiscard]] float width() const { return x1 - x0; }
    /// The smallest box holding both.
    [[nodiscard]] Box Union(const Box& o, std::string label) const {
        return {std::move(label), std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
    }
    [[nodiscard]] Box Moved(float dx, float dy) const { return {name, x0 + dx, y0 + dy, x1 + dx, y1 + dy}; }
};

inline std::ostream& operator<<(std::ostream& out, const Box& b) {
    return out << b.name << " [" << b.x0 << ", " << b.y0 << " .. " << b.x1 << ", " << b.y1 << "]";
}

class StageWorld : public ::testing::Test, public TestRun, public EngineFixture {
protected:
    StageWorld() : physics(engine, {0.0f, 0.0f}), input(engine) {
        Resources::SetRoot(PackagedAssets());
        Random::InitState(5);
        engine.RegisterScene(kMainSceneName, [](Scene& s) { BuildMainScene(s, SceneOptions{true, true}); });
        engine.RegisterScene(kLoadingSceneName, [](Scene& s) { s.CreateGameObject("LoadingRoot"); });
    }
    ~StageWorld() override { Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight); }

    /// A returning player's Country1 with `shafts` shafts, out of guided mode and with
    /// the level buttons shown, in a window of `width` x `height` pixels.
    GameManager& Play(int shafts, int width = Screen::kDefaultWidth, int height = Screen::kDefaultHeight) {
        Screen::SetSize(width, height);
        events.SetScreenSize(window());
        test::StoreStartedGame(shafts, true).SetBool(Key::SHOW_BOOSTBTNS, true);
        engine.LoadScene(kMainSceneName);
        for (int i = 0; i < 4; ++i) Step();
        EXPECT_TRUE(GameManager::Instance);
        return *GameManager::Instance;
    }

    static Camera& camera() { return *Camera::main(); }
    static StageScrollCamera& scrollCamera() { return *camera().GetComponent<StageScrollCamera>(); }
    static Vector2 window() { return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}; }

    /// What the camera shows, in scene units, and the part of it below the top bar.
    static Box View() {
        const Vector3 eye = camera().transform().position();
        const float half = camera().orthographicSize;
        const float across = half * window().x / window().y;
        return {"view", eye.x - across, eye.y - half, eye.x + across, eye.y + half};
    }
    static Box ViewBelowTopBar() {
        Box view = View();
        view.y1 -= StageScrollCamera::TopBarHeight();
        view.name = "view below the top bar";
        return view;
    }

    /// A widget's box in window pixels (origin bottom-left).
    static Box ScreenBox(const RectTransform& rect, std::string name) {
        const Canvas* canvas = rect.canvas();
        const auto corners = rect.GetWorldCorners();
        Box box{std::move(name), 1e9f, 1e9f, -1e9f, -1e9f};
        for (Vector2 corner : corners) {
            const Vector2 p = canvas ? canvas->CanvasToScreen(corner, window()) : corner;
            box.x0 = std::min(box.x0, p.x);
            box.y0 = std::min(box.y0, p.y);
            box.x1 = std::max(box.x1, p.x);
            box.y1 = std::max(box.y1, p.y);
        }
        return box;
    }
    /// A widget's box in scene units, where the camera shows it.
    static Box WorldBox(const RectTransform& rect, std::string name) {
        const Box screen = ScreenBox(rect, std::move(name));
        const Vector3 low = camera().ScreenToWorldPoint({screen.x0, screen.y0, 0.0f});
        const Vector3 high = camera().ScreenToWorldPoint({screen.x1, screen.y1, 0.0f});
        return {screen.name, low.x, low.y, high.x, high.y};
    }
    /// A label on the building (its rectangle, in scene units).
    static Box LabelBox(const Text& label, std::string name) {
        const Rect r = label.rectTransform().rect();
        const Vector3 low = label.transform().TransformPoint({r.xMin(), r.yMin(), 0.0f});
        const Vector3 high = label.transform().TransformPoint({r.xMax(), r.yMax(), 0.0f});
        return {std::move(name), low.x, low.y, high.x, high.y};
    }
    /// A picture on the stage, in scene units.
    static Box SpriteBox(const SpriteRenderer& picture, std::string name) {
        const Vector2 scale = picture.transform().lossyScale();
        const Vector2 size{picture.drawnSize().x * scale.x, picture.drawnSize().y * scale.y};
        const Vector2 pivot = picture.sprite ? picture.sprite->pivot() : Vector2{0.5f, 0.5f};
        const Vector3 at = picture.transform().position();
        const float x0 = at.x - pivot.x * size.x;
        const float y0 = at.y - pivot.y * size.y;
        return {std::move(name), x0, y0, x0 + size.x, y0 + size.y};
    }

    PhysicsSystem physics;
    InputSystem input;
    EventSystem events;
};

}  // namespace vs::test
