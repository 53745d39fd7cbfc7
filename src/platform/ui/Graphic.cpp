/*
 * Answers hit tests from the RectTransform on the graphic's own object.
 */
#include "platform/ui/Graphic.h"

#include <cassert>

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace vs {

RectTransform& Graphic::rectTransform() const {
    auto* rt = GetComponent<RectTransform>();
    assert(rt && "Graphic: its object needs a RectTransform");
    return *rt;
}

bool Graphic::Raycast(Vector2 canvasPoint) const {
    if (!raycastTarget || !isActiveAndEnabled()) return false;
    const auto* rt = GetComponent<RectTransform>();
    // A missing RectTransform means no hit here, while rectTransform() asserts that one exists.
    return rt && rt->ContainsCanvasPoint(canvasPoint);
}

}  // namespace vs
