/*
 * Routes Current and Install through one shared seam, built on first use.
 */
#include "platform/audio/AudioBackend.h"

#include "platform/audio/RecordingAudioBackend.h"

namespace vs {
namespace {

Seam<AudioBackend>& BackendSeam() {
    // Constructed first because the seam is built from it; statics are destroyed in reverse order.
    static RecordingAudioBackend fallback;
    static Seam<AudioBackend> seam(fallback);
    return seam;
}

}  // namespace

AudioBackend& AudioBackend::Current() {
    return BackendSeam().Get();
}

SeamToken AudioBackend::Install(AudioBackend& backend) {
    return BackendSeam().Install(backend);
}

}  // namespace vs
