#include "platform/window/PaintGeometry.h"

#include "platform/engine/GameObject.h"

namespace vs {

Affine2 ObjectToWorld(const Transform& t) {
    const Vector3 o = t.TransformPoint({0, 0, 0});
    const Vector3 x = t.TransformPoint({1, 0, 0});
    const Vector3 y = t.TransformPoint({0, 1, 0});
    return Affine2{x.x - o.x, x.y - o.y, y.x - o.x, y.y - o.y, o.x, o.y};
}

}  // namespace vs
