// The mixer device, on SDL's dummy audio driver (no sound card needed).

#include <cstdlib>

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "platform/window/MixerDevice.h"

namespace vs {
namespace {

class MixerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_TRUE(m_Device.Open());
        m_Device.LoadClips(Resources::DefaultRoot() / "sounds");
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
    device.SetPaused(true);
    device.StopAll();
}

}  // namespace
}  // namespace vs
