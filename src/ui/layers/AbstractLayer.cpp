/*
 * Opens a layer through the map's stack and, on Dismiss, hides it and reports whether it was
 * opened as nested.
 */
#include "ui/layers/AbstractLayer.h"

#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "ui/layers/LayerStack.h"

namespace vs {

void AbstractLayer::Show(bool nested) {
    // Set before the early return, so a call on an open layer still changes what Dismiss answers.
    m_Nested = nested;
    if (gameObject().activeSelf()) {
        return;
    }
    LayerStack* map = m_WorldMap.Get();
    if (!map) {
        log::Error("MAP", "layer '{}' has no map to open over", gameObject().name);
        return;
    }
    if (!nested) {
        map->gameObject().SetActive(true);
    }
    map->AddLayer(*this);
}

bool AbstractLayer::Dismiss() {
    gameObject().SetActive(false);
    return m_Nested;
}

}  // namespace vs
