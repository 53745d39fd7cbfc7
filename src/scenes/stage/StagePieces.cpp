/*
 * Adds named child objects to a parent and hangs single components on them, so that scenery can be
 * composed from short calls. CreateMarker is the base: pictures, world labels and trigger areas
 * start as a marker and then receive their component. The functions return a reference to the
 * object or component they worked on, so a caller can adjust it further or hand a new picture
 * straight to AddCostume.
 */
#include "scenes/stage/StagePieces.h"

#include "platform/engine/GameObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/stage/StageLayout.h"
#include "worldmap/theme/ThemeController.h"

namespace vs {

GameObject& CreateMarker(GameObject& parent, const std::string& name, Vector2 position) {
    GameObject& marker = parent.CreateChild(name);
    marker.transform.SetLocalPosition({position.x, position.y, 0.0f});
    return marker;
}

SpriteRenderer& AddPicture(GameObject& object, std::string_view sprite, int order, std::string_view layer) {
    auto& picture = object.AddComponent<SpriteRenderer>();
    picture.SetSprite(sprite);
    picture.sortingOrder = order;
    picture.sortingLayerName = std::string(layer);
    return picture;
}

SpriteRenderer& CreatePicture(GameObject& parent, const std::string& name, std::string_view sprite,
                              Vector2 position, int order, std::string_view layer) {
    return AddPicture(CreateMarker(parent, name, position), sprite, order, layer);
}

SpriteRenderer& AddCostume(SpriteRenderer& picture, std::string_view key) {
    picture.gameObject().AddComponent<ThemeController>().key = std::string(key);
    return picture;
}

Text& CreateWorldLabel(GameObject& parent, const std::string& name, Vector2 position, Vector2 pixelSize,
                       int fontSize, std::string_view text) {
    GameObject& object = CreateMarker(parent, name, position);
    // A label is laid out in pixels and shrunk to world units by its scale: at 100 pixels to the
    // unit the factor is 0.01, so a 300 x 80 label covers 3 x 0.8 units of the parent's frame.
    constexpr float kScale = 1.0f / StageLayout::kPixelsPerUnit;
    object.transform.SetLocalScale({kScale, kScale, 1.0f});
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetSizeDelta(pixelSize);
    auto& label = object.AddComponent<Text>();
    label.text = std::string(text);
    label.fontSize = fontSize;
    label.bold = true;
    label.wrap = false;
    label.raycastTarget = false;
    return label;
}

BoxCollider2D& AddTriggerBox(GameObject& object, Vector2 offset, Vector2 size) {
    auto& box = object.AddComponent<BoxCollider2D>();
    box.SetSize(size);
    box.SetOffset(offset);
    box.SetTrigger(true);
    return box;
}

GameObject& CreateArea(GameObject& parent, const std::string& name, const std::string& tag, Vector2 centre,
                       Vector2 size) {
    GameObject& area = CreateMarker(parent, name, centre);
    area.SetTag(tag);
    // The marker already stands at the centre, so the box needs no offset.
    AddTriggerBox(area, {}, size);
    return area;
}

}  // namespace vs
