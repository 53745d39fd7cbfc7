#pragma once
// Taps on the world map's stage pictures. Each picture carries a MapTouchable
// (its touch area); a tap on it reaches the picture only through the map's
// monitor, so switching the monitor off (while a layer or an overlay covers the
// map) silences every picture at once. MapTouchEventMask switches the monitor
// off while its own object shows.

#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneFields.h"
#include "platform/math/Vector.h"

namespace vs {

class Button;

/// The touch area of one stage picture: the picture's button, and what a tap does.
class MapTouchable : public Behaviour {
public:
    /// The button that takes the picture's taps; set by the scene.
    Ref<Button> m_Area;
    /// What a tap on the picture does; set by the picture's controller.
    std::function<void()> OnTouched;

    /// The fields a copy takes, and what a scene builder owes each.
    static constexpr auto SceneFields() {
        return FieldsOf<MapTouchable>(field::Required("m_Area", &MapTouchable::m_Area));
    }

    /// Turns the touch area on or off (an off area ignores taps and looks plain).
    void SetTouchEnabled(bool on);
    [[nodiscard]] bool IsTouchEnabled() const;

    /// Routes the area's clicks through the map's monitor.
    void Awake() override;
};

class MapTouchEventMonitor : public Behaviour {
public:
    /// No builder-set fields.
    static constexpr auto SceneFields() { return FieldsOf<MapTouchEventMonitor>(); }

    /// The stage picture whose touch area is on and lies under `screen` (pixels, origin
    /// bottom-left), or nullptr.
    [[nodiscard]] static MapTouchable* Detect(Vector2 screen);
    /// A tap on the map: while the monitor is on, the picture under the first touch
    /// (or the mouse) is touched.
    void OnClick();
    /// A tap that reached `touchable`'s area: runs its action while the monitor is on.
    /// True when it ran.
    bool Touch(MapTouchable& touchable);
};

/// An overlay that covers the map: while it shows, taps on the map are off.
class MapTouchEventMask : public Behaviour {
public:
    /// The monitor to silence; set by the scene.
    Ref<MapTouchEventMonitor> m_EventMonitor;

    /// The fields a copy takes, and what a scene builder owes each.
    static constexpr auto SceneFields() {
        return FieldsOf<MapTouchEventMask>(field::Required("m_EventMonitor", &MapTouchEventMask::m_EventMonitor));
    }

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace vs
