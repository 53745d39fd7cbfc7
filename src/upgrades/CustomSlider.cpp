#include "upgrades/CustomSlider.h"

#include "platform/ui/Slider.h"

namespace vs {

float CustomSlider::Snap(float value) {
    if (value < kLowerEdge) return 0.0f;
    if (value > kUpperEdge) return 1.0f;
    return 0.5f;
}

void CustomSlider::Awake() {
    if (!m_Slider) {
        m_Slider = GetComponent<Slider>();
    }
}

void CustomSlider::LateUpdate() {
    Slider* slider = m_Slider.Get();
    if (!slider) {
        return;
    }
    const float snapped = Snap(slider->value());
    // Only a change notifies: a resting switch fires nothing frame after frame.
    if (snapped != slider->value()) {
        slider->SetValue(snapped);
    }
}

}  // namespace vs
