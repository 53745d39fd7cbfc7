/*
 * Reads JSON into a flat list of SoundLayer values with times in seconds. A file goes as text to
 * ParseSoundDefinitionText and as parsed JSON to ParseSoundDefinition, which runs ReadDefinition
 * and the readers below it. These check values as they go and throw through Fail at the first bad
 * one; ParseSoundDefinition catches that, logs it and returns no value, so a half-read definition
 * is dropped. Tracks are expanded into ordinary layers, one per note and repeat. Noise seeds
 * derive from the number of layers read so far, so the order of entries affects the sound.
 */
#include "platform/audio/SoundDefinition.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <initializer_list>
#include <span>
#include <sstream>
#include <stdexcept>

#include "platform/log/Log.h"

namespace vs::synth {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view kTag = "SYNTH";
// Bounds that keep a mistyped definition from asking for minutes of audio
// or frequencies nobody can hear; they are far beyond what any clip needs.
constexpr float kMaxClipSeconds = 60.0f;
constexpr float kMaxToneHz = 20000.0f;
constexpr float kMaxNoiseHz = 96000.0f;
// Counts layers after tracks are expanded: a track of 100 notes repeated 50 times would need 5000
// and is refused.
constexpr std::size_t kMaxLayers = 4000;

// Thrown only inside this file and always caught by ParseSoundDefinition.
struct DefinitionError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Being noreturn, it can end a function such as ReadWave or a failing branch without a dummy
// return value.
[[noreturn]] void Fail(const std::string& what) { throw DefinitionError(what); }

void RequireObject(const Json& json, std::string_view where) {
    if (!json.is_object()) {
        Fail(fmt::format("{} must be an object", where));
    }
}

// The keys ReadSound reads; a layer and a track each add their own to them.
constexpr std::string_view kSoundKeys[] = {"wave", "freq", "freqEnd", "volume", "duty", "seed",
                                           "envelope", "vibrato", "tremolo", "filter", "arpeggio"};

// A typo in a key ("freqEnd" spelled "freqend") would otherwise be ignored
// silently and the sound would be subtly wrong; naming it saves a hunt.
void RejectUnknownKeys(const Json& json, std::initializer_list<std::string_view> known,
                       std::string_view where, std::span<const std::string_view> alsoKnown = {}) {
    // Stops at the first key found in neither list, so a definition with several typos reports
    // them one at a time.
    for (const auto& item : json.items()) {
        const auto isKey = [&](std::string_view key) { return key == item.key(); };
        if (std::none_of(known.begin(), known.end(), isKey) &&
            std::none_of(alsoKnown.begin(), alsoKnown.end(), isKey)) {
            Fail(fmt::format("unknown key \"{}\" in {}", item.key(), where));
        }
    }
}

// A missing key yields the fallback without a range check, so callers can pass a value outside the
// limits or use it to detect absence. A key that is present must be a number within [low, high],
// both ends included; callers that need more than 0 test for that afterwards.
float ReadNumber(const Json& json, std::string_view key, float fallback, float low, float high,
                 std::string_view where) {
    const auto found = json.find(key);
    if (found == json.end()) {
        return fallback;
    }
    if (!found->is_number()) {
        Fail(fmt::format("\"{}\" in {} must be a number", key, where));
    }
    const double value = found->get<double>();
    // NaN would slip through both comparisons, hence the separate finite check. The test runs on
    // the double, before narrowing to float can round it.
    if (!std::isfinite(value) || value < low || value > high) {
        Fail(fmt::format("\"{}\" in {} is {}, outside [{}, {}]", key, where, value, low, high));
    }
    return static_cast<float>(value);
}

// Takes 440 or "A4" alike and puts both through the same limit. Zero is refused because ReadTrack
// divides by the instrument's frequency.
float ReadFrequencyValue(const Json& value, std::string_view key, float high,
                         std::string_view where) {
    double hz = 0.0;
    if (value.is_number()) {
        hz = value.get<double>();
    } else if (value.is_string()) {
        const auto note = NoteFrequency(value.get<std::string>());
        if (!note) {
            Fail(fmt::format("\"{}\" in {} is not a note name: \"{}\"", key, where,
                             value.get<std::string>()));
        }
        hz = *note;
    } else {
        Fail(fmt::format("\"{}\" in {} must be a number in Hz or a note name", key, where));
    }
    if (!std::isfinite(hz) || hz <= 0.0 || hz > high) {
        Fail(fmt::format("\"{}\" in {} is {} Hz, outside (0, {}]", key, where, hz, high));
    }
    return static_cast<float>(hz);
}

Waveform ReadWave(const Json& json, Waveform fallback, std::string_view where) {
    const auto found = json.find("wave");
    if (found == json.end()) {
        return fallback;
    }
    // A value that is not a string matches none of the names and ends in the same error as an
    // unknown one.
    const std::string name = found->is_string() ? found->get<std::string>() : std::string();
    if (name == "sine") return Waveform::Sine;
    if (name == "square") return Waveform::Square;
    if (name == "triangle") return Waveform::Triangle;
    if (name == "saw") return Waveform::Saw;
    if (name == "noise") return Waveform::Noise;
    Fail(fmt::format("\"wave\" in {} must be sine, square, triangle, saw or noise", where));
}

// The envelope arrives by value holding the defaults, so a definition that sets just "sustain"
// keeps the default attack, decay and release.
Envelope ReadEnvelope(const Json& json, Envelope envelope, std::string_view where) {
    RequireObject(json, where);
    RejectUnknownKeys(json, {"attack", "decay", "sustain", "release"}, where);
    envelope.attack = ReadNumber(json, "attack", envelope.attack, 0.0f, 10.0f, where);
    envelope.decay = ReadNumber(json, "decay", envelope.decay, 0.0f, 10.0f, where);
    envelope.sustain = ReadNumber(json, "sustain", envelope.sustain, 0.0f, 1.0f, where);
    envelope.release = ReadNumber(json, "release", envelope.release, 0.0f, 10.0f, where);
    return envelope;
}

// Shared by vibrato and tremolo, which differ in maxDepth: 12 semitones for the first, 1.0 of the
// level for the second. Both fields default to 0, so leaving out "depth" gives no wobble.
Modulation ReadModulation(const Json& json, float maxDepth, std::string_view where) {
    RequireObject(json, where);
    RejectUnknownKeys(json, {"rate", "depth"}, where);
    Modulation modulation;
    modulation.rate = ReadNumber(json, "rate", 0.0f, 0.0f, 50.0f, where);
    modulation.depth = ReadNumber(json, "depth", 0.0f, 0.0f, maxDepth, where);
    return modulation;
}

Filter ReadFilter(const Json& json, std::string_view where) {
    RequireObject(json, where);
    RejectUnknownKeys(json, {"type", "cutoff", "cutoffEnd", "resonance"}, where);
    Filter filter;
    // Unlike the other fields, "type" has no default: a filter object without it is an error.
    const auto type = json.find("type");
    const std::string name =
        type != json.end() && type->is_string() ? type->get<std::string>() : std::string();
    if (name == "lowpass") {
        filter.kind = FilterKind::LowPass;
    } else if (name == "highpass") {
        filter.kind = FilterKind::HighPass;
    } else {
        Fail(fmt::format("\"type\" in {} must be lowpass or highpass", where));
    }
    filter.cutoff = ReadNumber(json, "cutoff", filter.cutoff, 10.0f, kMaxToneHz, where);
    // Falls back to the cutoff just read, so this must come second: "cutoff": 800 alone stays at
    // 800 instead of sweeping to the struct's default of 1000.
    filter.cutoffEnd = ReadNumber(json, "cutoffEnd", filter.cutoff, 10.0f, kMaxToneHz, where);
    filter.resonance = ReadNumber(json, "resonance", filter.resonance, 0.1f, 20.0f, where);
    return filter;
}

Arpeggio ReadArpeggio(const Json& json, std::string_view where) {
    RequireObject(json, where);
    RejectUnknownKeys(json, {"steps", "rate"}, where);
    Arpeggio arpeggio;
    const auto steps = json.find("steps");
    if (steps == json.end() || !steps->is_array() || steps->empty()) {
        Fail(fmt::format("\"steps\" in {} must be a non-empty list of semitones", where));
    }
    for (const Json& step : *steps) {
        // The integer test looks at how the number is written, so 7 is accepted and 7.0 is not.
        if (!step.is_number_integer() || step.get<int>() < -48 || step.get<int>() > 48) {
            Fail(fmt::format("\"steps\" in {} must hold whole semitones in [-48, 48]", where));
        }
        arpeggio.steps.push_back(step.get<int>());
    }
    // The fallback of 0 fails the check below, which makes "rate" required.
    arpeggio.rate = ReadNumber(json, "rate", 0.0f, 0.0f, 100.0f, where);
    if (arpeggio.rate <= 0.0f) {
        Fail(fmt::format("\"rate\" in {} must be above 0 steps per second", where));
    }
    return arpeggio;
}

// Reads the fields that shape a sound (everything but timing); a layer adds
// start and duration, a track adds its notes.
void ReadSound(const Json& json, SoundLayer& layer, std::string_view where) {
    // The waveform has to be known first, since it decides the frequency limit and the default
    // frequency.
    layer.wave = ReadWave(json, layer.wave, where);
    const float maxHz = layer.wave == Waveform::Noise ? kMaxNoiseHz : kMaxToneHz;
    if (const auto freq = json.find("freq"); freq != json.end()) {
        layer.frequency = ReadFrequencyValue(*freq, "freq", maxHz, where);
    } else if (layer.wave == Waveform::Noise) {
        // Plain noise draws a new value every sample unless told otherwise.
        layer.frequency = kMaxNoiseHz;
    }
    // Without "freqEnd" the pitch must hold still. Leaving the struct's default of 440 in place
    // would make a 220 Hz layer slide up an octave.
    layer.frequencyEnd = layer.frequency;
    if (const auto freqEnd = json.find("freqEnd"); freqEnd != json.end()) {
        layer.frequencyEnd = ReadFrequencyValue(*freqEnd, "freqEnd", maxHz, where);
    }
    layer.volume = ReadNumber(json, "volume", layer.volume, 0.0f, 2.0f, where);
    layer.duty = ReadNumber(json, "duty", layer.duty, 0.01f, 0.99f, where);
    // The seed passes through a float, which holds every whole number up to the 1.0e6 limit
    // exactly; a fraction is cut off.
    layer.seed = static_cast<std::uint32_t>(
        ReadNumber(json, "seed", static_cast<float>(layer.seed), 0.0f, 1.0e6f, where));
    if (const auto envelope = json.find("envelope"); envelope != json.end()) {
        layer.envelope = ReadEnvelope(*envelope, layer.envelope, fmt::format("{}.envelope", where));
    }
    // The extended path goes into error messages, so a bad depth is reported in, say,
    // "layers[2].vibrato".
    if (const auto vibrato = json.find("vibrato"); vibrato != json.end()) {
        layer.vibrato = ReadModulation(*vibrato, 12.0f, fmt::format("{}.vibrato", where));
    }
    if (const auto tremolo = json.find("tremolo"); tremolo != json.end()) {
        layer.tremolo = ReadModulation(*tremolo, 1.0f, fmt::format("{}.tremolo", where));
    }
    if (const auto filter = json.find("filter"); filter != json.end()) {
        layer.filter = ReadFilter(*filter, fmt::format("{}.filter", where));
    }
    if (const auto arpeggio = json.find("arpeggio"); arpeggio != json.end()) {
        layer.arpeggio = ReadArpeggio(*arpeggio, fmt::format("{}.arpeggio", where));
    }
}

// Every layer enters the definition here, whether from "layers" or a track note, so both limits
// hold for the expanded result. Checking before each push ends a runaway track at the limit
// instead of after building it all.
void AddLayer(SoundDefinition& definition, SoundLayer layer) {
    if (definition.layers.size() >= kMaxLayers) {
        Fail(fmt::format("more than {} layers", kMaxLayers));
    }
    // End includes the release: a start of 59.9 with a duration of 0.1 and the default 0.05
    // release comes to 60.05 s and is refused.
    if (layer.End() > kMaxClipSeconds) {
        Fail(fmt::format("a layer ends at {} s, past the {} s limit", layer.End(),
                         kMaxClipSeconds));
    }
    definition.layers.push_back(std::move(layer));
}

void ReadLayer(const Json& json, SoundDefinition& definition, std::string_view where) {
    RequireObject(json, where);
    RejectUnknownKeys(json, {"start", "duration"}, where, kSoundKeys);
    SoundLayer layer;
    // Each layer gets its own noise unless it asks for a seed.
    layer.seed = static_cast<std::uint32_t>(definition.layers.size() + 1);
    ReadSound(json, layer, where);
    layer.start = ReadNumber(json, "start", 0.0f, 0.0f, kMaxClipSeconds, where);
    layer.duration = ReadNumber(json, "duration", layer.duration, 0.0f, kMaxClipSeconds, where);
    // ReadNumber lets 0 through because its limits are inclusive.
    if (layer.duration <= 0.0f) {
        Fail(fmt::format("\"duration\" in {} must be above 0", where));
    }
    AddLayer(definition, std::move(layer));
}

// A track is one instrument playing a list of notes [beat, beats, pitch?, volume?]
// on the definition's tempo, optionally repeated every so many beats.
void ReadTrack(const Json& json, float secondsPerBeat, SoundDefinition& definition,
               std::string_view where) {
    RequireObject(json, where);
    RejectUnknownKeys(json, {"notes", "repeat", "every"}, where, kSoundKeys);
    // Serves as a template: the sound is read once, then copied for each note, which replaces
    // timing and seed and, if given, pitch and volume.
    SoundLayer instrument;
    instrument.seed = static_cast<std::uint32_t>(definition.layers.size() + 1);
    ReadSound(json, instrument, where);
    // Remembers whether the track asked for a slide, which decides below how a note with its own
    // pitch ends.
    const bool ownSlide = json.contains("freqEnd");
    // A fractional count is cut down, so 2.7 plays twice.
    const int repeat = static_cast<int>(ReadNumber(json, "repeat", 1.0f, 1.0f, 256.0f, where));
    const float every = ReadNumber(json, "every", 0.0f, 0.0f, 1024.0f, where);
    // With no spacing, all passes would land on the same beats and pile up.
    if (repeat > 1 && every <= 0.0f) {
        Fail(fmt::format("\"every\" in {} must be above 0 when the track repeats", where));
    }
    const auto notes = json.find("notes");
    if (notes == json.end() || !notes->is_array() || notes->empty()) {
        Fail(fmt::format("\"notes\" in {} must be a non-empty list", where));
    }
    const float maxHz = instrument.wave == Waveform::Noise ? kMaxNoiseHz : kMaxToneHz;
    for (int pass = 0; pass < repeat; ++pass) {
        std::size_t index = 0;
        for (const Json& note : *notes) {
            const std::string at = fmt::format("{}.notes[{}]", where, index++);
            if (!note.is_array() || note.size() < 2 || note.size() > 4 || !note[0].is_number() ||
                !note[1].is_number()) {
                Fail(fmt::format("{} must be [beat, beats, pitch?, volume?]", at));
            }
            const double beat = note[0].get<double>();
            const double beats = note[1].get<double>();
            if (!std::isfinite(beat) || !std::isfinite(beats) || beat < 0.0 || beats <= 0.0) {
                Fail(fmt::format("{} needs a beat of at least 0 and a length above 0", at));
            }
            SoundLayer layer = instrument;
            // At tempo 120 a beat lasts 0.5 s, so beat 1 in pass 2 with "every" 4 starts at (1 + 2
            // * 4) * 0.5 = 4.5 s. Passes count from 0, so the first one is not shifted.
            layer.start = static_cast<float>((beat + pass * every) * secondsPerBeat);
            layer.duration = static_cast<float>(beats * secondsPerBeat);
            // A null pitch keeps the instrument's own frequencies, which lets a note set a volume
            // alone: [0, 1, null, 0.5].
            if (note.size() >= 3 && !note[2].is_null()) {
                // An instrument sliding from 440 to 220 has ratio 0.5, so a note at 880 ends at
                // 440. For a rising slide the end is capped at maxHz, since the product can exceed
                // the limit the inputs were checked against.
                const float ratio = instrument.frequencyEnd / instrument.frequency;
                layer.frequency = ReadFrequencyValue(note[2], "pitch", maxHz, at);
                // A track-wide slide keeps its shape on every note.
                layer.frequencyEnd = ownSlide ? std::min(layer.frequency * ratio, maxHz)
                                              : layer.frequency;
            }
            if (note.size() == 4) {
                if (!note[3].is_number() || note[3].get<double>() < 0.0 ||
                    note[3].get<double>() > 2.0) {
                    Fail(fmt::format("{}: the volume must be a number in [0, 2]", at));
                }
                // Scales the instrument's volume instead of replacing it: 0.5 with a note volume
                // of 0.5 gives 0.25.
                layer.volume = instrument.volume * note[3].get<float>();
            }
            // Noise notes of one track differ from each other, yet stay repeatable.
            layer.seed = instrument.seed + static_cast<std::uint32_t>(definition.layers.size());
            AddLayer(definition, std::move(layer));
        }
    }
}

SoundDefinition ReadDefinition(const Json& json) {
    RequireObject(json, "the definition");
    // "description" is accepted so that a file can carry a remark, but its value is not read.
    RejectUnknownKeys(json, {"description", "loop", "volume", "length", "tempo", "layers", "tracks"},
                      "the definition");
    SoundDefinition definition;
    definition.volume = ReadNumber(json, "volume", 1.0f, 0.0f, 2.0f, "the definition");
    if (const auto loop = json.find("loop"); loop != json.end()) {
        if (!loop->is_boolean()) {
            Fail("\"loop\" must be true or false");
        }
        definition.loop = loop->get<bool>();
    }
    // Tested by presence, so an absent length stays empty and Duration works it out from the
    // layers.
    if (json.contains("length")) {
        definition.length = ReadNumber(json, "length", 0.0f, 0.0f, kMaxClipSeconds, "the definition");
        if (*definition.length <= 0.0f) {
            Fail("\"length\" must be above 0");
        }
    }
    if (const auto layers = json.find("layers"); layers != json.end()) {
        if (!layers->is_array()) {
            Fail("\"layers\" must be a list");
        }
        for (std::size_t i = 0; i < layers->size(); ++i) {
            ReadLayer((*layers)[i], definition, fmt::format("layers[{}]", i));
        }
    }
    // Comes after "layers" so that layer seeds do not depend on the tracks. Adding a layer does
    // shift the noise of the track notes.
    if (const auto tracks = json.find("tracks"); tracks != json.end()) {
        if (!tracks->is_array()) {
            Fail("\"tracks\" must be a list");
        }
        // Tempo is checked just when "tracks" is present; a missing one reads as 0 and fails the
        // minimum. That minimum also keeps 60 / tempo at 3 s per beat or less.
        const float tempo = ReadNumber(json, "tempo", 0.0f, 0.0f, 400.0f, "the definition");
        if (tempo < 20.0f) {
            Fail("tracks need a \"tempo\" of at least 20 beats per minute");
        }
        for (std::size_t i = 0; i < tracks->size(); ++i) {
            ReadTrack((*tracks)[i], 60.0f / tempo, definition, fmt::format("tracks[{}]", i));
        }
    }
    // Also reached when "layers" or "tracks" is there but holds an empty list.
    if (definition.layers.empty()) {
        Fail("no layers or tracks");
    }
    return definition;
}

}  // namespace

// An explicit length wins even when layers run past it, as a loop's period may have to be shorter
// than its last release. Otherwise layers ending at 1.2 and 0.8 s give 1.2.
float SoundDefinition::Duration() const {
    if (length) {
        return *length;
    }
    float end = 0.0f;
    for (const SoundLayer& layer : layers) {
        end = std::max(end, layer.End());
    }
    return end;
}

// Catches std::exception, not just DefinitionError, so an error thrown by the JSON library or by
// formatting is logged the same way.
std::optional<SoundDefinition> ParseSoundDefinition(const nlohmann::ordered_json& json,
                                                    std::string_view name) {
    try {
        return ReadDefinition(json);
    } catch (const std::exception& e) {
        log::Error(kTag, "sound \"{}\" is malformed: {}", name, e.what());
    }
    return std::nullopt;
}

std::optional<SoundDefinition> ParseSoundDefinitionText(std::string_view text, std::string_view name) {
    // With exceptions off, a syntax error comes back as a discarded value, which has to be tested
    // before use.
    const Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded()) {
        log::Error(kTag, "sound \"{}\" is not valid JSON", name);
        return std::nullopt;
    }
    return ParseSoundDefinition(json, name);
}

std::optional<SoundDefinition> LoadSoundDefinition(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        log::Error(kTag, "cannot open sound definition {}", file.string());
        return std::nullopt;
    }
    std::ostringstream text;
    text << stream.rdbuf();
    return ParseSoundDefinitionText(text.str(), file.stem().string());
}

std::map<std::string, SoundDefinition> LoadSoundFolder(const std::filesystem::path& folder) {
    std::map<std::string, SoundDefinition> sounds;
    std::error_code error;
    // Passing an error code makes a missing folder a logged error with an empty result instead of
    // an exception.
    std::filesystem::directory_iterator entries(folder, error);
    if (error) {
        log::Error(kTag, "cannot list sound folder {}: {}", folder.string(), error.message());
        return sounds;
    }
    for (const auto& entry : entries) {
        // The match is case-sensitive, and subfolders are not searched.
        if (entry.path().extension() != ".json") {
            continue;
        }
        if (auto definition = LoadSoundDefinition(entry.path())) {
            sounds.emplace(entry.path().stem().string(), std::move(*definition));
        }
    }
    return sounds;
}

// Computes a MIDI note number and converts it with A4 = 69 = 440 Hz. "C#5" is semitone 0 + 1 in
// octave 5, so 12 * 6 + 1 = 73, four semitones above A4, or about 554.4 Hz.
std::optional<float> NoteFrequency(std::string_view note) {
    // Indexed from A but counted from C, because octave numbers change at C. A flat may leave the
    // octave downwards: "Cb4" gives -1 and lands on 59, the same as "B3".
    static constexpr int kSemitoneOfLetter[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (note.size() < 2 || note[0] < 'A' || note[0] > 'G') {
        return std::nullopt;
    }
    int semitone = kSemitoneOfLetter[note[0] - 'A'];
    std::size_t at = 1;
    if (note[at] == '#') {
        ++semitone;
        ++at;
    } else if (note[at] == 'b') {
        --semitone;
        ++at;
    }
    // "A#" passes the length check above but has no octave, so this must come before the next
    // character is read.
    if (at >= note.size()) {
        return std::nullopt;
    }
    bool negative = false;
    if (note[at] == '-') {
        negative = true;
        ++at;
    }
    // Exactly one digit must remain, so octaves run from -9 to 9 and "A10" or "A4x" is refused.
    if (at + 1 != note.size() || note[at] < '0' || note[at] > '9') {
        return std::nullopt;
    }
    const int octave = (negative ? -1 : 1) * (note[at] - '0');
    const int midi = 12 * (octave + 1) + semitone;
    return static_cast<float>(440.0 * std::pow(2.0, (midi - 69) / 12.0));
}

}  // namespace vs::synth
