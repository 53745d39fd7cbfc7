/*
 * Asks the installed theme for the path of its costume key and puts the loaded picture on the
 * component that Start found. ApplyCostume writes only through those references, so before Start
 * it changes nothing.
 */
#include "worldmap/theme/ThemeController.h"

#include "core/seams/Seams.h"
#include "platform/engine/GameObject.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"

namespace vs {

void ThemeController::Start() {
    m_Image = GetComponent<Image>();
    if (!m_Image) {
        m_Sprite = GetComponent<SpriteRenderer>();
    }
    ApplyCostume();
}

bool ThemeController::ApplyCostume() {
    // An inactive object keeps its picture and reports no change.
    if (!gameObject().activeInHierarchy()) {
        return false;
    }
    const auto path = Seams::Get().theme->CostumePath(key);
    if (!path) {
        return false;
    }
    SpritePtr sprite = SpriteLibrary::Load(*path);
    if (!sprite) {
        return false;  // the theme manager names a missing picture as it loads the file
    }
    if (Image* image = m_Image.Get()) {
        // The interface picture is set by path, while the renderer below takes the loaded sprite
        // itself.
        image->sprite = sprite->path();
        return true;
    }
    if (SpriteRenderer* renderer = m_Sprite.Get()) {
        renderer->sprite = std::move(sprite);
        return true;
    }
    return false;
}

}  // namespace vs
