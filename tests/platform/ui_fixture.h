#pragma once
// A small interface world for widget tests: an engine, its event system on a
// screen of the canvas's own size (screen pixels = canvas units unless a test
// resizes it), and helpers that place widgets by their centre and size.

#include <string>

#include "engine_fixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace vs::test {

class UiWorld : public EngineFixture {
public:
    EventSystem events;

    GameObject& MakeCanvas(const std::string& name, int sortingOrder = 0) {
        GameObject& object = scene().CreateGameObject(name);
        object.AddComponent<RectTransform>();
        object.AddComponent<Canvas>().sortingOrder = sortingOrder;
        return object;
    }

    /// A child rect anchored at the parent's lower-left corner, centred at `center`.
    static RectTransform& Place(GameObject& parent, const std::string& name, Vector2 center, Vector2 size) {
        GameObject& object = parent.CreateChild(name);
        auto& rt = object.AddComponent<RectTransform>();
        rt.SetAnchorMin({0.0f, 0.0f});
        rt.SetAnchorMax({0.0f, 0.0f});
        rt.SetAnchoredPosition(center);
        rt.SetSizeDelta(size);
        return rt;
    }

    /// A button with a picture, counting its clicks into `clicks`.
    static Button& MakeButton(GameObject& parent, const std::string& name, Vector2 center, Vector2 size,
                              int* clicks = nullptr) {
        GameObject& object = Place(parent, name, center, size).gameObject();
        object.AddComponent<Image>();
        auto& button = object.AddComponent<Button>();
        if (clicks) button.onClick.AddListener([clicks] { ++*clicks; });
        return button;
    }

    void Tap(Vector2 at) {
        events.PointerDown(0, at);
        events.PointerUp(0, at);
    }
    void Drag(Vector2 from, Vector2 to, int steps = 4) {
        events.PointerDown(0, from);
        for (int i = 1; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            events.PointerMove(0, from + (to - from) * t);
        }
        events.PointerUp(0, to);
    }
};

}  // namespace vs::test
