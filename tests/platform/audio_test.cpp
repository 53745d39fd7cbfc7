// Audio sources against the recording backend: volumes, mute, mixer groups, clips.

#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/RecordingAudioBackend.h"

namespace vs::test {
namespace {

// A world whose sounds go to a recording backend. The mixer's group settings are static and would
// outlast the test, so the destructor resets them. Members are destroyed in reverse order, so the
// install token goes before the backend it refers to; keep them in this order.
struct AudioWorld : EngineFixture {
    ~AudioWorld() { AudioMixer::Reset(); }
    // Makes a new object for each call, so several sources can play side by side.
    AudioSource& Source(const std::string& group = "") {
        auto& s = scene().CreateGameObject("Speaker").AddComponent<AudioSource>();
        s.outputAudioMixerGroup = group;
        return s;
    }
    RecordingAudioBackend backend;
    SeamToken install = AudioBackend::Install(backend);
    // 4410 samples at 44100 per second.
    AudioClipPtr tone = std::make_shared<AudioClip>("tone", std::vector<float>(4410, 0.1f), 44100);  // 0.1 s
};

TEST(Audio, OneShotsScaleTheSourceVolumeAndPlayTheirLength) {
    AudioWorld world;
    AudioSource& source = world.Source("Effects");
    source.SetVolume(0.5f);
    // 0.5 x 3 = 1.5: the product is passed on as it is, not cut off at 1.
    source.PlayOneShot(world.tone, 3.0f);
    ASSERT_EQ(world.backend.records().size(), 1u);
    const auto& r = world.backend.records()[0];
    EXPECT_EQ(r.clip, "tone");
    EXPECT_FLOAT_EQ(r.volume, 1.5f);
    EXPECT_EQ(r.group, "Effects");
    EXPECT_FALSE(r.loop);
    EXPECT_TRUE(world.backend.IsPlaying(r.voice));
    world.Run(0.2);
    EXPECT_FALSE(world.backend.IsPlaying(r.voice)) << "a one-shot ends with its clip";

    source.clip = world.tone;
    source.loop = true;
    source.Play();
    // One second is ten times the clip's length, so a source that did not loop would have ended
    // long before.
    world.Run(1.0);
    EXPECT_TRUE(source.isPlaying()) << "a loop plays until stopped";
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    source.clip = nullptr;
    // Neither call has a clip, so the count stays at the one-shot and the loop.
    source.Play();
    source.PlayOneShot(nullptr);
    EXPECT_EQ(world.backend.records().size(), 2u) << "nothing to play, nothing played";
}

TEST(Audio, FinishedOneShotsAreForgottenAndLoopsKept) {
    // A long headless run plays thousands of one-shots; only what still sounds is held.
    AudioWorld world;
    AudioSource& source = world.Source();
    source.clip = world.tone;
    source.loop = true;
    source.Play();
    for (int i = 0; i < 100; ++i) {
        source.PlayOneShot(world.tone);
        // Twice the clip's length, so each one-shot has ended before the next begins.
        world.Run(0.2);
    }
    EXPECT_EQ(world.backend.voiceCount(), 2u) << "the loop and the last one-shot, not every one played";
    EXPECT_TRUE(source.isPlaying()) << "a loop is never dropped as finished";
    // This one has ended too but is still held: finished voices are dropped when another starts,
    // which the next line does.
    const VoiceId last = world.backend.records().back().voice;
    source.PlayOneShot(world.tone);
    EXPECT_FALSE(world.backend.IsPlaying(last));
    EXPECT_FLOAT_EQ(world.backend.VolumeOf(last), 0.0f) << "a forgotten voice reads as a finished one";
    // The loop, 100 one-shots and the last one.
    EXPECT_EQ(world.backend.records().size(), 102u) << "the records still list every play";
}

TEST(Audio, MutedSourcesAndGroupsPlaySilently) {
    // A muted source or group still plays (so a tune can be unmuted in place),
    // but what reaches the backend is marked not audible at volume 0.
    AudioWorld world;
    AudioSource& music = world.Source("Music");
    music.clip = world.tone;
    music.loop = true;
    music.music = true;
    AudioSource& shaft = world.Source("Shafts");
    AudioMixer::SetGroupMute("Shafts", true);
    // Set before playing, so the record starts at 1 x 0.5.
    AudioMixer::SetGroupVolume("Music", 0.5f);

    music.Play();
    shaft.PlayOneShot(world.tone);
    // A copy of the list, whose voices are asked about further down.
    const auto records = world.backend.records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_TRUE(records[0].music);
    EXPECT_FLOAT_EQ(records[0].volume, 0.5f);
    EXPECT_FALSE(records[1].audible);
    EXPECT_FLOAT_EQ(records[1].volume, 0.0f);
    EXPECT_EQ(world.backend.AudibleRecords().size(), 1u);

    // Muting a playing source sets its voice to 0 without stopping it.
    music.SetMute(true);
    EXPECT_TRUE(music.isPlaying());
    EXPECT_FLOAT_EQ(world.backend.VolumeOf(records[0].voice), 0.0f);
    music.SetMute(false);
    AudioMixer::SetGroupVolume("Music", 0.25f);
    EXPECT_FLOAT_EQ(world.backend.VolumeOf(records[0].voice), 0.25f) << "playing voices follow the mixer";

    Destroy(music.gameObject());
    // The object goes with the step, not at the call.
    world.Step();
    EXPECT_FALSE(world.backend.IsPlaying(records[0].voice)) << "a destroyed source falls silent";
}

TEST(Audio, ClipLibraryLoadsDefinitionsOnceAndMissingOnesAreSilent) {
    // Emptied first, so that the load below starts from the definition and not from a clip an
    // earlier test left.
    AudioClipLibrary::Clear();
    const AudioClipPtr click = AudioClipLibrary::Load("click");
    ASSERT_TRUE(click);
    EXPECT_EQ(click->name(), "click");
    EXPECT_GT(click->length(), 0.0f);
    // The same pointer, not just an equal clip: the second load comes from what the first one
    // kept.
    EXPECT_EQ(AudioClipLibrary::Load("click"), click);
    // The stated length has to agree with samples divided by rate, within 10 ms.
    EXPECT_NEAR(static_cast<float>(click->samples().size()) / static_cast<float>(click->sampleRate()),
                click->length(), 0.01f);
    EXPECT_EQ(AudioClipLibrary::Load("no_such_sound"), nullptr);
    // A name leading out of the clip folder gives null just as an unknown one does.
    EXPECT_EQ(AudioClipLibrary::Load("../Config/skills"), nullptr);
    const AudioClipPtr tune = AudioClipLibrary::Load("music_country");
    ASSERT_TRUE(tune);
    // No code here sets the flag, so it comes with the loaded clip.
    EXPECT_TRUE(tune->loop());
}

}  // namespace
}  // namespace vs::test
