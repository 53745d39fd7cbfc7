#pragma once
// The shaft's battery, which charges while the elevator loads at the shaft:
// either a frame cycle of the land theme's pictures or, when the theme lacks
// one of them, the animation's "Charge" switch.

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneFields.h"

namespace vs {

class Animator;
class Sprite;
class SpriteRenderer;

class BatteryAnimation : public Behaviour {
public:
    /// Theme keys of the battery's frames (scene value).
    std::vector<std::string> m_FrameKeys;
    /// Seconds per frame.
    float m_Time = 0.1f;

    /// A copy keeps these, not the loaded frames or the running cycle.
    static constexpr auto SceneFields() {
        return FieldsOf<BatteryAnimation>(field::Optional("m_FrameKeys", &BatteryAnimation::m_FrameKeys),
                                          field::Optional("m_Time", &BatteryAnimation::m_Time));
    }

    /// Starts charging.
    void Play();
    /// Stops charging and shows the empty battery.
    void Stop();

    [[nodiscard]] bool UsesFrames() const { return !m_Frames.empty(); }
    [[nodiscard]] bool IsCycling() const { return m_Cycling; }
    [[nodiscard]] int ShownFrame() const { return m_Shown; }

    void Start() override;

private:
    Routine Cycle();
    void ShowFrame(int index);

    Ref<SpriteRenderer> m_Picture;
    Ref<Animator> m_Animator;
    std::vector<std::shared_ptr<const Sprite>> m_Frames;
    RoutineId m_CycleId{};
    bool m_Cycling = false;
    int m_Shown = -1;
};

}  // namespace vs
