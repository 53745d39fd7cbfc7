#pragma once
// What a synthesised sound is made of: a few layers (notes), each an oscillator
// shaped by an envelope, optional pitch slide, vibrato, tremolo, arpeggio and a
// simple filter. Definitions are short JSON files under assets/sounds/; reading
// one never throws: bad data is logged and gives no definition.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace vs::synth {

enum class Waveform { Sine, Square, Triangle, Saw, Noise };

/// Attack, decay and release in seconds; sustain is a level in [0, 1].
/// The note is held for the layer's duration, then releases.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.05f;
    float sustain = 0.7f;
    float release = 0.05f;
};

/// A slow periodic wobble: `rate` in Hz; `depth` in semitones for vibrato,
/// as a fraction of the level (0 to 1) for tremolo. Depth 0 means off.
struct Modulation {
    float rate = 0.0f;
    float depth = 0.0f;
};

enum class FilterKind { None, LowPass, HighPass };

/// A two-pole filter whose cutoff may sweep from `cutoff` to `cutoffEnd`
/// over the layer's duration.
struct Filter {
    FilterKind kind = FilterKind::None;
    float cutoff = 1000.0f;
    float cutoffEnd = 1000.0f;
    float resonance = 0.707f;  ///< Q; 0.707 is flat, higher rings at the cutoff
};

/// Steps the pitch through `steps` (semitones above the base) at `rate` steps
/// per second, cycling. Empty steps means off.
struct Arpeggio {
    std::vector<int> steps;
    float rate = 0.0f;
};

struct SoundLayer {
    Waveform wave = Waveform::Sine;
    float start = 0.0f;     ///< seconds from the clip's start
    float duration = 0.1f;  ///< seconds the note is held (the release follows)
    float frequency = 440.0f;
    float frequencyEnd = 440.0f;  ///< exponential slide over the duration
    float volume = 0.5f;
    float duty = 0.5f;  ///< square waves only: fraction of the cycle that is high
    std::uint32_t seed = 1;  ///< noise only: the same seed gives the same noise
    Envelope envelope;
    Modulation vibrato;
    Modulation tremolo;
    Filter filter;
    Arpeggio arpeggio;

    /// Seconds from the clip's start at which this layer falls silent.
    [[nodiscard]] float End() const { return start + duration + envelope.release; }
};

struct SoundDefinition {
    std::vector<SoundLayer> layers;
    float volume = 1.0f;  ///< master gain applied to the mix
    bool loop = false;    ///< the clip is meant to be played looping
    /// Exact clip length in seconds (a loop's period); when absent the clip
    /// lasts until its last layer has faded.
    std::optional<float> length;

    /// The clip's length in seconds.
    [[nodiscard]] float Duration() const;
};

/// Reads a definition from parsed JSON. `name` only labels log lines.
/// Returns no value (and logs one error line) when the data is malformed.
[[nodiscard]] std::optional<SoundDefinition> ParseSoundDefinition(
    const nlohmann::ordered_json& json, std::string_view name);

/// Reads a definition from JSON text; malformed text logs and gives no value.
[[nodiscard]] std::optional<SoundDefinition> ParseSoundDefinitionText(std::string_view text,
                                                                      std::string_view name);

/// Reads a definition file; a missing or malformed file logs and gives no value.
[[nodiscard]] std::optional<SoundDefinition> LoadSoundDefinition(
    const std::filesystem::path& file);

/// Reads every "*.json" definition in `folder`, keyed by file stem ("click").
/// Files that fail to read are logged and left out.
[[nodiscard]] std::map<std::string, SoundDefinition> LoadSoundFolder(
    const std::filesystem::path& folder);

/// The frequency in Hz of a note name such as "A4", "C#5" or "Bb2"
/// (A4 = 440 Hz); no value for a malformed name.
[[nodiscard]] std::optional<float> NoteFrequency(std::string_view note);

}  // namespace vs::synth
