#pragma once
// Turns a sound definition into PCM samples. Pure arithmetic: the same
// definition and sample rate always give the same samples, bit for bit, in
// one build of the game (noise comes from a seeded generator, never the clock).

#include <cstdint>
#include <span>
#include <vector>

#include "platform/audio/SoundDefinition.h"

namespace vs::synth {

/// Renders `definition` as mono samples in [-1, 1] at `sampleRate` Hz
/// (8000 to 192000). The clip lasts `definition.Duration()` seconds; its first
/// and last few milliseconds are faded so that it never starts or stops with a click.
[[nodiscard]] std::vector<float> Synthesize(const SoundDefinition& definition, int sampleRate);

/// One sample as a 16-bit value, clamped to [-1, 1] first.
[[nodiscard]] std::int16_t ToPcm16(float sample);

/// Mono samples as interleaved stereo 16-bit frames (left, right, left, ...),
/// scaled by `gain` and clamped, ready for a mixer.
[[nodiscard]] std::vector<std::int16_t> InterleaveStereo16(std::span<const float> mono,
                                                           float gain = 1.0f);

/// The largest absolute sample; 0 for an empty buffer.
[[nodiscard]] float PeakOf(std::span<const float> samples);

}  // namespace vs::synth
