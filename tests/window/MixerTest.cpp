// The mixer device, on SDL's dummy audio driver (no sound card needed).

#include <cstdlib>

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/audio/AudioClip.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "platform/window/MixerAudioBackend.h"
#include "platform/window/MixerDevice.h"

namespace vs {
namespace {

// Plays sounds at two levels: MixerDevice, which answers with channel numbers, and
// MixerAudioBackend, which sits on the same device and answers with voice ids. The fixture opens
// the device and loads the clips before a test asks for them by name. Channel 0 carries the music
// and effects get channels above it. A refused effect gives -1 from the device, a refused request
// gives 0 from the backend.
class MixerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        // SDL reads the driver variable when audio starts, so it is set before Open. If opening
        // fails, the fatal assertion keeps the test body from running.
        ASSERT_TRUE(m_Device.Open());
        m_Device.LoadClips(Resources::DefaultRoot() / "sounds");
        // The tests look up clips straight away, so loading has to be complete first.
        m_Device.WaitForClips();
    }
    MixerDevice m_Device;
};

TEST_F(MixerTest, EffectsPlayOnTheirOwnChannelsAndMusicOnChannelZero) {
    ASSERT_TRUE(m_Device.HasClip("click"));
    ASSERT_TRUE(m_Device.HasClip("music_country"));
    m_Device.PlayMusic("music_country", 0.5f);
    EXPECT_TRUE(m_Device.IsPlaying(0));
    EXPECT_EQ(m_Device.musicClip(), "music_country");
    const int a = m_Device.Play("click", 1.0f);
    const int b = m_Device.Play("coin", 0.3f);
    EXPECT_GT(a, 0) << "effects never take the music channel";
    EXPECT_GT(b, 0);
    EXPECT_NE(a, b);
    // A looped effect does not end by itself, so finding it silent after Stop can only be the work
    // of Stop.
    const int loop = m_Device.Play("ding", 1.0f, true);
    ASSERT_GT(loop, 0);
    m_Device.Stop(loop);
    EXPECT_FALSE(m_Device.IsPlaying(loop));
    m_Device.Stop(0);  // Stop is for effects; the tune goes on
    EXPECT_TRUE(m_Device.IsPlaying(0));
    m_Device.StopMusic();
    EXPECT_FALSE(m_Device.IsPlaying(0));
}

TEST_F(MixerTest, UnknownClipIsALoggedNoOp) {
    log::Capture capture;
    EXPECT_EQ(m_Device.Play("no_such_clip", 1.0f), -1);
    EXPECT_TRUE(capture.Contains("no_such_clip"));
}

TEST_F(MixerTest, ManyEffectsAtOnceAreDroppedNotQueued) {
    int played = 0;
    // Each comparison adds 1 for an effect that got a channel. Five more are asked for than there
    // are channels, and the count is exact as long as no clip ends while the loop runs.
    for (int i = 0; i < MixerDevice::kEffectChannels + 5; ++i) played += m_Device.Play("graceful", 1.0f) > 0;
    EXPECT_EQ(played, MixerDevice::kEffectChannels);
    m_Device.StopAll();
}

TEST(MixerClosed, EverythingIsSilentWithoutADevice) {
    MixerDevice device;  // never opened
    EXPECT_EQ(device.Play("click", 1.0f), -1);
    device.PlayMusic("music_country", 1.0f);
    device.Pump();
    EXPECT_FALSE(device.IsPlaying(0));
    // These two calls have no result to check; they just have to return without an open device.
    device.SetPaused(true);
    device.StopAll();
}

}  // namespace
}  // namespace vs

namespace vs {
namespace {

class MixerBackendTest : public MixerTest {
protected:
    static AudioClipPtr Clip(const char* name) {
        // The definition is used without a check, so `name` must be a JSON file in the sounds
        // folder.
        auto def = synth::LoadSoundDefinition(Resources::DefaultRoot() / "sounds" / (std::string(name) + ".json"));
        return std::make_shared<AudioClip>(name, *def);
    }
    // The device is a member of the base class, so it is built before the backend that refers to
    // it and destroyed after it. It is opened later, in SetUp.
    MixerAudioBackend m_Backend{m_Device};
};

TEST_F(MixerBackendTest, VoicesLiveUntilStoppedOrReplaced) {
    const VoiceId click = m_Backend.Play({Clip("ding"), 0.8f, "sfx", true});
    ASSERT_NE(click, 0u);
    EXPECT_TRUE(m_Backend.IsPlaying(click));
    m_Backend.SetVolume(click, 0.0f, false);  // muted but still going
    EXPECT_TRUE(m_Backend.IsPlaying(click));
    m_Backend.Stop(click);
    EXPECT_FALSE(m_Backend.IsPlaying(click));
    m_Backend.Stop(click);  // twice is harmless

    const VoiceId first = m_Backend.Play({Clip("music_country"), 0.5f, "music", true, true});
    ASSERT_NE(first, 0u);
    EXPECT_TRUE(m_Device.IsPlaying(0));
    // The second tune takes over channel 0. That channel is still busy, yet the first id must read
    // as stopped: a voice is more than its channel number.
    const VoiceId second = m_Backend.Play({Clip("music_country"), 0.5f, "music", true, true});
    EXPECT_FALSE(m_Backend.IsPlaying(first)) << "the music channel now plays another voice";
    EXPECT_TRUE(m_Backend.IsPlaying(second));
    EXPECT_FALSE(m_Backend.IsPlaying(12345));
}

TEST_F(MixerBackendTest, ClipsOutsideTheSoundFolderPlayFromTheirSamples) {
    // One second of sound: 22050 samples at 22050 per second. No file has this name, so the device
    // can know the clip only once the backend has passed it on.
    auto beep = std::make_shared<AudioClip>("test_beep", std::vector<float>(22050, 0.25f), 22050);
    const VoiceId voice = m_Backend.Play({beep, 1.0f, "", false});
    EXPECT_NE(voice, 0u);
    EXPECT_TRUE(m_Device.HasClip("test_beep"));
    // A request without a clip gives 0, the id that means no voice.
    EXPECT_EQ(m_Backend.Play(PlayRequest{}), 0u);
}

}  // namespace
}  // namespace vs
