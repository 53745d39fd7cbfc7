#include "ui/effects/ShineEffect.h"

#include "platform/engine/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "ui/effects/Ambience.h"

namespace vs {

Material* ShineEffect::TheMaterial() const {
    SpriteRenderer* renderer = m_Renderer.Get();
    return renderer ? &renderer->material : nullptr;
}

void ShineEffect::OnEnable() {
    m_Renderer = GetComponent<SpriteRenderer>();
    Material* material = TheMaterial();
    if (!material || !Ambience::Enabled()) return;
    material->SetFloat("_ShineWidth", m_ShineWidth);
    StartRoutine(Sweep());
}

void ShineEffect::OnDisable() {
    StopAllRoutines();
    if (Material* material = TheMaterial(); material && material->HasProperty("_ShineWidth")) {
        material->SetFloat("_ShineLocation", 0.0f);
        // Out altogether: a band left at the edge would stay lit on a picture that no longer shines.
        material->SetFloat("_ShineWidth", 0.0f);
    }
}

Routine ShineEffect::Sweep() {
    const double share = m_ShineDuration > 0.0f ? kStepSeconds / m_ShineDuration : 1.0;
    // Counted in whole steps, so the band lands on the far edge itself rather than on a
    // sum of rounded steps just past it.
    for (int step = 0;; ++step) {
        double location = step * share;
        if (location > 1.0 + 1e-6) {
            step = 0;
            location = 0.0;
        }
        if (Material* material = TheMaterial()) material->SetFloat("_ShineLocation", static_cast<float>(location));
        co_await WaitForSeconds(kStepSeconds);
    }
}

}  // namespace vs
