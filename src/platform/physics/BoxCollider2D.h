#pragma once
// A rectangle collider: `size` in the object's local units, centred on the offset.

#include "platform/physics/Collider2D.h"

namespace vs {

class BoxCollider2D : public Collider2D {
public:
    [[nodiscard]] Vector2 size() const { return m_Size; }
    /// Sets the size (both sides above 0 to take part in the world).
    void SetSize(Vector2 size);

protected:
    const b2Shape* BuildShape(const b2Transform& place, Vector2 scale) override;

private:
    Vector2 m_Size{1.0f, 1.0f};
};

}  // namespace vs
