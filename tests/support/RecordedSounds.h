#pragma once
// What a test's game played: a recording sound backend installed for the
// fixture's lifetime, with a count of the audible plays of a clip.

#include <cstddef>
#include <string_view>

#include "platform/audio/RecordingAudioBackend.h"

namespace vs::test {

class RecordedSounds {
public:
    RecordedSounds() = default;
    RecordedSounds(const RecordedSounds&) = delete;
    RecordedSounds& operator=(const RecordedSounds&) = delete;

    /// How often `clip` was played so that it could be heard since the last Clear().
    [[nodiscard]] std::size_t Heard(std::string_view clip) const {
        std::size_t count = 0;
        for (const auto& record : backend.AudibleRecords()) {
            if (record.clip == clip) ++count;
        }
        return count;
    }
    void Clear() { backend.Clear(); }

    RecordingAudioBackend backend;

private:
    SeamToken m_Install = AudioBackend::Install(backend);
};

}  // namespace vs::test
