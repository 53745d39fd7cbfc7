#pragma once
// Small helpers that scene builders use to lay out widgets in a few readable
// lines: where a widget sits (Place) and what it is (canvas, image, text, button).
// Coordinates are those of the 1080 x 1920 reference canvas.

#include <string>

#include "platform/math/Color.h"
#include "platform/math/Vector.h"
#include "platform/ui/Text.h"

namespace vs {

class GameObject;
class Scene;
class RectTransform;
class Image;
class Button;
class Canvas;

/// Where a widget sits in its parent: anchors, pivot, position and size.
struct Place {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 position{};
    Vector2 size{100.0f, 100.0f};

    /// A fixed size at `position` from the parent's centre.
    static Place Centre(Vector2 position, Vector2 size) { return {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size}; }
    /// A fixed size anchored at a point of the parent given as fractions (0,0 bottom-left).
    static Place At(Vector2 anchor, Vector2 position, Vector2 size, Vector2 pivot = {0.5f, 0.5f}) {
        return {anchor, anchor, pivot, position, size};
    }
    /// Covers the parent, inset by `inset` on every side.
    static Place Fill(float inset = 0.0f) { return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-2 * inset, -2 * inset}}; }
    /// A strip across the top of the parent, `height` high.
    static Place Top(float height, float y = 0.0f) { return {{0, 1}, {1, 1}, {0.5f, 1}, {0, y}, {0, height}}; }
    /// A strip across the bottom of the parent, `height` high.
    static Place Bottom(float height, float y = 0.0f) { return {{0, 0}, {1, 0}, {0.5f, 0}, {0, y}, {0, height}}; }
};

/// A root object with a Canvas (and its RectTransform) at `sortingOrder`.
Canvas& CreateCanvas(Scene& scene, const std::string& name, int sortingOrder);
/// A child with a RectTransform at `place`.
RectTransform& CreateRect(GameObject& parent, const std::string& name, const Place& place);
/// Sets `place` on an existing RectTransform.
void ApplyPlace(RectTransform& rect, const Place& place);
/// An image child (sprite path under assets/sprites, without extension).
Image& CreateImage(GameObject& parent, const std::string& name, const std::string& sprite,
                   const Place& place, Color color = Color::White());
/// A text child.
Text& CreateText(GameObject& parent, const std::string& name, const std::string& text,
                 const Place& place, int fontSize, Color color = Color::White(),
                 TextAnchor alignment = TextAnchor::MiddleCenter, bool bold = false);
/// A button child with a background image; `label` (optional) becomes a child "Text".
Button& CreateButton(GameObject& parent, const std::string& name, const std::string& sprite,
                     const Place& place, const std::string& label = {}, int fontSize = 48);

}  // namespace vs
