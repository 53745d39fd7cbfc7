/*
 * Builds clips from ready samples, or from a definition whose rendering waits until samples() is
 * first called.
 */
#include "platform/audio/AudioClip.h"

#include <utility>

#include "platform/audio/Synth.h"

namespace vs {

// The length must be computed before `samples` is moved, so m_Length has to stay declared ahead of
// m_Samples. 22050 samples at 44100 give 0.5 seconds.
AudioClip::AudioClip(std::string name, std::vector<float> samples, int sampleRate, bool loop)
    : m_Name(std::move(name)),
      m_SampleRate(sampleRate > 0 ? sampleRate : kDefaultSampleRate),
      m_Loop(loop),
      m_Length(static_cast<float>(samples.size()) / static_cast<float>(m_SampleRate)),
      m_Samples(std::move(samples)) {}

AudioClip::AudioClip(std::string name, synth::SoundDefinition definition, int sampleRate)
    : m_Name(std::move(name)),
      m_SampleRate(sampleRate > 0 ? sampleRate : kDefaultSampleRate),
      m_Loop(definition.loop),
      m_Length(definition.Duration()),
      m_Definition(std::move(definition)) {}

const std::vector<float>& AudioClip::samples() const {
    if (m_Definition) {
        m_Samples = synth::Synthesize(*m_Definition, m_SampleRate);
        // With the definition gone, later calls return the stored samples.
        m_Definition.reset();
    }
    return m_Samples;
}

}  // namespace vs
