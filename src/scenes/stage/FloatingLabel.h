#pragma once
// The floating copy of a cargador's load label: once pinned ("SetActive") it
// keeps the horizontal place it had and shows its plus sign (the amount is paid
// in), and when its rise ends ("Destory", sent by its animation) it removes
// itself, so paid labels never pile up.

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneFields.h"

namespace vs {

class GameObject;

class FloatingLabel : public Behaviour {
public:
    /// The plus sign before the amount, hidden until the label is pinned (may be empty).
    Ref<GameObject> m_Plus;

    /// The fields a copy takes, and what a scene builder owes each.
    static constexpr auto SceneFields() {
        return FieldsOf<FloatingLabel>(field::Optional("m_Plus", &FloatingLabel::m_Plus));
    }

    /// Keeps the current horizontal position from now on and shows the plus sign.
    void Pin();
    /// Removes the label.
    void Remove();

    [[nodiscard]] bool pinned() const { return m_Pinned; }

    void Awake() override;
    void LateUpdate() override;

private:
    float m_X = 0.0f;
    bool m_Pinned = false;
};

}  // namespace vs
