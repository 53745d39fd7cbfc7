#pragma once
// A touchable that only forwards the tap to a callback (the stage pictures of
// the world map screens).

#include <functional>

#include "platform/engine/SceneFields.h"
#include "production/Touchable.h"

namespace vs {

class TouchProxy : public Touchable {
public:
    using OnTouchAction = std::function<void()>;
    /// Run on every tap, if set (set by code).
    OnTouchAction m_OnTouch;

    /// A copy does not carry the callback: it would act on the original's owner.
    static constexpr auto SceneFields() { return FieldsOf<TouchProxy>(Touchable::SceneFields()); }

    void OnTouched() override {
        if (m_OnTouch) m_OnTouch();
    }
    [[nodiscard]] GameObject* GetGuideTarget() override { return nullptr; }
};

}  // namespace vs
