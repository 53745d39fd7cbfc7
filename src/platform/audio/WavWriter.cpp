/*
 * Builds the whole WAV image in memory, a 44-byte header followed by the samples, and hands it to
 * the stream in one write. The float overload converts its samples to 16 bits and passes them to
 * the integer overload, so the header layout is kept in one place.
 */
#include "platform/audio/WavWriter.h"

#include <fstream>
#include <string_view>
#include <vector>

#include "platform/audio/Synth.h"
#include "platform/log/Log.h"

namespace vs::synth {
namespace {

// WAV fields are little-endian whatever the machine, so they are written
// byte by byte.
void PutU32(std::vector<char>& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}
void PutU16(std::vector<char>& out, std::uint16_t value) {
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>((value >> 8) & 0xFF));
}
void PutTag(std::vector<char>& out, std::string_view tag) { out.insert(out.end(), tag.begin(), tag.end()); }

}  // namespace

bool WriteWav(const std::filesystem::path& file, std::span<const std::int16_t> samples,
              int channels, int sampleRate) {
    // The span counts single values, not frames, so the channel count plays no part here.
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<char> bytes;
    bytes.reserve(44 + dataBytes);
    PutTag(bytes, "RIFF");
    // Counts what follows this field: 36 more header bytes plus the data, so 100 samples give 236.
    PutU32(bytes, 36 + dataBytes);
    PutTag(bytes, "WAVE");
    PutTag(bytes, "fmt ");
    PutU32(bytes, 16);
    PutU16(bytes, 1);  // integer PCM
    PutU16(bytes, static_cast<std::uint16_t>(channels));
    PutU32(bytes, static_cast<std::uint32_t>(sampleRate));
    // Bytes per second, then bytes per frame: 44100 Hz stereo gives 176400 and 4.
    PutU32(bytes, static_cast<std::uint32_t>(sampleRate * channels * 2));
    PutU16(bytes, static_cast<std::uint16_t>(channels * 2));
    PutU16(bytes, 16);
    PutTag(bytes, "data");
    PutU32(bytes, dataBytes);
    for (const std::int16_t sample : samples) {
        PutU16(bytes, static_cast<std::uint16_t>(sample));
    }

    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A failed open leaves the stream in a failed state that the write does not clear, so it is
    // reported here too.
    if (!stream) {
        log::Error("SYNTH", "cannot write {}", file.string());
        return false;
    }
    return true;
}

bool WriteWav(const std::filesystem::path& file, std::span<const float> mono, int sampleRate) {
    std::vector<std::int16_t> samples;
    samples.reserve(mono.size());
    for (const float sample : mono) {
        samples.push_back(ToPcm16(sample));
    }
    return WriteWav(file, samples, 1, sampleRate);
}

}  // namespace vs::synth
