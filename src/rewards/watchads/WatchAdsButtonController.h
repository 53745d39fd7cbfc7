#pragma once
// The watch-ads HUD button: while the boost runs it shows the time left in
// place of its icon, refreshed once a second.

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneFields.h"

namespace vs {

class Button;
class GameObject;
class Text;

class WatchAdsButtonController : public Behaviour {
public:
    Ref<Button> m_Button;
    /// The time left (empty without a boost).
    Ref<Text> m_Text;
    /// Shown while no boost runs.
    Ref<GameObject> m_Icon;
    /// The plate under the time, shown only while the boost runs.
    Ref<GameObject> m_TimePlate;

    static constexpr auto SceneFields() {
        return FieldsOf<WatchAdsButtonController>(field::Optional("m_Button", &WatchAdsButtonController::m_Button),
                                                  field::Required("m_Text", &WatchAdsButtonController::m_Text),
                                                  field::Optional("m_Icon", &WatchAdsButtonController::m_Icon),
                                                  field::Optional("m_TimePlate", &WatchAdsButtonController::m_TimePlate));
    }

    void Update() override;
    /// Shows the boost's time now.
    void Refresh();

private:
    double m_NextTime = 0.0;
};

}  // namespace vs
