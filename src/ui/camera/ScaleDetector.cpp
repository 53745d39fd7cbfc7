/*
 * Each frame switches the scroll area by touch count, then has the tracker turn the finger
 * distance into one scale for all three axes of this object.
 */
#include "ui/camera/ScaleDetector.h"

#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/ScrollRect.h"

namespace vs {

void ScaleDetector::Update() {
    const int count = Input::touchCount();
    if (ScrollRect* area = m_ScrollArea.Get()) {
        // With no touch neither branch runs, and the area keeps its last state.
        if (count == 1) area->SetEnabled(true);
        if (count >= 2) area->SetEnabled(false);
    }
    Transform& t = gameObject().transform;
    if (const std::optional<float> next = m_Tracking.Pinch(t.localScale().x, m_MinScale, m_MaxScale)) {
        t.SetLocalScale({*next, *next, *next});
    }
}

}  // namespace vs
