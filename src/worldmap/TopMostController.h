#pragma once
// The top of the building. Once the stage has all its shafts nothing more can
// be built on it, so the top takes every new-shaft sign away: a sign left up
// would offer a shaft the stage cannot hold.

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneFields.h"

namespace vs {

class TopMostController : public Behaviour {
public:
    /// The new-shaft buttons to hide once the last shaft is built; set by the scene.
    std::vector<Ref<GameObject>> m_NewShaftButtons;

    /// The fields a copy takes, and what a scene builder owes each.
    static constexpr auto SceneFields() {
        return FieldsOf<TopMostController>(field::Required("m_NewShaftButtons", &TopMostController::m_NewShaftButtons));
    }

    /// Applies the rule to the shafts built so far, then follows every new shaft.
    void Start() override;
    /// Hides every new-shaft button when the stage has its last shaft.
    void OnNewShaft();
};

}  // namespace vs
