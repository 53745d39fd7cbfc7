#include "platform/audio/AudioBackend.h"

#include "platform/audio/RecordingAudioBackend.h"

namespace vs {
namespace {
AudioBackend* g_Installed = nullptr;
}  // namespace

AudioBackend& AudioBackend::Current() {
    if (g_Installed) return *g_Installed;
    static RecordingAudioBackend fallback;
    return fallback;
}

void AudioBackend::SetCurrent(AudioBackend* backend) { g_Installed = backend; }

}  // namespace vs
