#pragma once
// The look shared by every pop-up: a rounded cream panel with a header ribbon
// for the title and a red close disc, rows with an icon well, labels in the
// panel's dark ink, localized labels. Coordinates of the 1080 x 1920 canvas.

#include <string>

#include "platform/math/Color.h"
#include "scenes/common/UiFactory.h"

namespace vs {

class Button;
class Image;
class Text;

namespace menu_look {
/// Dark brown ink for texts on the cream panel.
inline constexpr Color kInk = Color::FromBytes(92, 58, 30);
/// Green of gains and affordable figures.
inline constexpr Color kGain = Color::FromBytes(56, 150, 60);
/// The dimming backdrop behind menus.
inline constexpr Color kBackdrop = Color::FromBytes(10, 16, 30, 170);
}  // namespace menu_look

/// What a panel consists of.
struct MenuPanel {
    RectTransform* root = nullptr;   ///< the menu's object (full canvas, carries the menu component)
    RectTransform* body = nullptr;   ///< the cream panel
    Text* title = nullptr;           ///< the text on the header ribbon
    Button* close = nullptr;         ///< the close disc, or none
};

/// A menu object under `canvas` covering the canvas, with a `size` panel centred
/// at `offset`, a header ribbon and (with `withClose`) a close disc.
MenuPanel CreateMenuPanel(GameObject& canvas, const std::string& name, Vector2 size, bool withClose = true,
                          Vector2 offset = {});

/// Shows the localized text of `key` on `text` now and keeps it in the current language.
void LocalizeText(Text& text, const std::string& key);

/// A text that shows the localized text of `key` and follows language changes.
Text& CreateLocalizedText(GameObject& parent, const std::string& name, const std::string& key, const Place& place,
                          int fontSize, Color color = menu_look::kInk, TextAnchor alignment = TextAnchor::MiddleCenter,
                          bool bold = false);

/// A big coloured button ("ui/button_green" ...) with a bold caption child "Text".
Button& CreateMenuButton(GameObject& parent, const std::string& name, const std::string& sprite, const Place& place,
                         const std::string& captionKey = {}, int fontSize = 52);

}  // namespace vs
