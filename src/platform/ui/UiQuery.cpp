/*
 * Describes widgets as plain records, gathered by walking object trees, and writes them as JSON.
 * Describe builds one record from an object's components, and both ListWidgets forms collect such
 * records, parents before children. Fields that do not apply to a widget stay unset and are left
 * out of the JSON. Click finds an object by path and presses its button or toggle directly,
 * reporting a failure as text.
 */
#include "platform/ui/UiQuery.h"

#include <cmath>
#include <cstdio>

#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace vs::ui {

namespace {
/// The first text on or under `object` (a button's caption), active ones only.
const Text* CaptionOf(const GameObject& object) { return object.GetComponentInChildren<Text>(false); }

void Collect(const GameObject& object, std::vector<WidgetInfo>& out) {
    // An inactive or dying object hides its whole subtree, as the walk stops here.
    if (!object.activeInHierarchy() || object.IsDestroying()) return;
    // An object with no widget component adds no record, but its children are still visited.
    if (auto info = Describe(object)) out.push_back(std::move(*info));
    for (const auto& child : object.children()) Collect(*child, out);
}
}  // namespace

std::optional<WidgetInfo> Describe(const GameObject& object) {
    WidgetInfo info;
    info.path = object.Path();
    info.active = object.activeInHierarchy();
    const auto* button = object.GetComponent<Button>();
    const auto* toggle = object.GetComponent<Toggle>();
    const auto* slider = object.GetComponent<Slider>();
    const auto* scroll = object.GetComponent<ScrollRect>();
    const auto* text = object.GetComponent<Text>();
    const auto* image = object.GetComponent<Image>();
    const auto* raw = object.GetComponent<RawImage>();

    // The order decides when an object has several components: a button with an Image on the same
    // object is a Button.
    if (button) info.type = "Button";
    else if (toggle) info.type = "Toggle";
    else if (slider) info.type = "Slider";
    else if (scroll) info.type = "ScrollRect";
    else if (text) info.type = "Text";
    else if (image) info.type = "Image";
    else if (raw) info.type = "RawImage";
    else return std::nullopt;

    const Text* label = text;
    // A button or toggle without a Text of its own borrows its caption, so it reports the
    // caption's colour rather than that of its own image.
    if (!label && (button || toggle)) label = CaptionOf(object);
    if (label) {
        info.text = label->text;
        info.color = label->color;
    } else if (image) {
        info.color = image->color;
    } else if (raw) {
        info.color = raw->color;
    }
    // The pointer is null for other widgets, which leaves interactable unset rather than false.
    if (const Selectable* selectable = button ? static_cast<const Selectable*>(button)
                                       : toggle ? static_cast<const Selectable*>(toggle)
                                                : static_cast<const Selectable*>(slider)) {
        info.interactable = selectable->IsInteractable();
    }
    if (slider) info.value = slider->value();
    if (toggle) info.isOn = toggle->isOn();
    // Not tied to the chosen type: a button with an Image also reports its sprite.
    if (image) {
        info.sprite = image->sprite;
        if (image->type == Image::Type::Filled) info.fillAmount = image->fillAmount();
    }
    if (scroll) {
        info.verticalPosition = scroll->verticalNormalizedPosition();
        info.horizontalPosition = scroll->horizontalNormalizedPosition();
    }
    return info;
}

std::vector<WidgetInfo> ListWidgets(const GameObject& root) {
    std::vector<WidgetInfo> out;
    Collect(root, out);
    return out;
}

std::vector<WidgetInfo> ListWidgets(const Engine& engine) {
    std::vector<WidgetInfo> out;
    for (const Scene* scene : {&engine.ActiveScene(), &engine.PersistentScene()}) {
        for (const auto& root : scene->roots()) Collect(*root, out);
    }
    return out;
}

ClickResult Click(const Engine& engine, std::string_view path) {
    GameObject* object = engine.Find(path);
    if (!object) return {false, "no object at " + std::string(path)};
    if (!object->activeInHierarchy()) return {false, "object is not active: " + std::string(path)};
    if (auto* button = object->GetComponent<Button>()) {
        if (!button->Press()) return {false, "button is not interactable: " + std::string(path)};
        return {true, {}};
    }
    if (auto* toggle = object->GetComponent<Toggle>()) {
        // Press also returns true when a group keeps the toggle on, so success does not mean that
        // the state flipped.
        if (!toggle->Press()) return {false, "toggle is not interactable: " + std::string(path)};
        return {true, {}};
    }
    return {false, "no button at " + std::string(path)};
}

std::optional<Vector2> ScreenCentre(const GameObject& object, Vector2 screenSize) {
    const auto* rect = object.GetComponent<RectTransform>();
    // Without a RectTransform, or outside a canvas, there is no screen position to give.
    const Canvas* canvas = rect ? rect->canvas() : nullptr;
    if (!canvas) return std::nullopt;
    const Rect bounds = rect->CanvasRect();
    return canvas->CanvasToScreen(bounds.min() + bounds.size() * 0.5f, screenSize);
}

std::string ColorToHex(Color color) {
    auto byte = [](float f) {
        // NaN would pass through the clamp and has no integer value, so it becomes 0.
        if (std::isnan(f)) return 0;
        // For example 0.5 gives 127.5, which lround takes to 128, written as 80.
        return static_cast<int>(std::lround(std::clamp(f, 0.0f, 1.0f) * 255.0f));
    };
    // The '#', eight hex digits and the terminator fill all ten.
    char buffer[10];
    std::snprintf(buffer, sizeof buffer, "#%02X%02X%02X%02X", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
    return buffer;
}

nlohmann::ordered_json ToJson(const WidgetInfo& info) {
    // ordered_json keeps keys in insertion order, so the output follows the order of these lines.
    nlohmann::ordered_json j;
    j["path"] = info.path;
    j["type"] = info.type;
    j["active"] = info.active;
    if (info.text) j["text"] = *info.text;
    if (info.color) j["color"] = ColorToHex(*info.color);
    if (info.interactable) j["interactable"] = *info.interactable;
    // Tests presence, not the number: a value of 0 is still written.
    if (info.value) j["value"] = *info.value;
    if (info.isOn) j["isOn"] = *info.isOn;
    if (info.sprite) j["sprite"] = *info.sprite;
    if (info.fillAmount) j["fillAmount"] = *info.fillAmount;
    if (info.verticalPosition) j["verticalPosition"] = *info.verticalPosition;
    if (info.horizontalPosition) j["horizontalPosition"] = *info.horizontalPosition;
    return j;
}

}  // namespace vs::ui
