#pragma once
// Read-only views of the interface for the control interface and tests: the
// active widgets under an object with their paths and states, and a click on
// a button by path through the same Press() a click runs.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/GameObject.h"
#include "platform/math/Color.h"

namespace vs {

class Engine;

/// What one widget object shows.
struct WidgetInfo {
    std::string path;
    /// The main widget kind: "Button", "Toggle", "Slider", "ScrollRect",
    /// "Text", "Image", "RawImage".
    std::string type;
    bool active = false;
    /// Its own text, or for a button or toggle the caption among its children.
    std::optional<std::string> text;
    /// The text's colour, else the picture's.
    std::optional<Color> color;
    std::optional<bool> interactable;
    std::optional<float> value;         ///< sliders
    std::optional<bool> isOn;           ///< toggles
    std::optional<float> fillAmount;    ///< filled images
    std::optional<std::string> sprite;  ///< images
    std::optional<float> verticalPosition;    ///< scroll views
    std::optional<float> horizontalPosition;  ///< scroll views
};

namespace ui {

/// The widget on `object`, or nothing if it carries no widget.
[[nodiscard]] std::optional<WidgetInfo> Describe(const GameObject& object);
/// Every active widget object at or under `root`, in hierarchy order.
[[nodiscard]] std::vector<WidgetInfo> ListWidgets(const GameObject& root);
/// Every active widget of the active and the persistent scenes.
[[nodiscard]] std::vector<WidgetInfo> ListWidgets(const Engine& engine);

/// The outcome of a click by path: empty error on success.
struct ClickResult {
    bool ok = false;
    std::string error;
};
/// Presses the button (or toggle) at `path` if it exists, is active in the
/// hierarchy and interactable.
ClickResult Click(const Engine& engine, std::string_view path);

/// Where a finger must touch to hit the middle of `object`'s rectangle: the
/// centre of its RectTransform in screen pixels (origin bottom-left) for a
/// screen of `screenSize`; nothing when it has no rectangle on a canvas.
[[nodiscard]] std::optional<Vector2> ScreenCentre(const GameObject& object, Vector2 screenSize);

/// "#RRGGBBAA".
[[nodiscard]] std::string ColorToHex(Color color);
[[nodiscard]] nlohmann::ordered_json ToJson(const WidgetInfo& info);

}  // namespace ui
}  // namespace vs
