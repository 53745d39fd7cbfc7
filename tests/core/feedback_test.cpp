// The game manager's feedback part on its own, without a scene: which sounds are
// heard, and when an alert sounds and what it says.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game/Feedback.h"
#include "core/seams/Seams.h"
#include "platform/audio/AudioSource.h"
#include "support/TestRun.h"

namespace vs::test {
namespace {

// Runs the feedback part with only a test run's recorders around it. Its own source sits in the
// "UI" group, and each test sets the state and then counts what reached the sound records.
class FeedbackPart : public ::testing::Test, public TestRun {
protected:
    FeedbackPart() {
        own.outputAudioMixerGroup = "UI";
        feedback.m_AudioSource = &own;
    }
    [[nodiscard]] static AudioClipPtr Clip(const char* name) {
        return std::make_shared<AudioClip>(name, std::vector<float>(64, 0.1f), 44100);
    }

    // Read through the callback at each call, so a test can cover or uncover the stage after the
    // part is built.
    bool covered = false;
    AudioSource own;
    Feedback feedback{[this] { return covered; }};
};

TEST_F(FeedbackPart, SoundsFollowTheSettingAndTheCoveredStagesGroupRule) {
    struct Case {
        bool audioOn;
        bool covered;
        const char* group;
        bool hasOwnSource;
        bool heard;
    };
    // With sound on and the stage covered, "World" is silent while "UI" is heard. The fourth row
    // takes away the part's own source, and then even "UI" stays silent.
    const Case cases[] = {
        {true, false, "World", true, true}, {true, true, "World", true, false}, {true, true, "UI", true, true},
        {true, true, "UI", false, false},   {false, false, "UI", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.group) + (c.covered ? " covered" : " open") + (c.audioOn ? "" : " muted"));
        Feedback::TurnOnAudio(c.audioOn);
        covered = c.covered;
        feedback.m_AudioSource = c.hasOwnSource ? &own : nullptr;
        AudioSource source;
        source.outputAudioMixerGroup = c.group;
        // The records pile up over the rows, so each row compares against its own starting count.
        const std::size_t before = sounds.records().size();
        feedback.PlayAudioSource(&source, Clip("ding"));
        EXPECT_EQ(sounds.records().size() - before, c.heard ? 1u : 0u);
    }
}

TEST_F(FeedbackPart, AnAlertSoundsAndSpeaksOnlyToAListener) {
    feedback.m_AudioAlert = Clip("alert");
    feedback.Alert("no_enough_cash");
    EXPECT_TRUE(sounds.records().empty()) << "an alert nobody listens to plays no sound";

    // The angle brackets prove that the shown text came through the texts seam: a raw key would
    // arrive without them.
    struct Texts : ITexts {
        [[nodiscard]] std::string Localize(std::string_view key) const override { return "<" + std::string(key) + ">"; }
    } texts;
    // The token holds the installation, so it has to outlive the second alert.
    SeamToken installed = Seams::Get().texts.Install(texts);
    std::vector<std::string> shown;
    Subscription listening = feedback.OnAlert.Subscribe([&](std::string text) { shown.push_back(text); });
    feedback.Alert("no_enough_cash");
    EXPECT_EQ(shown, std::vector<std::string>{"<no_enough_cash>"});
    ASSERT_EQ(sounds.records().size(), 1u);
    EXPECT_EQ(sounds.records()[0].clip, "alert");
}

}  // namespace
}  // namespace vs::test
