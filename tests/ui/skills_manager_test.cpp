// The skills manager in the main scene as the game assembles it: a stored
// catalogue with learned skills, the units that switch to automatic work, the
// rates production reads, the one-second tick by engine time, the save with
// every backup and the catch-up on resume.

#include <gtest/gtest.h>

#include <string>

#include "core/game/GameManager.h"
#include "core/prefs/Key.h"
#include "core/prefs/PrefsExt.h"
#include "core/seams/Seams.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine_fixture.h"
#include "platform/input/InputSystem.h"
#include "platform/json/JsonRecord.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/resources/Resources.h"
#include "production/ElevatorCarController.h"
#include "production/ShaftController.h"
#include "production/WareHouseController.h"
#include "scenes/GameScenes.h"
#include "scenes/MainScene.h"
#include "skills/SkillsManager.h"
#include "skills/model/Skills.h"
#include "support/StartedGame.h"
#include "support/TestAssets.h"
#include "support/TestRun.h"

namespace vs::test {
namespace {

/// What the first stage of the country holds when the scene starts.
struct Stored {
    // A level of 0 means the skill is not learned. The defaults therefore describe a stage with
    // nothing learned, and a test names only the fields it needs.
    int autoworkLevel = 0;
    int incomeUpLevel = 0;
    int speedupLevel = 0;
    int costDownLevel = 0;
    int watchAdsLevel = 0;
    std::int64_t speedupFrozen = 0;  // cool-down left in the stage's slot
    // Store passes the negation on, so the default false stores a stage whose tutorial is already
    // done.
    bool guided = false;
};

// A test fills the store first and starts the scene second, because the scene reads the catalogue
// while it loads. The physics and input systems are members built on the engine, which the base
// class has constructed by then.
class SkillsInTheMainScene : public ::testing::Test, public TestRun, public EngineFixture {
protected:
    SkillsInTheMainScene() : physics(engine, {0.0f, 0.0f}), input(engine) {
        Resources::SetRoot(PackagedAssets());
        engine.RegisterScene(kMainSceneName, [](Scene& s) { BuildMainScene(s, vs::SceneOptions{true, true}); });
        engine.RegisterScene(kLoadingSceneName, [](Scene& s) { s.CreateGameObject("LoadingRoot"); });
    }

    void Store(const Stored& s) {
        // The started game has to be stored before the catalogue is loaded, edited and written
        // back. A failed ASSERT below leaves only this helper, so the test itself would go on.
        const PrefsWrapper stage = test::StoreStartedGame(1, !s.guided);
        std::optional<Skills> skills = Skills::Load();
        ASSERT_TRUE(skills);
        skills->skills[SkillsManager::AUTOWORK].level = s.autoworkLevel;
        skills->skills[SkillsManager::INCOMEUP].level = s.incomeUpLevel;
        skills->skills[SkillsManager::COSTDOWN].level = s.costDownLevel;
        skills->skills[SkillsManager::WATCHADS].level = s.watchAdsLevel;
        Skill& speedup = skills->skills[SkillsManager::SPEEDUP];
        speedup.level = s.speedupLevel;
        // The timers must exist before slot 0 is written.
        speedup.EnsureTimers();
        speedup.remain_frozens[0] = s.speedupFrozen;
        Skills::Save(*skills);
    }

    /// Loads the main scene from the store, with the random numbers of every run alike.
    SkillsManager& Start() {
        Random::InitState(5);
        engine.LoadScene(kMainSceneName);
        Step();
        Step();
        // The reference belongs to the scene just started. The loops below call Start again after
        // each StartOver and take a new one, instead of carrying it over a scene change.
        return *SkillsManager::Installed();
    }

    /// Ends the running main scene (its last backup writes the store) and empties the store.
    void StartOver() {
        engine.LoadScene(kLoadingSceneName);
        Step();
        // Deleting comes last: done earlier, the final backup of the ending scene would put the
        // old stage back into the emptied store and the next case would start from it.
        PlayerPrefs::DeleteAll();
    }

    /// Every unit of the stage works by itself.
    static bool EveryUnitAutomatic() {
        // Each Instance is tested before it is used, so a stage without a car or a warehouse
        // counts as not automatic instead of crashing.
        bool all = ElevatorCarController::Instance && ElevatorCarController::Instance->Automatic() &&
                   WareHouseController::Instance && WareHouseController::Instance->Automatic();
        for (const auto& shaft : GameManager::Instance->Shafts()) {
            // The cast gives null for a component that is not a ShaftController, and that also
            // makes the answer false. With no shafts at all, the car and the warehouse alone
            // decide.
            auto* controller = dynamic_cast<ShaftController*>(shaft.component());
            all = all && controller && controller->Automatic();
        }
        return all;
    }

    PhysicsSystem physics;
    InputSystem input;
};

TEST_F(SkillsInTheMainScene, ALearnedManagerMakesEveryUnitWorkOnceTheTutorialIsDone) {
    struct Case {
        const char* name;
        Stored stored;
        // One expectation serves the mode, the units and the cash, since they have to agree in
        // each case.
        bool works;
    };
    const Case cases[] = {
        {"no manager learned", {}, false},
        {"the manager learned", {.autoworkLevel = 1}, true},
        {"learned, but the stage is still guided", {.autoworkLevel = 1, .guided = true}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartOver();
        Store(c.stored);
        SkillsManager& skills = Start();
        // One and a half seconds cover at least one of the one-second ticks, whatever the phase in
        // which the scene started.
        EngineFixture::Run(1.5);
        EXPECT_EQ(skills.AutoworkMode(), c.works);
        EXPECT_EQ(Seams::Get().skills->AutoworkMode(), c.works) << "the manager is the skills seam";
        EXPECT_EQ(EveryUnitAutomatic(), c.works);
        const double before = GameManager::Instance->TotalCash();
        EngineFixture::Run(60.0, 30.0);
        // Where no automatic work is expected, the comparison must be false, so the cash may not
        // grow at all during the run.
        EXPECT_EQ(GameManager::Instance->TotalCash() > before, c.works) << "cash without a single tap";
    }
}

TEST_F(SkillsInTheMainScene, TheGuideFinishingStartsAutomaticWorkOnTheNextTick) {
    Store({.autoworkLevel = 1, .guided = true});
    SkillsManager& skills = Start();
    EngineFixture::Run(2.0);
    // Without this check the mode could already have been on, and the final expectations would say
    // nothing about the end of the guide.
    ASSERT_FALSE(skills.AutoworkMode());
    GameManager::Instance->FinishGuidingMode();
    // Slightly more than a second, so that one tick is sure to fall after the guide has finished.
    EngineFixture::Run(1.1);
    EXPECT_TRUE(skills.AutoworkMode());
    EXPECT_TRUE(EveryUnitAutomatic());
}

TEST_F(SkillsInTheMainScene, ARunningIncomeUpSkillMultipliesWhatTheWarehousePays) {
    // Index 0 holds the pass without the running skill and index 1 the pass with it. Both learn
    // the manager too, so cash comes in without taps.
    double earned[2] = {};
    float rate = 1.0f;
    for (const bool running : {false, true}) {
        StartOver();
        Store({.autoworkLevel = 1, .incomeUpLevel = 2});
        SkillsManager& skills = Start();
        EXPECT_FLOAT_EQ(skills.IncomeUpRate(), 1.0f) << "learned but not started";
        if (running) {
            ASSERT_TRUE(skills.Run(SkillsManager::INCOMEUP));
            // Kept outside the loop because the comparison needs it after both passes, and read
            // while the skill runs, since the rate is 1 otherwise.
            rate = skills.IncomeUpRate();
        }
        const double before = GameManager::Instance->TotalCash();
        EngineFixture::Run(90.0, 30.0);
        earned[running ? 1 : 0] = GameManager::Instance->TotalCash() - before;
    }
    // These two guards keep the ratio meaningful: the first rules out a division by zero, the
    // second a skill that changes nothing and would pass with a ratio of 1.
    ASSERT_GT(earned[0], 0.0);
    ASSERT_GT(rate, 1.0f);
    // Start seeds the random numbers alike, so the passes differ only by the skill. The ratio can
    // match the rate this closely only if the skill runs for the whole measured stretch.
    EXPECT_NEAR(earned[1] / earned[0], rate, 1e-6);
}

TEST_F(SkillsInTheMainScene, ARunningSpeedUpSkillMakesTheCarTravelFaster) {
    double climbed[2] = {};
    float rate = 1.0f;
    for (const bool running : {false, true}) {
        StartOver();
        Store({.autoworkLevel = 1, .speedupLevel = 1});
        SkillsManager& skills = Start();
        if (running) {
            ASSERT_TRUE(skills.Run(SkillsManager::SPEEDUP));
            rate = skills.SpeedupPromoteRate();
        }
        // Automatic work sends the car up from the house; measure a stretch of its climb.
        ElevatorCarController* car = ElevatorCarController::Instance.Get();
        // The limit of 600 frames makes a car that never leaves fail at the assertion below
        // instead of hanging the test.
        for (int frame = 0; frame < 600 && car->CurState() != ElevatorCarController::State::MOVING_UP; ++frame) Step();
        ASSERT_EQ(car->CurState(), ElevatorCarController::State::MOVING_UP);
        EngineFixture::Run(0.1);
        // Both passes measure from the same moment after departure and for the same 0.2 seconds,
        // so the ratio of the distances is the ratio of the speeds.
        const float from = car->transform().position().y;
        EngineFixture::Run(0.2);
        climbed[running ? 1 : 0] = std::abs(car->transform().position().y - from);
    }
    ASSERT_GT(climbed[0], 0.0);
    ASSERT_GT(rate, 1.0f);
    EXPECT_NEAR(climbed[1] / climbed[0], rate, 0.05) << "the car covers rate times the distance in the same time";
}

TEST_F(SkillsInTheMainScene, ARunningWatchAdsSkillRaisesTheWatchAdsBoostOnly) {
    Store({.watchAdsLevel = 2});
    SkillsManager& skills = Start();
    GameManager& gm = *GameManager::Instance;
    // The factor before anything runs is the reference for showing that the skill alone does not
    // change it.
    const float plain = gm.m_CashIncFactor();
    ASSERT_TRUE(skills.Run(SkillsManager::WATCHADS));
    const float rate = skills.WatchAdsPromoteRate();
    ASSERT_GT(rate, 1.0f);
    EXPECT_FLOAT_EQ(gm.m_CashIncFactor(), plain) << "without a watch-ads boost the skill adds nothing";
    gm.SetWatchAdsCashIncreasement(2.0f, 600);
    const float boosted = gm.m_CashIncFactor();
    Skill& watchAds = *skills.CurrentSkill(SkillsManager::WATCHADS);
    // Clearing the timer by hand ends the skill without letting time pass, so the boost is the
    // same in both readings and only the skill's share drops out. A rate of 1.5, for example,
    // would make the difference 0.5.
    watchAds.remain_times[0] = 0;  // the run is over
    EXPECT_NEAR(boosted - gm.m_CashIncFactor(), rate - 1.0f, 1e-5) << "the running skill adds its rate beyond 1";
}

TEST_F(SkillsInTheMainScene, ARunningCostDownSkillLowersTheBoostPrices) {
    Store({.costDownLevel = 1});
    SkillsManager& skills = Start();
    const Elevator& elevator = *ElevatorCarController::Instance->Model();
    // The same model is asked again after the skill starts, so the price has to be worked out with
    // the current rate on each call and not remembered.
    const double price = elevator.CashForBoost(10);
    ASSERT_TRUE(skills.Run(SkillsManager::COSTDOWN));
    const float rate = skills.CostDownRate();
    ASSERT_LT(rate, 1.0f);
    EXPECT_DOUBLE_EQ(elevator.CashForBoost(10), price * rate);
}

TEST_F(SkillsInTheMainScene, AFrozenSkillCannotStartAndTheTickCountsDownByEngineTime) {
    Store({.speedupLevel = 1, .speedupFrozen = 10});
    SkillsManager& skills = Start();
    Skill& speedup = *skills.CurrentSkill(SkillsManager::SPEEDUP);
    // Read after the start, not assumed to be 10, because the frames that start the scene may
    // already have counted. The later checks are all relative to it.
    const std::int64_t atStart = speedup.remain_frozen();
    EXPECT_FALSE(skills.Run(SkillsManager::SPEEDUP));
    EXPECT_FALSE(skills.Run(SkillsManager::INCOMEUP)) << "not learned";
    // The refused start must leave the rate untouched.
    EXPECT_FLOAT_EQ(skills.SpeedupPromoteRate(), 1.0f);

    EngineFixture::Run(3.0);
    EXPECT_EQ(speedup.remain_frozen(), atStart - 3);
    // A frame that covers several seconds of engine time (the engine caps a frame's
    // length, so a fast time scale stands for the stall): the missed seconds come one
    // per frame, never two in one.
    Time::SetTimeScale(10.0f);
    // A step of 0.3 at scale 10 is 3 seconds of engine time. The countdown, 3 below its start by
    // now, goes to 4, 5 and 6 below over this frame and the next two, so a start of 10 would read
    // 6, 5, 4.
    Step(0.3);
    // Back to normal before the next steps, so that those short frames pay off the backlog and do
    // not add whole seconds of their own.
    Time::SetTimeScale(1.0f);
    EXPECT_EQ(speedup.remain_frozen(), atStart - 4);
    Step();
    EXPECT_EQ(speedup.remain_frozen(), atStart - 5);
    Step();
    EXPECT_EQ(speedup.remain_frozen(), atStart - 6);
    // At most 4 seconds are left here, so 6 seconds also show that the countdown stops at 0 and
    // does not go negative.
    EngineFixture::Run(6.0);
    EXPECT_EQ(speedup.remain_frozen(), 0);

    ASSERT_TRUE(skills.Run(SkillsManager::SPEEDUP));
    // The promotion table is indexed by level, and the stored level is 1.
    EXPECT_FLOAT_EQ(skills.SpeedupPromoteRate(), speedup.promotion[1]);
    EXPECT_EQ(speedup.remain_time(), SkillKind::RUNNING_TIME);
}

TEST_F(SkillsInTheMainScene, AResumeCatchesTheStageUpOnTheTimeAwayFromTheSavedCatalogue) {
    Store({.speedupLevel = 1});
    SkillsManager& skills = Start();
    ASSERT_TRUE(skills.Run(SkillsManager::SPEEDUP));
    engine.SetApplicationPaused(true);
    // This is a second copy read from the store, so it shows what the pause wrote and not what the
    // running manager holds.
    const std::optional<Skills> saved = Skills::Load();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->skills[SkillsManager::SPEEDUP].remain_times[0], SkillKind::RUNNING_TIME)
        << "the pause's backup saved the catalogue";

    // The time away first uses up the run and then the cool-down. The expected 60 seconds of
    // cool-down mean that 180 of the 240 went to the run.
    clock.Advance(240.0);
    engine.SetApplicationPaused(false);
    // Looked up only after the resume, so that it refers to the catalogue as the resume left it.
    const Skill& speedup = *skills.CurrentSkill(SkillsManager::SPEEDUP);
    EXPECT_EQ(speedup.remain_time(), 0);
    EXPECT_EQ(speedup.remain_frozen(), SkillKind::FrozenTime(SkillsManager::SPEEDUP) - 60);
    EXPECT_FLOAT_EQ(skills.SpeedupPromoteRate(), 1.0f);
}

// Backups skip writing a catalogue that has not changed; the store must still hold
// exactly what a write of the catalogue would give, after changes and after the
// store lost the entry.
TEST_F(SkillsInTheMainScene, EveryBackupLeavesTheCatalogueInTheStoreAsItIs) {
    Store({.speedupLevel = 1});
    SkillsManager& skills = Start();
    GameManager& game = *GameManager::Instance;
    const auto stored = [] { return PrefsExt::GetString(Skills::KEY); };
    // Both lambdas work at the moment of the call: one reads the stored text, the other writes out
    // the live catalogue. Comparing the two strings covers every field that is saved.
    const auto written = [&] { return json::WriteRecord(*skills.GetSkills()); };

    game.Backup(false, false);
    EXPECT_EQ(stored(), written()) << "the first backup";
    ASSERT_TRUE(skills.Run(SkillsManager::SPEEDUP));
    game.Backup(false, false);
    EXPECT_EQ(stored(), written()) << "a skill started";
    EngineFixture::Run(2.0);
    game.Backup(false, false);
    EXPECT_EQ(stored(), written()) << "its timer counted down";
    // The level is set directly, without a purchase, so the backup has to notice the change from
    // the catalogue's content.
    skills.CurrentSkill(SkillsManager::INCOMEUP)->level = 2;
    game.Backup(false, false);
    EXPECT_EQ(stored(), written()) << "a level bought";

    // The catalogue is unchanged since the last backup, so remembering the last written text is
    // not enough to decide on skipping; the store has to be looked at as well.
    PrefsExt::DeleteKey(Skills::KEY);
    game.Backup(false, false);
    EXPECT_EQ(stored(), written()) << "the store lost the entry";
    // Here an entry exists but has other content, so a check that the key is present would not be
    // enough either.
    PrefsExt::SetString(Skills::KEY, "{}");
    game.Backup(false, false);
    EXPECT_EQ(stored(), written()) << "someone else wrote the entry";
}

}  // namespace
}  // namespace vs::test
