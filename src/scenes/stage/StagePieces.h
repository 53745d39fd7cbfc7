#pragma once
// Small helpers with which the stage builders put the building together: a
// picture, a label on the building, a trigger area, an empty marker.

#include <string>
#include <string_view>

#include "platform/math/Vector.h"

namespace vs {

class BoxCollider2D;
class GameObject;
class SpriteRenderer;
class Text;

/// A child `name` at `position` (in the parent's frame).
GameObject& CreateMarker(GameObject& parent, const std::string& name, Vector2 position);
/// A sprite of assets/sprites on `object` (its pivot comes from the art's catalogue).
SpriteRenderer& AddPicture(GameObject& object, std::string_view sprite, int order,
                           std::string_view layer = "Default");
/// A child `name` at `position` showing `sprite`.
SpriteRenderer& CreatePicture(GameObject& parent, const std::string& name, std::string_view sprite,
                              Vector2 position, int order, std::string_view layer = "Default");
/// Lets `picture` take the current land's picture for the costume `key` as it starts
/// ("roof?" for a picture that differs per stage inside the land).
SpriteRenderer& AddCostume(SpriteRenderer& picture, std::string_view key);
/// A label on the building: a text of `width` x `height` reference pixels, drawn at
/// the art's scale (100 px to the unit).
Text& CreateWorldLabel(GameObject& parent, const std::string& name, Vector2 position, Vector2 pixelSize,
                       int fontSize, std::string_view text = {});
/// A trigger box on `object`, `size` units centred `offset` from the object's origin.
BoxCollider2D& AddTriggerBox(GameObject& object, Vector2 offset, Vector2 size);
/// A child `name` tagged `tag` carrying a trigger box (an area the movers meet).
GameObject& CreateArea(GameObject& parent, const std::string& name, const std::string& tag, Vector2 centre,
                       Vector2 size);

}  // namespace vs
