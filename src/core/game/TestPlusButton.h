#pragma once
// The development build's button that multiplies the cash balance by ten, so
// that later stages can be reached quickly while testing. It hides itself in
// a release build.

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneFields.h"

namespace vs {

class Button;

class TestPlusButton : public Behaviour {
public:
    /// The button pressed (else the one on the same object).
    Ref<Button> m_Button;

    /// The fields a copy takes, and what a scene builder owes each.
    static constexpr auto SceneFields() {
        return FieldsOf<TestPlusButton>(field::Optional("m_Button", &TestPlusButton::m_Button));
    }

    /// Hides the object unless this is a development build; binds the press otherwise.
    void Start() override;
};

}  // namespace vs
