#pragma once
// The lucky wheel (rewards/wheel/LuckyWheelController, a layer of the world map
// screen). The defaults answer as a game without one: its tutorial never runs.

namespace vs {

struct ILuckyWheel {
    virtual ~ILuckyWheel() = default;
    /// True while the wheel's tutorial runs (it goes on once the world map opens).
    [[nodiscard]] virtual bool IsInTutorialMode() const { return false; }
    /// Starts or ends the wheel's tutorial.
    virtual void SetTutorialMode(bool /*on*/) {}
};

}  // namespace vs
