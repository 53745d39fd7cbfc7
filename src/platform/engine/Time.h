#pragma once
// Frame and physics time, as the game rules read it. Set by the Engine.

#include <cstdint>

namespace vs {

class Time {
public:
    /// Game time in seconds at the start of this frame (scaled).
    [[nodiscard]] static double time() { return s_Time; }
    /// Game seconds of this frame (scaled); inside FixedUpdate the fixed step.
    [[nodiscard]] static float deltaTime() { return s_InFixedStep ? s_FixedDeltaTime : s_DeltaTime; }
    [[nodiscard]] static float fixedDeltaTime() { return s_FixedDeltaTime; }
    [[nodiscard]] static double fixedTime() { return s_FixedTime; }
    [[nodiscard]] static std::uint64_t frameCount() { return s_FrameCount; }
    [[nodiscard]] static float timeScale() { return s_TimeScale; }
    static void SetTimeScale(float scale) { s_TimeScale = scale < 0.0f ? 0.0f : scale; }
    /// Unscaled seconds since the engine started.
    [[nodiscard]] static double unscaledTime() { return s_UnscaledTime; }
    [[nodiscard]] static float unscaledDeltaTime() { return s_UnscaledDeltaTime; }

private:
    friend class Engine;
    static inline double s_Time = 0.0;
    static inline double s_FixedTime = 0.0;
    static inline double s_UnscaledTime = 0.0;
    static inline float s_DeltaTime = 0.0f;
    static inline float s_UnscaledDeltaTime = 0.0f;
    static inline float s_FixedDeltaTime = 0.02f;
    static inline float s_TimeScale = 1.0f;
    static inline bool s_InFixedStep = false;
    static inline std::uint64_t s_FrameCount = 0;
};

}  // namespace vs
