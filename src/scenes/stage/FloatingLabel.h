#pragma once
// The floating copy of a cargador's load label: once pinned ("SetActive") it
// keeps the horizontal place it had, and when its rise ends ("Destory", sent by
// its animation) it removes itself, so paid labels never pile up.

#include "platform/engine/Component.h"

namespace vs {

class FloatingLabel : public Behaviour {
public:
    /// Keeps the current horizontal position from now on.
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
