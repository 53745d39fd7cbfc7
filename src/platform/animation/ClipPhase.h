#pragma once
// Where a looping clip stands within its current pass, kept from frame to
// frame. The answer is bit for bit std::fmod(time, length) (negative times
// wrapped into [0, length)), but a clip that moves on by a frame at a time
// only checks that it is still in the pass it was in, instead of dividing
// afresh every frame.

#include <cmath>
#include <cstdint>

namespace vs {

class ClipPhase {
public:
    /// Time within one pass of a clip of `length` seconds (> 0) after `time` seconds in it.
    /// Also notes the pass (see pass()).
    [[nodiscard]] float Wrap(float time, float length) {
        // Past this many passes the products below could round; fmod is exact everywhere.
        constexpr std::int64_t kExactPasses = std::int64_t{1} << 28;
        m_Counted = false;
        if (time < 0.0f || !(length > 0.0f)) return Fallback(time, length);
        const double t = time;
        const double l = length;
        // time - passes × length is exact in double: both are floats, passes has
        // fewer than 29 bits, and the true difference fits a float's mantissa.
        double within = t - static_cast<double>(m_Passes) * l;
        if (within < 0.0 || within >= l) {
            std::int64_t passes = static_cast<std::int64_t>(std::floor(t / l));
            if (passes < 0 || passes >= kExactPasses) return Fallback(time, length);
            within = t - static_cast<double>(passes) * l;
            // The division may land a pass off either way.
            while (within < 0.0) within = t - static_cast<double>(--passes) * l;
            while (within >= l) within = t - static_cast<double>(++passes) * l;
            m_Passes = passes;
        }
        m_Counted = true;
        return static_cast<float>(within);
    }

    /// The whole passes before the time of the last Wrap, or -1 where it was
    /// not counted (negative or very long times, worked out by fmod alone).
    [[nodiscard]] std::int64_t pass() const { return m_Counted ? m_Passes : -1; }

    /// Forgets the pass (a new state; harmless either way, it only saves a division).
    void Reset() {
        m_Passes = 0;
        m_Counted = false;
    }

private:
    static float Fallback(float time, float length) {
        float t = std::fmod(time, length);
        if (t < 0.0f) t += length;
        return t;
    }

    std::int64_t m_Passes = 0;
    bool m_Counted = false;
};

}  // namespace vs
