/*
 * Cancels the parent's turning by setting the local rotation to the remembered one less the
 * parent's.
 */
#include "ui/effects/KeepRotation.h"

#include "platform/engine/GameObject.h"

namespace vs {

void KeepRotation::Awake() {
    m_Rotation = transform().rotation();
}

void KeepRotation::LateUpdate() {
    const Transform* parent = transform().parent();
    // Remembered 10 under a parent at 90 gives a local -80.
    transform().SetLocalRotation(m_Rotation - (parent ? parent->rotation() : 0.0f));
}

}  // namespace vs
