// The sound synthesiser: definition reading, the rendered samples, and every
// clip the game ships.

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/audio/SoundDefinition.h"
#include "platform/audio/Synth.h"
#include "platform/audio/WavWriter.h"
#include "platform/log/Log.h"
#include "support/TestAssets.h"

namespace vs::synth {
namespace {

constexpr int kRate = 44100;

std::filesystem::path SoundFolder() {
    return test::PackagedAssets() / "sounds";
}

std::vector<std::string> SoundFiles() {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(SoundFolder(), error)) {
        if (entry.path().extension() == ".json") {
            names.push_back(entry.path().stem().string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

SoundDefinition Parse(std::string_view text) {
    auto definition = ParseSoundDefinitionText(text, "test");
    EXPECT_TRUE(definition.has_value()) << text;
    return definition.value_or(SoundDefinition{});
}

float PeakIn(const std::vector<float>& samples, std::size_t from, std::size_t to) {
    to = std::min(to, samples.size());
    from = std::min(from, to);
    return PeakOf(std::span(samples).subspan(from, to - from));
}

int ZeroCrossings(const std::vector<float>& samples, std::size_t from, std::size_t to) {
    int crossings = 0;
    for (std::size_t i = from + 1; i < std::min(to, samples.size()); ++i) {
        if ((samples[i - 1] < 0.0f) != (samples[i] < 0.0f)) {
            ++crossings;
        }
    }
    return crossings;
}

// ---------------------------------------------------------------------------
// Every shipped clip

TEST(SoundAssets, EveryClipTheGameNamesIsShipped) {
    const auto files = SoundFiles();
    const std::set<std::string> present(files.begin(), files.end());
    for (const char* name : {"click", "click2", "ding", "loading", "coin", "alert", "upgrade",
                             "graceful", "menu_show", "boost", "collect", "spin", "reward",
                             "music_country", "music_city", "music_future"}) {
        EXPECT_TRUE(present.contains(name)) << name << ".json is missing from " << SoundFolder();
    }
}

TEST(SoundAssets, LoopsAreFlaggedAndOneShotsAreShort) {
    const auto sounds = LoadSoundFolder(SoundFolder());
    for (const auto& [name, definition] : sounds) {
        const bool shouldLoop = name == "loading" || name.starts_with("music_");
        EXPECT_EQ(definition.loop, shouldLoop) << name;
        if (definition.loop) {
            EXPECT_TRUE(definition.length.has_value()) << name << ": a loop needs its exact length";
        } else {
            EXPECT_LT(definition.Duration(), 3.0f) << name;
        }
    }
    const auto music = sounds.find("music_country");
    ASSERT_NE(music, sounds.end());
    EXPECT_GE(music->second.Duration(), 8.0f);
}

class SoundClip : public testing::TestWithParam<std::string> {};

TEST_P(SoundClip, RendersAudibleCleanRepeatableSamples) {
    log::Capture capture;
    const auto definition = LoadSoundDefinition(SoundFolder() / (GetParam() + ".json"));
    ASSERT_TRUE(definition.has_value()) << GetParam();
    EXPECT_TRUE(capture.Lines().empty());

    const std::vector<float> samples = Synthesize(*definition, kRate);
    ASSERT_FALSE(samples.empty());
    EXPECT_NEAR(static_cast<double>(samples.size()), definition->Duration() * kRate, 1.0);
    EXPECT_TRUE(std::all_of(samples.begin(), samples.end(), [](float s) { return std::isfinite(s); }));

    const float peak = PeakOf(samples);
    EXPECT_GT(peak, 0.05f) << "too quiet to hear";
    EXPECT_LE(peak, 1.0f);

    // A clip that starts or stops on a loud sample is heard as a click; a loop
    // would click on every turn.
    // Sharp sounds may rise within a couple of milliseconds, but not jump.
    EXPECT_LT(std::abs(samples.front()), 0.01f) << "starts with a click";
    EXPECT_LT(PeakIn(samples, 0, kRate / 4000), 0.05f) << "starts with a click";
    EXPECT_LT(PeakIn(samples, samples.size() - kRate / 1000, samples.size()), 0.02f)
        << "ends with a click";

    EXPECT_EQ(Synthesize(*definition, kRate), samples) << "the same definition must sound the same";
}

TEST_P(SoundClip, WritesAReadableWavFile) {
    const auto definition = LoadSoundDefinition(SoundFolder() / (GetParam() + ".json"));
    ASSERT_TRUE(definition.has_value());
    const std::vector<float> samples = Synthesize(*definition, kRate);
    // A folder of this process's own: test runs of other builds may write the same clips at once.
    const auto folder =
        std::filesystem::temp_directory_path() / ("voltstack-sounds-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const auto file = folder / (GetParam() + ".wav");
    ASSERT_TRUE(WriteWav(file, InterleaveStereo16(samples), 2, kRate));

    std::ifstream stream(file, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(stream)), {});
    ASSERT_GE(bytes.size(), 44u);
    auto u32 = [&](std::size_t at) {
        return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | bytes[at + 3] << 24;
    };
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 12), "WAVE");
    EXPECT_EQ(u32(4), bytes.size() - 8);
    EXPECT_EQ(bytes[22], 2);  // channels
    EXPECT_EQ(u32(24), static_cast<unsigned>(kRate));
    EXPECT_EQ(u32(40), samples.size() * 4);  // two 16-bit channels per frame
    stream.close();
    std::error_code ec;
    std::filesystem::remove(file, ec);
}

INSTANTIATE_TEST_SUITE_P(Shipped, SoundClip, testing::ValuesIn(SoundFiles()),
                         [](const auto& clip) { return clip.param; });

// ---------------------------------------------------------------------------
// Loudness balance of the shipped clips

/// A clip's level in dB of full scale: the RMS over the part of the clip that
/// sounds. The clip is cut into 10 ms blocks (a few to a short click, each long
/// enough to average a cycle of a low tone) and only the blocks within 20 dB of
/// the loudest one count. The faint end of a clip (a bell's fading tail, the
/// rests of a tune) carries next to no energy and is not what a listener judges
/// its level by, yet over the whole length it would make a ringing ding measure
/// far quieter than a click of the same strength.
double SoundingRmsDb(const std::vector<float>& samples) {
    constexpr std::size_t kBlock = kRate / 100;
    std::vector<double> energies;  // mean square of each block
    for (std::size_t from = 0; from < samples.size(); from += kBlock) {
        const std::size_t to = std::min(from + kBlock, samples.size());
        double sum = 0.0;
        for (std::size_t i = from; i < to; ++i) sum += static_cast<double>(samples[i]) * samples[i];
        energies.push_back(sum / static_cast<double>(to - from));
    }
    const double loudest = *std::max_element(energies.begin(), energies.end());
    const double gate = loudest * std::pow(10.0, -20.0 / 10.0);
    double sum = 0.0;
    int counted = 0;
    for (const double energy : energies) {
        if (energy >= gate) {
            sum += energy;
            ++counted;
        }
    }
    return 10.0 * std::log10(sum / counted);
}

TEST(SoundAssets, EveryClipSoundsEquallyLoudWithin3Db) {
    // The device caps a play's volume at full scale and the game plays every clip
    // at a volume scale of 1 or more, so what a player hears of a clip is its own
    // samples: they are what must be balanced. The land tune and the loading hum
    // are held to the same band as the effects: the tune has a switch of its own
    // for a player who wants it quieter, and a tune far below the effects would
    // vanish under the hum of a busy stage.
    struct Level {
        std::string name;
        double db;
        float peak;
    };
    std::vector<Level> levels;
    for (const auto& [name, definition] : LoadSoundFolder(SoundFolder())) {
        const auto samples = Synthesize(definition, kRate);
        levels.push_back({name, SoundingRmsDb(samples), PeakOf(samples)});
    }
    ASSERT_FALSE(levels.empty());
    const auto [quietest, loudest] = std::minmax_element(
        levels.begin(), levels.end(), [](const Level& a, const Level& b) { return a.db < b.db; });
    std::string table;
    for (const Level& level : levels) {
        table += fmt::format("  {:<14} {:6.1f} dB  peak {:4.2f}\n", level.name, level.db, level.peak);
    }
    EXPECT_LE(loudest->db - quietest->db, 3.0) << "sounding RMS of every clip:\n" << table;
}

// ---------------------------------------------------------------------------
// Reading definitions

struct MalformedCase {
    const char* what;
    const char* json;
    const char* logged;  // a fragment of the log line that names the fault
};

class MalformedDefinition : public testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedDefinition, GivesNoDefinitionAndLogsWhy) {
    log::Capture capture;
    const auto definition = ParseSoundDefinitionText(GetParam().json, "broken");
    EXPECT_FALSE(definition.has_value());
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].level, log::Level::Error);
    EXPECT_EQ(capture.Lines()[0].tag, "SYNTH");
    EXPECT_TRUE(capture.Contains("broken")) << capture.Lines()[0].message;
    EXPECT_TRUE(capture.Contains(GetParam().logged)) << capture.Lines()[0].message;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedDefinition,
    testing::Values(
        MalformedCase{"not json", R"({"layers": [)", "not valid JSON"},
        MalformedCase{"not an object", R"([1, 2])", "must be an object"},
        MalformedCase{"nothing to play", R"({"layers": []})", "no layers"},
        MalformedCase{"misspelt key", R"({"layers": [{"frq": 440}]})", "unknown key \"frq\""},
        MalformedCase{"unknown wave", R"({"layers": [{"wave": "pulse"}]})", "\"wave\""},
        MalformedCase{"zero duration", R"({"layers": [{"duration": 0}]})", "\"duration\""},
        MalformedCase{"number as text", R"({"layers": [{"volume": "loud"}]})", "must be a number"},
        MalformedCase{"volume out of range", R"({"layers": [{"volume": 50}]})", "outside"},
        MalformedCase{"bad note name", R"({"layers": [{"freq": "H4"}]})", "not a note name"},
        MalformedCase{"inaudible frequency", R"({"layers": [{"freq": 30000}]})", "Hz"},
        MalformedCase{"empty arpeggio", R"({"layers": [{"arpeggio": {"steps": [], "rate": 8}}]})",
                      "\"steps\""},
        MalformedCase{"fractional semitone",
                      R"({"layers": [{"arpeggio": {"steps": [0, 3.5], "rate": 8}}]})", "semitones"},
        MalformedCase{"unknown filter", R"({"layers": [{"filter": {"type": "bandpass"}}]})",
                      "lowpass or highpass"},
        MalformedCase{"sustain above one",
                      R"({"layers": [{"envelope": {"sustain": 1.5}}]})", "\"sustain\""},
        MalformedCase{"loop not a flag", R"({"loop": 1, "layers": [{}]})", "\"loop\""},
        MalformedCase{"minutes of audio", R"({"layers": [{"start": 59, "duration": 30}]})",
                      "limit"},
        MalformedCase{"tracks without tempo", R"({"tracks": [{"notes": [[0, 1]]}]})", "tempo"},
        MalformedCase{"note not a list", R"({"tempo": 120, "tracks": [{"notes": [5]}]})",
                      "[beat, beats"},
        MalformedCase{"repeat without spacing",
                      R"({"tempo": 120, "tracks": [{"repeat": 4, "notes": [[0, 1]]}]})", "\"every\""},
        MalformedCase{"huge repeat", R"({"tempo": 60, "tracks": [{"repeat": 200, "every": 1, "notes": [[0, 1]]}]})",
                      "limit"}),
    [](const auto& fault) {
        std::string name = fault.param.what;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

TEST(SoundDefinitionReading, MissingFileGivesNoDefinitionAndLogs) {
    log::Capture capture;
    EXPECT_FALSE(LoadSoundDefinition("/nonexistent/none.json").has_value());
    EXPECT_TRUE(capture.Contains("none.json"));
}

TEST(SoundDefinitionReading, FolderSkipsBrokenFilesAndKeepsTheRest) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("voltstack-synth-folder-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "good.json") << R"({"layers": [{}]})";
    std::ofstream(folder / "bad.json") << R"({"layers": [{"wave": 3}]})";
    std::ofstream(folder / "notes.txt") << "not a sound";
    log::Capture capture;
    const auto sounds = LoadSoundFolder(folder);
    EXPECT_EQ(sounds.size(), 1u);
    EXPECT_TRUE(sounds.contains("good"));
    EXPECT_TRUE(capture.Contains("bad"));
    std::filesystem::remove_all(folder);
}

TEST(SoundDefinitionReading, LayerFieldsAndDefaults) {
    const SoundDefinition definition = Parse(R"({
        "volume": 0.5, "loop": true, "length": 2,
        "layers": [
          {"wave": "square", "start": 0.25, "duration": 0.5, "freq": "A4", "freqEnd": 220,
           "duty": 0.25, "volume": 0.3,
           "envelope": {"attack": 0.01, "release": 0.2},
           "vibrato": {"rate": 5, "depth": 0.5}, "tremolo": {"rate": 3, "depth": 0.4},
           "filter": {"type": "highpass", "cutoff": 300},
           "arpeggio": {"steps": [0, 4, 7], "rate": 12}},
          {"wave": "noise"}
        ]})");
    ASSERT_EQ(definition.layers.size(), 2u);
    EXPECT_FLOAT_EQ(definition.volume, 0.5f);
    EXPECT_TRUE(definition.loop);
    EXPECT_FLOAT_EQ(definition.Duration(), 2.0f);

    const SoundLayer& layer = definition.layers[0];
    EXPECT_EQ(layer.wave, Waveform::Square);
    EXPECT_FLOAT_EQ(layer.frequency, 440.0f);
    EXPECT_FLOAT_EQ(layer.frequencyEnd, 220.0f);
    EXPECT_FLOAT_EQ(layer.envelope.attack, 0.01f);
    EXPECT_FLOAT_EQ(layer.envelope.decay, Envelope{}.decay);  // unspecified fields keep defaults
    EXPECT_FLOAT_EQ(layer.End(), 0.25f + 0.5f + 0.2f);
    EXPECT_EQ(layer.filter.kind, FilterKind::HighPass);
    EXPECT_FLOAT_EQ(layer.filter.cutoffEnd, 300.0f);  // no sweep unless asked
    EXPECT_EQ(layer.arpeggio.steps, (std::vector<int>{0, 4, 7}));

    // Two noise layers without seeds must not be the same noise.
    EXPECT_NE(definition.layers[0].seed, definition.layers[1].seed);
}

TEST(SoundDefinitionReading, TracksBecomeTimedLayers) {
    const SoundDefinition definition = Parse(R"({
        "tempo": 120,
        "tracks": [
          {"wave": "sine", "freq": 400, "freqEnd": 200, "volume": 0.4,
           "repeat": 2, "every": 4,
           "notes": [[0, 1, "A4"], [2, 0.5, null, 0.5]]}
        ]})");
    ASSERT_EQ(definition.layers.size(), 4u);
    const auto& layers = definition.layers;
    // 120 beats per minute: half a second per beat.
    EXPECT_FLOAT_EQ(layers[0].start, 0.0f);
    EXPECT_FLOAT_EQ(layers[0].duration, 0.5f);
    EXPECT_FLOAT_EQ(layers[1].start, 1.0f);
    EXPECT_FLOAT_EQ(layers[1].duration, 0.25f);
    EXPECT_FLOAT_EQ(layers[2].start, 2.0f);
    EXPECT_FLOAT_EQ(layers[3].start, 3.0f);
    // A pitched note keeps the track's slide shape; a note without pitch uses the track's.
    EXPECT_FLOAT_EQ(layers[0].frequency, 440.0f);
    EXPECT_FLOAT_EQ(layers[0].frequencyEnd, 220.0f);
    EXPECT_FLOAT_EQ(layers[1].frequency, 400.0f);
    EXPECT_FLOAT_EQ(layers[1].volume, 0.2f);
    EXPECT_FLOAT_EQ(layers[0].volume, 0.4f);
}

TEST(NoteFrequency, NamesAndMalformedNames) {
    struct Case {
        const char* name;
        float hz;
    };
    for (const Case& c : {Case{"A4", 440.0f}, Case{"A5", 880.0f}, Case{"C4", 261.6256f},
                          Case{"C#4", 277.1826f}, Case{"Db4", 277.1826f}, Case{"B3", 246.9417f},
                          Case{"Cb4", 246.9417f}, Case{"A0", 27.5f}, Case{"C-1", 8.17580f}}) {
        const auto hz = NoteFrequency(c.name);
        ASSERT_TRUE(hz.has_value()) << c.name;
        EXPECT_NEAR(*hz, c.hz, 0.01f) << c.name;
    }
    for (const char* bad : {"", "A", "H4", "a4", "A#", "A44", "A4 ", "#4", "Ax4"}) {
        EXPECT_FALSE(NoteFrequency(bad).has_value()) << '"' << bad << '"';
    }
}

// ---------------------------------------------------------------------------
// Rendering

SoundDefinition Tone(std::string_view layer) {
    return Parse(fmt::format(R"({{"layers": [{}]}})", layer));
}

TEST(Synthesize, SineHasItsPitchAndLength) {
    const auto samples = Synthesize(
        Tone(R"({"freq": 440, "duration": 1, "volume": 0.5,
                 "envelope": {"attack": 0.01, "decay": 0, "sustain": 1, "release": 0.01}})"),
        kRate);
    EXPECT_NEAR(static_cast<double>(samples.size()), 1.01 * kRate, 1.0);
    // Two zero crossings per cycle over the held second.
    EXPECT_NEAR(ZeroCrossings(samples, 0, kRate), 880, 3);
    EXPECT_NEAR(PeakOf(samples), 0.5f, 0.01f);
}

TEST(Synthesize, SlideAndArpeggioMoveThePitch) {
    const auto slide = Synthesize(
        Tone(R"({"freq": 200, "freqEnd": 800, "duration": 1,
                 "envelope": {"attack": 0.01, "decay": 0, "sustain": 1}})"),
        kRate);
    const int early = ZeroCrossings(slide, 0, kRate / 10);
    const int late = ZeroCrossings(slide, kRate * 9 / 10, kRate);
    EXPECT_NEAR(early, 2 * 21, 4);  // about 214 Hz on average over the first tenth
    EXPECT_NEAR(late, 2 * 75, 6);   // about 750 Hz over the last tenth

    // An octave step every half second: the second half has twice the crossings.
    const auto arpeggio = Synthesize(
        Tone(R"({"freq": 300, "duration": 1, "arpeggio": {"steps": [0, 12], "rate": 2},
                 "envelope": {"attack": 0.01, "decay": 0, "sustain": 1}})"),
        kRate);
    EXPECT_NEAR(ZeroCrossings(arpeggio, kRate / 10, kRate * 4 / 10), 180, 3);
    EXPECT_NEAR(ZeroCrossings(arpeggio, kRate * 6 / 10, kRate * 9 / 10), 360, 3);
}

TEST(Synthesize, EnvelopeShapesTheLevel) {
    const auto samples = Synthesize(
        Tone(R"({"wave": "square", "freq": 100, "duration": 0.5, "volume": 0.8,
                 "envelope": {"attack": 0.1, "decay": 0.1, "sustain": 0.5, "release": 0.2}})"),
        kRate);
    EXPECT_LT(PeakIn(samples, 0, kRate / 50), 0.2f);                      // still rising
    EXPECT_NEAR(PeakIn(samples, kRate * 9 / 100, kRate * 11 / 100), 0.8f, 0.1f);  // top of the attack
    EXPECT_NEAR(PeakIn(samples, kRate * 3 / 10, kRate * 4 / 10), 0.4f, 0.06f);    // sustain
    EXPECT_LT(PeakIn(samples, kRate * 68 / 100, kRate * 7 / 10), 0.02f);          // released
}

TEST(Synthesize, NoiseIsSeededAndFiltersShapeIt) {
    auto noise = [](std::string_view extra) {
        return Synthesize(Tone(fmt::format(
                              R"({{"wave": "noise", "duration": 0.5, "volume": 0.5,
                                   "envelope": {{"attack": 0.01, "decay": 0, "sustain": 1}} {}}})",
                              extra)),
                          kRate);
    };
    EXPECT_EQ(noise(R"(, "seed": 7)"), noise(R"(, "seed": 7)"));
    EXPECT_NE(noise(R"(, "seed": 7)"), noise(R"(, "seed": 8)"));

    // Low-passed noise changes sign far less often than plain noise; high-passed more.
    const int plain = ZeroCrossings(noise(""), 0, kRate / 2);
    const int low = ZeroCrossings(noise(R"(, "filter": {"type": "lowpass", "cutoff": 500})"), 0, kRate / 2);
    const int high = ZeroCrossings(noise(R"(, "filter": {"type": "highpass", "cutoff": 8000})"), 0, kRate / 2);
    EXPECT_LT(low * 5, plain);
    EXPECT_GT(high, plain);
    // Sample-and-hold at a lower rate darkens the noise too.
    EXPECT_LT(ZeroCrossings(noise(R"(, "freq": 2000)"), 0, kRate / 2) * 5, plain);
}

TEST(Synthesize, LengthCutsSoftlyAndLoudMixesAreClamped) {
    const auto cut = Synthesize(
        Parse(R"({"length": 0.1, "layers": [{"freq": 300, "duration": 1, "volume": 0.9,
                   "envelope": {"decay": 0, "sustain": 1}}]})"),
        kRate);
    EXPECT_NEAR(static_cast<double>(cut.size()), 0.1 * kRate, 1.0);
    EXPECT_LT(std::abs(cut.back()), 0.001f);

    const auto loud = Synthesize(
        Parse(R"({"volume": 2, "layers": [{"wave": "square", "duration": 0.2, "volume": 2},
                                           {"wave": "square", "duration": 0.2, "volume": 2}]})"),
        kRate);
    EXPECT_FLOAT_EQ(PeakOf(loud), 1.0f);
}

TEST(Synthesize, EveryWaveformStaysInRangeAtHighPitch) {
    for (const char* wave : {"sine", "square", "triangle", "saw", "noise"}) {
        const auto samples = Synthesize(
            Tone(fmt::format(R"({{"wave": "{}", "freq": 9000, "duration": 0.1, "volume": 1,
                                  "envelope": {{"decay": 0, "sustain": 1}}}})",
                             wave)),
            kRate);
        EXPECT_LE(PeakOf(samples), 1.0f) << wave;
        EXPECT_GT(PeakOf(samples), 0.3f) << wave;
    }
}

TEST(InterleaveStereo16, DuplicatesScalesAndClamps) {
    const std::vector<float> mono{0.0f, 0.5f, -1.0f, 3.0f};
    EXPECT_EQ(InterleaveStereo16(mono),
              (std::vector<std::int16_t>{0, 0, 16384, 16384, -32767, -32767, 32767, 32767}));
    EXPECT_EQ(InterleaveStereo16(mono, 0.5f)[2], 8192);
}

}  // namespace
}  // namespace vs::synth
