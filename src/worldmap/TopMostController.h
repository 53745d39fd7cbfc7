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
    /// The statue's buttons on the finished building (hidden until then); may be empty.
    Ref<GameObject> m_BuildStatueButton;
    /// Where a statue is put up on the roof; may be empty.
    Ref<GameObject> m_StatueSpawnPoint;

    /// The fields a copy takes, and what a scene builder owes each.
    static constexpr auto SceneFields() {
        return FieldsOf<TopMostController>(
            field::Required("m_NewShaftButtons", &TopMostController::m_NewShaftButtons),
            field::Optional("m_BuildStatueButton", &TopMostController::m_BuildStatueButton),
            field::Optional("m_StatueSpawnPoint", &TopMostController::m_StatueSpawnPoint));
    }

    /// Applies the rule to the shafts built so far, then follows every new shaft.
    void Start() override;
    /// Hides every new-shaft button and offers the statue when the stage has its last shaft.
    void OnNewShaft();
};

}  // namespace vs
