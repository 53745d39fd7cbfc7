/*
 * Holds a label in one column while it rises: pinning records its x, and late updates then restore
 * it.
 */
#include "scenes/stage/FloatingLabel.h"

#include "platform/engine/GameObject.h"

namespace vs {

void FloatingLabel::Awake() {
    RegisterMessage("SetActive", [this] { Pin(); });
    RegisterMessage("Destory", [this] { Remove(); });
}

void FloatingLabel::Pin() {
    m_X = transform().position().x;
    m_Pinned = true;
    if (GameObject* plus = m_Plus.Get()) plus->SetActive(true);
}

void FloatingLabel::Remove() { Destroy(gameObject()); }

void FloatingLabel::LateUpdate() {
    if (!m_Pinned) {
        return;
    }
    // World x is overridden, so a moving parent cannot drag the label sideways; y stays free for
    // the rise.
    const Vector3 at = transform().position();
    transform().SetPosition({m_X, at.y, 0.0f});
}

}  // namespace vs
