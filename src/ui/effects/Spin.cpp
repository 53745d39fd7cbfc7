#include "ui/effects/Spin.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "ui/effects/Ambience.h"

namespace vs {

void Spin::Awake() {
    m_Rest = gameObject().transform.localRotation();
}

void Spin::LateUpdate() {
    if (!Ambience::Enabled()) {
        OnDisable();
        return;
    }
    // Wrapped, so the angle keeps its precision however long the screen stays up.
    const double turned = std::fmod(Time::time() * m_DegreesPerSecond, 360.0);
    gameObject().transform.SetLocalRotation(m_Rest + static_cast<float>(turned));
    m_Moved = true;
}

void Spin::OnDisable() {
    if (m_Moved) gameObject().transform.SetLocalRotation(m_Rest);
    m_Moved = false;
}

}  // namespace vs
