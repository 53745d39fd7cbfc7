#pragma once
// Two-finger zoom of its own object; the scroll area it sits in pauses while
// two fingers are down, so a pinch never scrolls.

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneFields.h"
#include "ui/camera/TwoFingerTracking.h"

namespace vs {

class ScrollRect;

class ScaleDetector : public Behaviour {
public:
    float m_MinScale = 1.0f;
    float m_MaxScale = 4.0f;
    /// The scroll area paused while pinching, or none.
    Ref<ScrollRect> m_ScrollArea;

    /// What a scene builder may set.
    static constexpr auto SceneFields() {
        return FieldsOf<ScaleDetector>(field::Optional("m_MinScale", &ScaleDetector::m_MinScale),
                                       field::Optional("m_MaxScale", &ScaleDetector::m_MaxScale),
                                       field::Optional("m_ScrollArea", &ScaleDetector::m_ScrollArea));
    }

    void Update() override;

    TwoFingerTracking m_Tracking;
};

}  // namespace vs
