/*
 * Builds the shared skeleton of the pop-ups and their captioned buttons, leaving behaviour to the
 * callers. A caller takes the returned panel, puts its controller on the root, its widgets in the
 * body and its words on the title through LocalizeText.
 */
#include "scenes/menus/MenuWidgets.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/localization/LocalizedText.h"
#include "ui/menu/MenuText.h"

namespace vs {

// Without a close disc, the returned close pointer stays null. The ribbon is 40 narrower than the
// panel but at most 760 wide: a 900 wide panel gets 760, a 700 wide one 660.
MenuPanel CreateMenuPanel(GameObject& canvas, const std::string& name, Vector2 size, bool withClose, Vector2 offset) {
    MenuPanel panel;
    panel.root = &CreateRect(canvas, name, Place::Fill());
    GameObject& root = panel.root->gameObject();
    Image& body = CreateImage(root, "Panel", "ui/panel", Place::Centre(offset, size));
    body.type = Image::Type::Sliced;
    panel.body = body.gameObject().GetComponent<RectTransform>();

    // The ribbon overlaps the panel's top edge, as on a finished game's dialogs.
    Image& ribbon = CreateImage(body.gameObject(), "Header", "ui/panel_header",
                                Place::At({0.5f, 1.0f}, {0, -10}, {std::min(size.x - 40.0f, 760.0f), 140}));
    panel.title = &CreateText(ribbon.gameObject(), "Title", "", {{0.08f, 0.12f}, {0.92f, 0.92f}, {0.5f, 0.5f}, {}, {}},
                              54, Color::White(), TextAnchor::MiddleCenter, true);
    // Long translations shrink from size 54 down to 30 to stay on the ribbon.
    panel.title->bestFit = true;
    panel.title->minFontSize = 30;
    if (withClose) {
        panel.close = &CreateButton(body.gameObject(), "Close", "ui/button_close",
                                    Place::At({1.0f, 1.0f}, {-20, -20}, {100, 104}));
    }
    return panel;
}

// The text is set at once so that it is right from the start. The added component keeps the key
// for later language changes.
void LocalizeText(Text& text, const std::string& key) {
    text.text = menu::Localize(key);
    text.gameObject().AddComponent<LocalizedText>().key = key;
}

Text& CreateLocalizedText(GameObject& parent, const std::string& name, const std::string& key, const Place& place,
                          int fontSize, Color color, TextAnchor alignment, bool bold) {
    Text& text = CreateText(parent, name, "", place, fontSize, color, alignment, bold);
    LocalizeText(text, key);
    return text;
}

Button& CreateMenuButton(GameObject& parent, const std::string& name, const std::string& sprite, const Place& place,
                         const std::string& captionKey, int fontSize) {
    Button& button = CreateButton(parent, name, sprite, place);
    Text& caption = CreateText(button.gameObject(), "Text", "", {{0.06f, 0.18f}, {0.94f, 0.9f}, {0.5f, 0.5f}, {}, {}},
                               fontSize, Color::White(), TextAnchor::MiddleCenter, true);
    caption.bestFit = true;
    caption.minFontSize = 24;
    // With an empty key the caption stays blank and gets no LocalizedText, which leaves the text
    // to the caller. The wheel's spin button uses this.
    if (!captionKey.empty()) LocalizeText(caption, captionKey);
    return button;
}

}  // namespace vs
