#pragma once
// Mixer groups by name: each has a volume (0..1) and a mute switch that apply
// to every source routed to it, at once to the voices already playing. The
// group "" (a source routed nowhere) is always at full volume and unmuted.

#include <string>
#include <string_view>

namespace vs {

class AudioMixer {
public:
    [[nodiscard]] static float GroupVolume(std::string_view group);
    [[nodiscard]] static bool IsGroupMuted(std::string_view group);
    /// Sets a group's volume (clamped to 0..1); playing voices follow.
    static void SetGroupVolume(const std::string& group, float volume);
    /// Mutes or unmutes a group; playing voices follow (muted voices keep running silently).
    static void SetGroupMute(const std::string& group, bool muted);
    /// The gain a group applies: its volume, or 0 when muted.
    [[nodiscard]] static float GroupGain(std::string_view group);
    /// Every group back to full volume and unmuted (tests, scene resets).
    static void Reset();
};

}  // namespace vs
