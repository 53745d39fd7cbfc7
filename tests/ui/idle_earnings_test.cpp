// Idle earnings as the player meets them: the main scene as the game assembles
// it, a stage that works by itself (a skills double installed over the scene's
// skills manager), a stored idle rate and quit time, and the collect menu that
// offers what was earned on return.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "core/game/GameManager.h"
#include "core/income/CashBoard.h"
#include "core/prefs/Key.h"
#include "core/prefs/PrefsExt.h"
#include "core/seams/Seams.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine_fixture.h"
#include "platform/input/InputSystem.h"
#include "platform/log/Log.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scenes/GameScenes.h"
#include "scenes/MainScene.h"
#include "support/StartedGame.h"
#include "support/TestAssets.h"
#include "support/TestRun.h"
#include "ui/effects/CollectButton.h"
#include "ui/menu/CollectMenuController.h"
#include "ui/menu/IncreaseMenu.h"
#include "ui/menu/MenuStack.h"

namespace vs::test {
namespace {

/// A land that works by itself (or not).
struct SkillsDouble final : ISkills {
    [[nodiscard]] bool AutoworkMode() const override { return autowork; }
    bool autowork = true;
};

/// Rewarded videos that are watched to the end at once, when there are any.
struct VideoAds final : IAds {
    [[nodiscard]] bool HasRewardedVideo() const override { return hasVideo; }
    bool ShowRewardedVideo(const std::function<void()>& onFinished) override {
        if (!hasVideo) return false;
        ++played;
        onFinished();
        return true;
    }
    bool hasVideo = false;
    int played = 0;
};

/// The English time format; every other key stands for itself.
struct EnglishTimeFormat final : ITexts {
    [[nodiscard]] std::string Localize(std::string_view key) const override {
        return key == "time_formator" ? "{0}d {1}h {2}m {3}s" : std::string(key);
    }
};

/// Runs `onAwake` when it wakes: after the scene's own objects have woken (and
/// installed their seams), before any of them starts.
class AfterSceneWakes final : public Behaviour {
public:
    void Awake() override {
        if (onAwake) onAwake();
    }
    std::function<void()> onAwake;
};

/// What the stage holds when the scene starts.
struct Stored {
    double rate = 10.0;
    std::int64_t away = 7200;  // seconds since the quit time; 0: no quit time stored
    float idleFactor = 0.0f;   // a stored idle factor (0: none)
    float cashFactor = 0.0f;   // a stored cash factor (0: none)
    double savedCash = 0.0;
    bool guided = false;
    bool autowork = true;
};

class IdleEarnings : public ::testing::Test, public TestRun, public EngineFixture {
protected:
    static constexpr std::int64_t kOfferDelay = 1;

    IdleEarnings() : physics(engine, {0.0f, 0.0f}), input(engine) {
        Resources::SetRoot(PackagedAssets());
        Random::InitState(5);
        engine.RegisterScene(kMainSceneName, [this](Scene& s) {
            BuildMainScene(s, vs::SceneOptions{true, true});
            // The doubles go over the scene's own skills manager and interstitial stand-in.
            s.CreateGameObject("Doubles").AddComponent<AfterSceneWakes>().onAwake = [this] {
                skillsInstall = Seams::Get().skills.Install(skills);
                adsInstall = Seams::Get().ads.Install(ads);
            };
        });
        engine.RegisterScene(kLoadingSceneName, [](Scene& s) { s.CreateGameObject("LoadingRoot"); });
        textsInstall = Seams::Get().texts.Install(texts);
    }

    static std::string FactorList(float factor) {
        return R"({"datas":[{"factor":)" + std::to_string(factor) + R"(,"remainTime":100000,"temp":false}]})";
    }

    void Store(const Stored& s) {
        const PrefsWrapper stage = test::StoreStartedGame(1, !s.guided);
        stage.SetDouble(Key::IDLECASH, s.rate);
        if (s.away != 0) {
            // The offer counts up to the moment it shows, a second after the start.
            const DateTime quit = Clock::LocalNow().AddSeconds(kOfferDelay - s.away);
            PrefsExt::SetDate(Key::QUITTIME, quit);
            PrefsExt::SetDate(stage.KeyFor(Key::QUITTIME), quit);
        }
        if (s.savedCash != 0.0) stage.SetDouble(Key::SAVED_IDLECASH, s.savedCash);
        if (s.idleFactor > 0) PlayerPrefs::SetString("idlecash_board", FactorList(s.idleFactor));
        if (s.cashFactor > 0) PlayerPrefs::SetString("cash_board", FactorList(s.cashFactor));
        PrefsExt::SetDouble(Key::CASH, 0.0);
        skills.autowork = s.autowork;
    }

    /// Loads the main scene with the doubles over the scene's own skills and ads, and
    /// waits out the second before the offer.
    GameManager& Start() {
        engine.LoadScene(kMainSceneName);
        Step();
        Step();
        EngineFixture::Run(1.2);
        return *GameManager::Instance;
    }

    /// Ends the running main scene (its last backup writes the store) and empties the store.
    void StartOver() {
        engine.LoadScene(kLoadingSceneName);
        Step();
        PlayerPrefs::DeleteAll();
    }

    CollectMenuController& Menu() { return *MenuStack::Installed()->m_CollectMenu; }
    std::string StageString(std::string_view key) {
        return PlayerPrefs::GetString(PrefsExt::For("Country1").KeyFor(key));
    }
    bool HasStageKey(std::string_view key) { return PlayerPrefs::HasKey(PrefsExt::For("Country1").KeyFor(key)); }

    PhysicsSystem physics;
    InputSystem input;
    EnglishTimeFormat texts;
    SkillsDouble skills;
    VideoAds ads;
    SeamToken textsInstall;
    SeamToken skillsInstall;
    SeamToken adsInstall;
};

TEST_F(IdleEarnings, TheOfferIsTheTimeAwayAtTheRateAndCollectingPaysItThroughTheWallet) {
    struct Case {
        const char* name;
        Stored stored;
        bool doubled;
        double offer;
        const char* timeText;
        double paid;
    };
    const Case cases[] = {
        {"rate 10 for 2 h", {}, false, 72000, "0d 2h 0m 0s", 72000},
        {"the idle factor at the return counts", {.idleFactor = 2}, false, 144000, "0d 2h 0m 0s", 144000},
        {"the cash income factor applies to the payment", {.cashFactor = 2}, false, 72000, "0d 2h 0m 0s", 144000},
        {"x2 after a video doubles what is paid", {.cashFactor = 2}, true, 72000, "0d 2h 0m 0s", 288000},
        {"what was carried is added", {.savedCash = 450}, false, 72450, "0d 2h 0m 0s", 72450},
        {"days, hours, minutes and seconds are components", {.away = 93784}, false, 937840, "1d 2h 3m 4s", 937840},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartOver();
        Store(c.stored);
        ads.hasVideo = c.doubled;
        GameManager& gm = Start();
        ASSERT_TRUE(Menu().isShowing());
        EXPECT_DOUBLE_EQ(Menu().CashToCollect(), c.offer);
        EXPECT_EQ(Menu().m_Date->text, c.timeText);
        EXPECT_EQ(Menu().m_CollectX2->interactable(), c.doubled) << "x2 needs a rewarded video";
        const double before = gm.TotalCash();
        ASSERT_TRUE(Menu().Collect(c.doubled));
        EXPECT_FALSE(Menu().isShowing());
        EXPECT_DOUBLE_EQ(gm.TotalCash(), before) << "the cash arrives with the coins";
        EngineFixture::Run(1.9);  // the collect routine: 1 s of flight, four pulses of 0.2 s
        EXPECT_DOUBLE_EQ(gm.TotalCash() - before, c.paid);
        EXPECT_NEAR(static_cast<double>(PrefsExt::For("Country1").GetDate(Key::QUITTIME)->seconds),
                    static_cast<double>(GameManager::Now().seconds - 1), 1.0)
            << "the count restarted when the coins arrived";
        EXPECT_FALSE(HasStageKey(Key::SAVED_IDLECASH));
        EXPECT_FALSE(Menu().Collect(false)) << "a closed menu pays nothing";
    }
}

TEST_F(IdleEarnings, TheDoubleButtonIsDisabledWithoutVideos) {
    Store({});
    Start();
    ASSERT_TRUE(Menu().isShowing());
    EXPECT_FALSE(Menu().Collect(true));
    EXPECT_FALSE(Menu().m_CollectX2->m_Button->Press());
    EXPECT_TRUE(Menu().isShowing());
    EXPECT_EQ(ads.played, 0);
}

TEST_F(IdleEarnings, AShortAbsenceIsCarriedOverAndOfferedNextTime) {
    Store({.away = 45});
    GameManager& gm = Start();
    EXPECT_FALSE(Menu().isShowing());
    EXPECT_DOUBLE_EQ(PrefsExt::For("Country1").GetDouble(Key::SAVED_IDLECASH), 450.0);
    EXPECT_EQ(PrefsExt::For("Country1").GetInt(Key::SAVED_TIMESPAN), 0);
    // The carried 45 s are not counted a second time, even by a run that ends
    // without a backup: the count restarted with the carry.
    double idle = 0;
    EXPECT_LT(gm.GetIdleCashForStage("Country1", idle), 5.0);
    EXPECT_LT(idle, 450.0 + 50.0);

    // Away for two hours: the next offer holds the carried 450.
    gm.OnApplicationPause(true);
    clock.Sleep(7200);
    gm.OnApplicationPause(false);
    EngineFixture::Run(1.2);
    ASSERT_TRUE(Menu().isShowing());
    EXPECT_NEAR(Menu().IdleTime(), 7201.0, 1.0);
    EXPECT_DOUBLE_EQ(Menu().CashToCollect(), 450.0 + 10.0 * Menu().IdleTime());
}

TEST_F(IdleEarnings, NothingIsOfferedWithoutARunningStageButRemindersAreCancelled) {
    struct Case {
        const char* name;
        Stored stored;
    };
    const Case cases[] = {
        {"guided mode", {.guided = true}},
        {"rate 0", {.rate = 0}},
        {"no automatic work", {.autowork = false}},
        {"a quit time in the future (a clock set back)", {.away = -7200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartOver();
        Store(c.stored);
        const int cancels = notifications.cancels;
        Start();
        EXPECT_FALSE(Menu().isShowing());
        EXPECT_GT(notifications.cancels, cancels);
        EXPECT_GE(PrefsExt::For("Country1").GetDouble(Key::SAVED_IDLECASH), 0.0) << "no debt is carried";
    }
}

TEST_F(IdleEarnings, ARateWithoutAQuitTimeCountsNoTimeAndRestartsTheCount) {
    Store({.away = 0});
    log::Capture capture;
    Start();
    EXPECT_FALSE(Menu().isShowing());
    EXPECT_TRUE(HasStageKey(Key::QUITTIME)) << "the count starts now";
    int lines = 0;
    for (const auto& line : capture.Lines()) lines += line.message.find("no quit time") != std::string::npos ? 1 : 0;
    EXPECT_EQ(lines, 1);
}

TEST_F(IdleEarnings, AnOfferLeftOpenIsCarriedOverAndOfferedAgainWithTheNewAbsence) {
    Store({});
    GameManager& gm = Start();
    ASSERT_TRUE(Menu().isShowing());
    gm.OnApplicationPause(true);
    clock.Sleep(600);
    gm.OnApplicationPause(false);
    Step();
    ASSERT_TRUE(Menu().isShowing());
    // The old offer plus the new absence, counted from the pause; the time played
    // between the offer and the pause counts for nothing.
    EXPECT_NEAR(Menu().IdleTime(), 7200.0 + 600.0, 1.0);
    EXPECT_DOUBLE_EQ(Menu().CashToCollect(), 10.0 * Menu().IdleTime());
    EXPECT_EQ(Menu().m_Date->text, CollectMenuController::TimeText(Menu().IdleTime()));
}

TEST_F(IdleEarnings, AnOfferClosedWithoutCollectingIsCarriedOver) {
    Store({});
    Start();
    ASSERT_TRUE(Menu().isShowing());
    MenuController::OnBack();
    EXPECT_FALSE(Menu().isShowing());
    EXPECT_DOUBLE_EQ(PrefsExt::For("Country1").GetDouble(Key::SAVED_IDLECASH), 72000.0);
    EXPECT_EQ(PrefsExt::For("Country1").GetInt(Key::SAVED_TIMESPAN), 7200);
}

}  // namespace
}  // namespace vs::test

namespace vs::test {
namespace {

/// The increase menu on the same main scene, opened by tapping an income board.
class IncreaseMenus : public IdleEarnings {
protected:
    IncreaseMenu& Increase() { return *MenuStack::Installed()->m_IncreaseMenu; }
    static bool TapBoard(GameManager& gm) { return gm.m_CashBoard->GetComponent<Button>()->Press(); }
};

TEST_F(IncreaseMenus, ListsBothBoardsAndRefillsWhenAFactorRunsOut) {
    Store({.rate = 0});
    GameManager& gm = Start();
    ASSERT_TRUE(TapBoard(gm));
    EXPECT_FALSE(Increase().isShowing()) << "nothing to list: the menu stays closed";

    gm.SetCashIncFactor(2.0f, 3);
    gm.SetCashIncFactorForever(3.0f);
    gm.SetIdleCashIncFactor(2.0f, 600);
    ASSERT_TRUE(TapBoard(gm));
    ASSERT_TRUE(Increase().isShowing());
    ASSERT_EQ(Increase().Items().size(), 3u);
    EXPECT_EQ(Increase().Items()[0]->m_TextID->text, "1.");
    EXPECT_EQ(Increase().Items()[0]->m_TextFactor->text, "income ×2");
    EXPECT_EQ(Increase().Items()[1]->m_TextID->text, "2.");
    EXPECT_EQ(Increase().Items()[1]->m_TextTimer->text, "forever");
    EXPECT_EQ(Increase().Items()[2]->m_TextID->text, "1.") << "each list is numbered from 1";
    EXPECT_EQ(gm.m_CashBoard->GetIncreaseFactor(), "×5");

    EngineFixture::Run(4.0);  // the ×2 for 3 s runs out
    ASSERT_TRUE(Increase().isShowing());
    ASSERT_EQ(Increase().Items().size(), 2u);
    EXPECT_EQ(Increase().Items()[0]->m_TextFactor->text, "income ×3");
    EXPECT_EQ(gm.m_CashBoard->GetIncreaseFactor(), "×3");
    EXPECT_EQ(Increase().Items()[1]->m_TextTimer->text,
              gm.m_IdleCashBoard->GetAllIncreasements()->Item(0).countDownTimer)
        << "the countdowns follow the board";
}

}  // namespace
}  // namespace vs::test
