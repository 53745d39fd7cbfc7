#pragma once
// A stage picture that changes with the land: as it starts it takes the picture
// the current theme gives its costume key, on its own interface picture or, if
// it has none, on its own sprite renderer. A key the theme lacks (or no theme at
// all) leaves the picture as the stage builder drew it.

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneFields.h"

namespace vs {

class Image;
class SpriteRenderer;

class ThemeController : public Behaviour {
public:
    /// Only changes a picture; reads no transform.
    static constexpr bool kOnlyFeedsDrawing = true;

    /// The costume key (set by the scene), e.g. "roof?".
    std::string key;
    Ref<Image> m_Image;            ///< its own interface picture, found as it starts
    Ref<SpriteRenderer> m_Sprite;  ///< else its own sprite renderer

    /// The fields a copy takes, and what a scene builder owes each.
    static constexpr auto SceneFields() {
        return FieldsOf<ThemeController>(field::Required("key", &ThemeController::key));
    }

    /// Finds its picture and applies its costume once.
    void Start() override;
    /// Puts the theme's picture for `key` on the picture; true when it changed.
    bool ApplyCostume();
};

}  // namespace vs
