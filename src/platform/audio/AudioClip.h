#pragma once
// A sound the game can play: a name, mono samples in [-1, 1] at a sample rate,
// and whether it is meant to loop. Clips made from a synth definition render
// their samples on first use, so a headless run that never hears a clip never
// pays for synthesising it.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/SoundDefinition.h"

namespace vs {

class AudioClip {
public:
    /// The rate clips are rendered at unless told otherwise.
    static constexpr int kDefaultSampleRate = 44100;

    /// A clip from ready samples.
    AudioClip(std::string name, std::vector<float> samples, int sampleRate, bool loop = false);
    /// A clip rendered from `definition` when its samples are first asked for.
    AudioClip(std::string name, synth::SoundDefinition definition, int sampleRate = kDefaultSampleRate);

    [[nodiscard]] const std::string& name() const { return m_Name; }
    [[nodiscard]] int sampleRate() const { return m_SampleRate; }
    [[nodiscard]] bool loop() const { return m_Loop; }
    /// Length in seconds (known without rendering).
    [[nodiscard]] float length() const { return m_Length; }
    /// The mono samples (rendered now if they were not yet).
    [[nodiscard]] const std::vector<float>& samples() const;

private:
    std::string m_Name;
    int m_SampleRate;
    bool m_Loop;
    float m_Length;
    mutable std::optional<synth::SoundDefinition> m_Definition;  // dropped once rendered
    mutable std::vector<float> m_Samples;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace vs
