// The rating stars and the share button.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/prefs/Key.h"
#include "core/prefs/PrefsExt.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "rewards/rating/NativeShareButton.h"
#include "rewards/rating/StarsMenuController.h"
#include "rewards/shop_world.h"

namespace vs::test {
namespace {

class Rating : public ShopWorld {
protected:
    StarsMenuController& Stars() { return *menus.starsMenu; }
    /// The player touches star `n` (1 to 5).
    void Touch(int n) { ASSERT_TRUE(Stars().m_Stars[static_cast<std::size_t>(n - 1)]->Press()); }
    // Counts the toggles that are on and compares them with the controller's own total, so each
    // use also checks that the display and the count agree.
    [[nodiscard]] int Lit() {
        int lit = 0;
        for (const auto& star : Stars().m_Stars) lit += star->isOn() ? 1 : 0;
        EXPECT_EQ(lit, Stars().TotalStars()) << "the lit stars are the count";
        return lit;
    }
};

TEST_F(Rating, TouchingAStarLightsUpToItAndTouchingTheTopStarTakesItAway) {
    StartShop();
    Stars().Show();
    EXPECT_EQ(Lit(), 0);
    EXPECT_EQ(Stars().m_Text->text, "");
    // Hides the fixture's Step() inside this test, so no frame can be advanced by that name here.
    struct Step {
        int touch;
        int lit;
    };
    // 5 lit, touch 3: three; touch 3 again: two; 5 lit, touch 5: four.
    for (const Step s : {Step{5, 5}, Step{3, 3}, Step{3, 2}, Step{1, 1}, Step{1, 0}, Step{5, 5}, Step{5, 4}}) {
        // The touches build on each other: 5, 3, 2, 1, 0, 5, 4 stars lit. Touching star n lights
        // n, unless exactly n are lit already, which leaves n - 1. That is the only way back to
        // zero within an open menu.
        Touch(s.touch);
        EXPECT_EQ(Lit(), s.lit) << "after touching star " << s.touch;
    }
    EXPECT_EQ(Stars().m_Text->text, "msg_for_4_stars");
    Stars().Dismiss();
    Stars().Show();
    EXPECT_EQ(Lit(), 0) << "the menu opens with no stars";
}

TEST_F(Rating, FourOrFiveStarsOpenTheStorePageFewerThankThePlayer) {
    struct Case {
        int stars;
        bool opens;
    };
    StartShop();
    int good = 0;
    for (const Case c : {Case{0, false}, Case{2, false}, Case{3, false}, Case{4, true}, Case{5, true}}) {
        alerts.clear();
        // The opener keeps its record across the cases, so each one compares with the count it
        // started from.
        const std::size_t opened = opener.opened().size();
        Stars().Show();
        // Zero stars means submitting without a touch; Touch(0) would index before the first star.
        if (c.stars > 0) Touch(c.stars);
        ASSERT_TRUE(Stars().m_Submit->Press());
        EXPECT_FALSE(Stars().gameObject().activeSelf());
        EXPECT_EQ(analytics.events.back().name, "RATE_US");
        EXPECT_EQ(analytics.events.back().params.at("stars"), std::to_string(c.stars));
        // A running total, expected to read 0, 0, 0, 1, 2 over the five cases: poor ratings
        // neither raise nor reset it.
        good += c.opens ? 1 : 0;
        EXPECT_EQ(PrefsExt::GetInt(Key::GOOD_RATE_COUNT), good) << c.stars;
        if (c.opens) {
            // An ASSERT, because back() on the next line needs at least one entry.
            ASSERT_EQ(opener.opened().size(), opened + 1);
            EXPECT_EQ(opener.opened().back(), "https://example.org/rate");
            EXPECT_TRUE(alerts.empty());
        } else {
            EXPECT_EQ(opener.opened().size(), opened) << c.stars;
            EXPECT_EQ(alerts, std::vector<std::string>{"thanks"});
        }
    }
}

TEST_F(Rating, ThePromptStopsAfterTwoGoodRatingsButNotAfterPoorOnes) {
    GameManager& gm = StartShop();
    // An ASSERT that fails in here leaves only the lambda; the test itself goes on with the next
    // rating.
    auto rate = [&](int stars) {
        gm.ShowRateMenu(1.0f);
        ASSERT_TRUE(Stars().gameObject().activeSelf());
        Touch(stars);
        ASSERT_TRUE(Stars().m_Submit->Press());
    };
    rate(2);
    rate(2);
    rate(2);  // poor ratings never stop the prompt
    EXPECT_TRUE(PrefsExt::GetBool(Key::DID_SIGNIFICANT_EVENT));
    rate(4);
    rate(4);
    EXPECT_EQ(PrefsExt::GetInt(Key::GOOD_RATE_COUNT), 2);
    gm.ShowRateMenu(1.0f);
    // Three poor ratings came first, so five were submitted in all. The prompt stops because of
    // the two good ones, not because of how often it was shown.
    EXPECT_FALSE(Stars().gameObject().activeSelf()) << "two good ratings: no more asking";
}

/// A screen whose picture is written at once (or not at all).
struct InstantScreen final : IScreenGrabber {
    bool Begin(const std::filesystem::path& file) override {
        ++begun;
        // Writes a real file, since the sharing test looks for it on disk. A stream creates no
        // folders, so this works only if the folder exists by now.
        std::ofstream out(file, std::ios::binary);
        out << "png";
        // A failed write is reported through State() alone; Begin() still returns true, as for a
        // picture that was started and went wrong later.
        progress = out.flush() ? Progress::Written : Progress::Failed;
        return true;
    }
    [[nodiscard]] Progress State() const override { return progress; }
    Progress progress = Progress::Idle;
    int begun = 0;
};

class Sharing : public ShopWorld {
protected:
    Sharing() {
        // Clears what an interrupted run may have left. The path can be a folder or, after the
        // test of the unwritable cache, a plain file; remove_all handles both.
        std::filesystem::remove_all(m_Cache);
        m_Installed = Services::Install(screen);
    }
    ~Sharing() override {
        // The cache path outlives the fixture, so it is reset before the folder goes and later
        // tests do not inherit it.
        Resources::SetTemporaryCachePath({});
        std::filesystem::remove_all(m_Cache);
    }
    NativeShareButton& Button() {
        GameObject& object = scene().CreateGameObject("Share");
        auto& button = object.AddComponent<NativeShareButton>();
        // One frame lets the new component start before a test uses it.
        Step();
        return button;
    }
    std::filesystem::path m_Cache = std::filesystem::temp_directory_path() / "voltstack-share-test";
    InstantScreen screen;

private:
    // Declared after the screen and so destroyed before it, while the installed object still
    // exists.
    SeamToken m_Installed;
};

TEST_F(Sharing, ThePictureGoesToTheCacheAndTheOpenerGetsItsFileUrlOnce) {
    // The space is there for the URL: the file keeps it in its path, while the opener must receive
    // it as %20.
    Resources::SetTemporaryCachePath(m_Cache / "with space");
    StartShop();
    NativeShareButton& share = Button();
    EXPECT_EQ(share.m_Subject, "sharing_subject");
    share.Share();
    share.Share();  // a second press while the first is prepared
    EXPECT_TRUE(share.isSharing);
    // The share is spread over frames: it is still running after the calls above and has to be
    // over after these two.
    Step();
    Step();
    EXPECT_FALSE(share.isSharing);
    EXPECT_EQ(screen.begun, 1);
    EXPECT_TRUE(std::filesystem::exists(m_Cache / "with space" / "screenshot.png"));
    ASSERT_EQ(opener.opened().size(), 1u);
    // Only the space is written in escaped form; the rest of the temporary path is expected
    // unchanged, so it must not contain characters that need escaping.
    EXPECT_EQ(opener.opened()[0], "file://" + (m_Cache / "with%20space" / "screenshot.png").string());
}

TEST_F(Sharing, ACacheFolderThatCannotBeWrittenEndsWithAnAlert) {
    // A file where the folder should be: no folder can be made there, whoever runs the test.
    std::ofstream(m_Cache) << "in the way";
    // A path below a plain file, so creating the folder has to fail.
    Resources::SetTemporaryCachePath(m_Cache / "inner");
    StartShop();
    NativeShareButton& share = Button();
    share.Share();
    Step();
    Step();
    EXPECT_FALSE(share.isSharing);
    EXPECT_EQ(alerts, std::vector<std::string>{"share_failed"});
    EXPECT_TRUE(opener.opened().empty());
    share.Share();  // and the button works again
    // The failure must clear isSharing, because a share that still counts as running would swallow
    // this press.
    EXPECT_TRUE(share.isSharing);
}

}  // namespace
}  // namespace vs::test
