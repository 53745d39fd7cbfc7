/*
 * Builds widgets in layers: CreateRect makes a placed child, CreateImage and CreateText put one
 * graphic on such a child, and CreateButton adds press handling, a click effect and an optional
 * label to an image. Each returns the component it added, so that the caller can adjust it
 * further.
 */
#include "scenes/common/UiFactory.h"

#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/effects/ButtonClick.h"

namespace vs {

// The size is relative to the anchors: between stretched anchors it is added to the parent's span.
// Place::Fill(12) gives -24 on both axes, so a parent 300 wide holds a rectangle 276 wide.
void ApplyPlace(RectTransform& rect, const Place& place) {
    rect.SetAnchorMin(place.anchorMin);
    rect.SetAnchorMax(place.anchorMax);
    rect.SetPivot(place.pivot);
    rect.SetAnchoredPosition(place.position);
    rect.SetSizeDelta(place.size);
}

Canvas& CreateCanvas(Scene& scene, const std::string& name, int sortingOrder) {
    GameObject& object = scene.CreateGameObject(name);
    auto& rect = object.AddComponent<RectTransform>();
    rect.Stretch();
    auto& canvas = object.AddComponent<Canvas>();
    canvas.sortingOrder = sortingOrder;
    return canvas;
}

RectTransform& CreateRect(GameObject& parent, const std::string& name, const Place& place) {
    GameObject& object = parent.CreateChild(name);
    auto& rect = object.AddComponent<RectTransform>();
    ApplyPlace(rect, place);
    return rect;
}

// raycastTarget keeps the Image's default; a caller whose picture must not take taps clears it on
// the returned image, as the title art does.
Image& CreateImage(GameObject& parent, const std::string& name, const std::string& sprite,
                   const Place& place, Color color) {
    RectTransform& rect = CreateRect(parent, name, place);
    auto& image = rect.gameObject().AddComponent<Image>();
    image.sprite = sprite;
    image.color = color;
    return image;
}

Text& CreateText(GameObject& parent, const std::string& name, const std::string& text,
                 const Place& place, int fontSize, Color color, TextAnchor alignment, bool bold) {
    RectTransform& rect = CreateRect(parent, name, place);
    auto& label = rect.gameObject().AddComponent<Text>();
    label.text = text;
    label.fontSize = fontSize;
    label.color = color;
    label.alignment = alignment;
    label.bold = bold;
    label.raycastTarget = false;  // labels never swallow taps meant for their button
    return label;
}

// The image is made first because the button, its click effect and the label all attach to the
// image's object.
Button& CreateButton(GameObject& parent, const std::string& name, const std::string& sprite,
                     const Place& place, const std::string& label, int fontSize) {
    Image& image = CreateImage(parent, name, sprite, place);
    auto& button = image.gameObject().AddComponent<Button>();
    button.targetGraphic = &image;
    // Every button of the game clicks when pressed; a settings switch would be
    // marked a configuration button instead.
    auto& click = image.gameObject().AddComponent<ButtonClick>();
    click.m_IsConfigButton = false;
    click.m_Button = &button;
    // An empty label creates no "Text" child, so code that looks for one must expect none. On a
    // 400 x 120 button the label gets 376 x 96.
    if (!label.empty()) {
        CreateText(image.gameObject(), "Text", label, Place::Fill(12.0f), fontSize, Color::White(),
                   TextAnchor::MiddleCenter, true);
    }
    return button;
}

}  // namespace vs
