#pragma once
// Writes PCM samples as a plain WAV file, so that a synthesised clip can be
// listened to or inspected outside the game (debugging and tests only).

#include <cstdint>
#include <filesystem>
#include <span>

namespace vs::synth {

/// Writes interleaved 16-bit samples with `channels` channels at `sampleRate` Hz.
/// Returns false (and logs why) when the file cannot be written.
bool WriteWav(const std::filesystem::path& file, std::span<const std::int16_t> samples,
              int channels, int sampleRate);

/// Writes mono float samples in [-1, 1] as a 16-bit mono WAV file.
bool WriteWav(const std::filesystem::path& file, std::span<const float> mono, int sampleRate);

}  // namespace vs::synth
