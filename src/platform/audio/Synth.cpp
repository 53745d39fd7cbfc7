#include "platform/audio/Synth.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

namespace vs::synth {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
// Shortest attack and release a layer may have: anything quicker than this
// is heard as a click rather than as a sharp sound.
constexpr double kMinAttack = 0.001;
constexpr double kMinRelease = 0.003;
// Every clip fades in and out over these spans, so that a clip cut short by
// its length (or a mixer that starts it mid-way) still starts and ends softly.
constexpr double kEdgeFadeIn = 0.002;
constexpr double kEdgeFadeOut = 0.005;

// A small, fast generator whose sequence depends only on its seed, so that
// noise sounds the same on every run and every machine.
class NoiseSource {
public:
    explicit NoiseSource(std::uint32_t seed) : m_State(seed * 2654435761u + 0x9E3779B9u) {
        if (m_State == 0) {
            m_State = 0x6D2B79F5u;
        }
    }
    /// A value in [-1, 1].
    double Next() {
        m_State ^= m_State << 13;
        m_State ^= m_State >> 17;
        m_State ^= m_State << 5;
        return static_cast<double>(m_State) / 2147483647.5 - 1.0;
    }

private:
    std::uint32_t m_State;
};

// Smooths the jump of a square or saw wave over one sample on either side;
// without it high notes alias into harsh, out-of-tune whistles.
double PolyBlep(double phase, double step) {
    if (phase < step) {
        const double t = phase / step;
        return t + t - t * t - 1.0;
    }
    if (phase > 1.0 - step) {
        const double t = (phase - 1.0) / step;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// A two-pole state-variable filter (trapezoidal form): stable at any cutoff
// and cheap to retune every sample, which cutoff sweeps need.
class StateVariableFilter {
public:
    StateVariableFilter(double resonance, double sampleRate, bool lowPass)
        : m_K(1.0 / resonance), m_SampleRate(sampleRate), m_LowPass(lowPass) {}

    void SetCutoff(double cutoff) {
        const double g =
            std::tan(std::numbers::pi * std::min(cutoff, 0.45 * m_SampleRate) / m_SampleRate);
        m_A1 = 1.0 / (1.0 + g * (g + m_K));
        m_A2 = g * m_A1;
        m_A3 = g * m_A2;
    }

    double Process(double input) {
        const double v3 = input - m_Ic2;
        const double v1 = m_A1 * m_Ic1 + m_A2 * v3;
        const double v2 = m_Ic2 + m_A2 * m_Ic1 + m_A3 * v3;
        m_Ic1 = 2.0 * v1 - m_Ic1;
        m_Ic2 = 2.0 * v2 - m_Ic2;
        return m_LowPass ? v2 : input - m_K * v1 - v2;
    }

private:
    double m_K;
    double m_SampleRate;
    bool m_LowPass;
    double m_A1 = 0.0;
    double m_A2 = 0.0;
    double m_A3 = 0.0;
    double m_Ic1 = 0.0;
    double m_Ic2 = 0.0;
};

// Decay and release fall along a curve rather than a straight line: struck
// and plucked sounds die away roughly exponentially, and the curve ends with
// zero slope, so the note stops without a click.
double FallCurve(double x) {
    const double rest = 1.0 - std::clamp(x, 0.0, 1.0);
    return rest * rest;
}

double HeldLevel(const Envelope& envelope, double attack, double t) {
    if (t < attack) {
        return t / attack;
    }
    const double decayed = t - attack;
    if (decayed < envelope.decay) {
        return envelope.sustain + (1.0 - envelope.sustain) * FallCurve(decayed / envelope.decay);
    }
    return envelope.sustain;
}

// Exponential interpolation, for frequencies: a slide moves evenly in pitch.
double Glide(double from, double to, double progress) {
    return from * std::pow(to / from, progress);
}

double Oscillate(Waveform wave, double phase, double step, double duty, double held) {
    switch (wave) {
        case Waveform::Sine:
            return std::sin(kTwoPi * phase);
        case Waveform::Square: {
            double value = phase < duty ? 1.0 : -1.0;
            value += PolyBlep(phase, step);
            value -= PolyBlep(std::fmod(phase + 1.0 - duty, 1.0), step);
            return value;
        }
        case Waveform::Triangle: {
            // Shifted a quarter cycle so that it starts at zero like the sine.
            const double shifted = std::fmod(phase + 0.25, 1.0);
            return 1.0 - 4.0 * std::abs(shifted - 0.5);
        }
        case Waveform::Saw:
            return 2.0 * phase - 1.0 - PolyBlep(phase, step);
        case Waveform::Noise:
            return held;
    }
    return 0.0;
}

void RenderLayer(const SoundLayer& layer, double sampleRate, std::span<float> out) {
    const double attack = std::max(static_cast<double>(layer.envelope.attack), kMinAttack);
    const double release = std::max(static_cast<double>(layer.envelope.release), kMinRelease);
    const double duration = layer.duration;
    const auto first = static_cast<std::size_t>(std::llround(layer.start * sampleRate));
    const auto count = static_cast<std::size_t>(std::ceil((duration + release) * sampleRate));
    if (first >= out.size()) {
        return;
    }
    const std::size_t last = std::min(out.size(), first + count);
    const double releaseFrom = HeldLevel(layer.envelope, attack, duration);

    NoiseSource noise(layer.seed);
    const bool filtered = layer.filter.kind != FilterKind::None;
    const bool sweeps = layer.filter.cutoff != layer.filter.cutoffEnd;
    const bool slides = layer.frequency != layer.frequencyEnd;
    StateVariableFilter filter(layer.filter.resonance, sampleRate,
                               layer.filter.kind == FilterKind::LowPass);
    filter.SetCutoff(layer.filter.cutoff);
    double phase = 0.0;
    double held = noise.Next();
    for (std::size_t i = first; i < last; ++i) {
        const double t = static_cast<double>(i - first) / sampleRate;
        const double progress = std::min(t / duration, 1.0);

        double frequency = slides ? Glide(layer.frequency, layer.frequencyEnd, progress)
                                  : static_cast<double>(layer.frequency);
        if (!layer.arpeggio.steps.empty()) {
            const auto index = static_cast<std::size_t>(t * layer.arpeggio.rate) %
                               layer.arpeggio.steps.size();
            frequency *= std::exp2(layer.arpeggio.steps[index] / 12.0);
        }
        if (layer.vibrato.depth > 0.0f) {
            frequency *=
                std::exp2(layer.vibrato.depth * std::sin(kTwoPi * layer.vibrato.rate * t) / 12.0);
        }
        const double step = std::min(frequency / sampleRate, 1.0);

        double value = Oscillate(layer.wave, phase, step, layer.duty, held);
        phase += step;
        if (phase >= 1.0) {
            phase -= 1.0;
            held = noise.Next();  // noise is sample-and-hold at the layer's frequency
        }

        if (filtered) {
            if (sweeps) {
                filter.SetCutoff(Glide(layer.filter.cutoff, layer.filter.cutoffEnd, progress));
            }
            value = filter.Process(value);
        }

        double level = t < duration ? HeldLevel(layer.envelope, attack, t)
                                    : releaseFrom * FallCurve((t - duration) / release);
        if (layer.tremolo.depth > 0.0f) {
            level *= 1.0 - layer.tremolo.depth * 0.5 * (1.0 - std::cos(kTwoPi * layer.tremolo.rate * t));
        }
        out[i] += static_cast<float>(value * level * layer.volume);
    }
}

void FadeEdges(std::span<float> samples, double sampleRate) {
    const auto fadeIn = std::min(samples.size(), static_cast<std::size_t>(kEdgeFadeIn * sampleRate));
    const auto fadeOut = std::min(samples.size(), static_cast<std::size_t>(kEdgeFadeOut * sampleRate));
    for (std::size_t i = 0; i < fadeIn; ++i) {
        samples[i] *= static_cast<float>(i) / static_cast<float>(fadeIn);
    }
    for (std::size_t i = 0; i < fadeOut; ++i) {
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fadeOut);
    }
}

}  // namespace

std::vector<float> Synthesize(const SoundDefinition& definition, int sampleRate) {
    assert(sampleRate >= 8000 && sampleRate <= 192000 && "sample rate out of range");
    const double rate = sampleRate;
    const auto count = static_cast<std::size_t>(std::llround(definition.Duration() * rate));
    std::vector<float> samples(count, 0.0f);
    for (const SoundLayer& layer : definition.layers) {
        RenderLayer(layer, rate, samples);
    }
    for (float& sample : samples) {
        sample = std::clamp(sample * definition.volume, -1.0f, 1.0f);
    }
    FadeEdges(samples, rate);
    return samples;
}

std::int16_t ToPcm16(float sample) {
    return static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
}

std::vector<std::int16_t> InterleaveStereo16(std::span<const float> mono, float gain) {
    std::vector<std::int16_t> frames;
    frames.reserve(mono.size() * 2);
    for (const float sample : mono) {
        const std::int16_t value = ToPcm16(sample * gain);
        frames.push_back(value);
        frames.push_back(value);
    }
    return frames;
}

float PeakOf(std::span<const float> samples) {
    float peak = 0.0f;
    for (const float sample : samples) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

}  // namespace vs::synth
