#pragma once
// The switch of the interface's ambient motion (pulsing buttons, bobbing
// arrows, the cash counter rolling up). The motion is only for a player's eyes:
// the window front end switches it on; headless runs and tests keep it off, so
// their figures and timings are exactly the game's rules.

namespace vs {

class Ambience {
public:
    /// Whether ambient motion plays (off unless a window is shown).
    [[nodiscard]] static bool Enabled() { return s_Enabled; }
    /// Switches ambient motion on or off for the run.
    static void SetEnabled(bool enabled) { s_Enabled = enabled; }
    /// Whether the motion may turn large pictures (the title's sunburst): only where a
    /// graphics device draws, since the software renderer pays for every turned pixel.
    [[nodiscard]] static bool TurnsLargePictures() { return s_Enabled && s_DeviceDraws; }
    /// Tells whether a graphics device draws the window.
    static void SetDeviceDraws(bool deviceDraws) { s_DeviceDraws = deviceDraws; }

private:
    static inline bool s_Enabled = false;
    static inline bool s_DeviceDraws = false;
};

}  // namespace vs
