/*
 * Keeps volume and mute per group name in one process-wide map and treats a name without an entry
 * as full volume and unmuted. Each change is written to the map first and then pushed through
 * AudioSource, whose refresh reads the gains back from here, so the write has to come before the
 * refresh.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <map>

#include "platform/audio/AudioSource.h"

namespace vs {
namespace {

struct GroupState {
    float volume = 1.0f;
    bool muted = false;
};

// The transparent std::less<> lets Find look up a string_view without building a std::string.
std::map<std::string, GroupState, std::less<>>& Groups() {
    static std::map<std::string, GroupState, std::less<>> groups;
    return groups;
}

const GroupState* Find(std::string_view group) {
    auto& groups = Groups();
    auto it = groups.find(group);
    return it == groups.end() ? nullptr : &it->second;
}

}  // namespace

float AudioMixer::GroupVolume(std::string_view group) {
    const GroupState* state = Find(group);
    return state ? state->volume : 1.0f;
}

bool AudioMixer::IsGroupMuted(std::string_view group) {
    const GroupState* state = Find(group);
    return state && state->muted;
}

// Muting leaves the stored volume alone: a group at 0.4 gives 0 while muted and 0.4 again once
// unmuted.
float AudioMixer::GroupGain(std::string_view group) {
    const GroupState* state = Find(group);
    if (!state) return 1.0f;
    return state->muted ? 0.0f : state->volume;
}

void AudioMixer::SetGroupVolume(const std::string& group, float volume) {
    if (group.empty()) return;
    Groups()[group].volume = std::clamp(volume, 0.0f, 1.0f);
    AudioSource::RefreshAllVolumes();
}

void AudioMixer::SetGroupMute(const std::string& group, bool muted) {
    if (group.empty()) return;
    Groups()[group].muted = muted;
    AudioSource::RefreshAllVolumes();
}

void AudioMixer::Reset() {
    Groups().clear();
    AudioSource::RefreshAllVolumes();
}

}  // namespace vs
