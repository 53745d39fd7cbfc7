/*
 * Checks what the running game manager writes to the player's store on a quit, a pause, a stage
 * change and a replacement by a new instance. Each test prepares stored keys, starts the main
 * scene, triggers one of these and then reads the keys and counts the events. Keys prefixed with a
 * stage name belong to that stage, the others to the whole game, and several checks exist to show
 * that the two do not mix. Stored values must be in place before the scene starts, because the
 * manager reads them then.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include "core/prefs/PrefsExt.h"
#include "game_fixture.h"

namespace vs::test {
namespace {

class GameBackup : public GameFixture {};

TEST_F(GameBackup, QuitBackupWritesEveryKeyThenQuitEventsThenSaves) {
    // The process id keeps test processes that run at the same time from sharing one file.
    const auto file = std::filesystem::temp_directory_path() / ("voltstack-gm-" + std::to_string(::getpid()) + ".db");
    std::filesystem::remove(file);
    // A real file replaces the in-memory store here, because the test has to show what survives
    // closing it.
    PlayerPrefs::Open(file);
    StoreReturningPlayer();
    PrefsExt::For("Country1").SetBool(".finish_guide", true);
    PrefsExt::For("Country1").SetInt(".shaft_num", 2);
    PlayerPrefs::Save();
    GameManager& gm = StartMainScene();
    // 5e20 is beyond a 64-bit integer, so the cash comes back right only if it is stored as a
    // floating-point amount.
    gm.RestoreWallet(5e20, 42, 3.5);
    gm.m_WorldMap->SetActive(true);

    std::vector<std::string> order;
    Subscription quit = gm.OnGameQuit.Subscribe([&] { order.push_back("quit"); });
    Subscription backup = gm.OnBackup.Subscribe([&] {
        order.push_back("backup");
        PlayerPrefs::SetString("written_in_backup", "yes");  // must reach the disk with this save
    });
    // The first flag marks a quit, the second a backup made during destruction.
    gm.Backup(true, false);
    EXPECT_EQ(order, (std::vector<std::string>{"quit", "backup"}));
    EXPECT_FALSE(gm.m_WorldMap->activeSelf()) << "a quit backup closes pop-ups";
    EXPECT_EQ(notifications.pending.size(), 1u);

    // Closing and reopening drops whatever was held only in memory, so the checks below read what
    // the save put on disk.
    PlayerPrefs::Close();
    PlayerPrefs::Open(file);
    const std::string now = clock.LocalNow().ToString();
    EXPECT_EQ(PlayerPrefs::GetString("quit_time"), now);
    EXPECT_EQ(PlayerPrefs::GetString("Country1quit_time"), now);
    EXPECT_EQ(PlayerPrefs::GetInt("Country1.total_levels"), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("Country1.mice_number"), 3) << "two shafts' miners plus one without a warehouse";
    EXPECT_EQ(PlayerPrefs::GetInt(".supercash"), 42);
    EXPECT_DOUBLE_EQ(PrefsExt::GetDouble(".cash"), 5e20);
    EXPECT_EQ(PlayerPrefs::GetInt("Country1.shaft_num"), 2);
    EXPECT_DOUBLE_EQ(PrefsExt::GetDouble("Country1.idle_cash"), 3.5);
    EXPECT_DOUBLE_EQ(PrefsExt::GetDouble("max_idlecash"), 3.5);
    EXPECT_EQ(PlayerPrefs::GetString("written_in_backup"), "yes") << "the save comes after OnBackup";
    PlayerPrefs::Close();
    std::filesystem::remove(file);
    // SQLite may leave these two side files next to the database; they go once the store is
    // closed.
    std::filesystem::remove(file.string() + "-wal");
    std::filesystem::remove(file.string() + "-shm");
}

// The cash key shows that the backup did run, so the missing quit time is a result of the flag and
// not of a skipped write.
TEST_F(GameBackup, PlainBackupWritesNoQuitTimeAndFiresNoQuitEvent) {
    GameManager& gm = StartMainScene();
    int quits = 0;
    Subscription quit = gm.OnGameQuit.Subscribe([&] { ++quits; });
    gm.Backup(false, false);
    EXPECT_EQ(quits, 0);
    EXPECT_FALSE(PlayerPrefs::HasKey("quit_time"));
    EXPECT_TRUE(PlayerPrefs::HasKey(".cash"));
}

TEST_F(GameBackup, PopupsStayWhileAGuideShowsOrOnDestroy) {
    GameManager& gm = StartMainScene();
    struct StepShowing : ITutorial {
        [[nodiscard]] bool IsGuideShowing() const override { return true; }
    } step;
    SeamToken showing = Seams::Get().tutorial.Install(step);
    gm.m_WorldMap->SetActive(true);
    gm.Backup(true, false);
    EXPECT_TRUE(gm.m_WorldMap->activeSelf());
    // With the guide gone, only the destruction flag is left to keep the map open in the next
    // call.
    showing.Reset();
    gm.Backup(true, true);
    EXPECT_TRUE(gm.m_WorldMap->activeSelf());
}

TEST_F(GameBackup, PauseWhileARewardedVideoShowsWritesNothing) {
    GameManager& gm = StartMainScene();
    struct VideoOnScreen : IAds {
        [[nodiscard]] bool IsRewardedVideoShowing() const override { return showing; }
        void ClearRewardedVideoShowing() override {
            showing = false;
            ++cleared;
        }
        bool showing = true;
        int cleared = 0;
    } video;
    SeamToken installed = Seams::Get().ads.Install(video);
    const int& cleared = video.cleared;
    int backups = 0;
    Subscription token = gm.OnBackup.Subscribe([&] { ++backups; });
    // The start has already stored the cash. Deleting the key makes any write during the pause
    // visible.
    PlayerPrefs::DeleteKey(".cash");

    engine.SetApplicationPaused(true);
    EXPECT_EQ(backups, 0);
    EXPECT_FALSE(PlayerPrefs::HasKey("quit_time"));
    EXPECT_FALSE(PlayerPrefs::HasKey(".cash"));

    // Coming back clears the video's flag, so the next pause counts as a real one.
    engine.SetApplicationPaused(false);
    EXPECT_EQ(cleared, 1);
    EXPECT_EQ(analytics.Count("RESUME"), 0) << "the return from a video is not a resume";

    engine.SetApplicationPaused(true);
    EXPECT_EQ(backups, 1);
    engine.SetApplicationPaused(false);
    EXPECT_EQ(analytics.Count("RESUME"), 1);
    // Two returns happened but only the second reloads the skills, as the first one ended a video.
    EXPECT_EQ(skills->reloads, 1);
}

TEST_F(GameBackup, StageChangeSavesTheOldStageUnderItsOwnKeys) {
    StoreReturningPlayer();
    PrefsExt::For("Country1").SetBool(".finish_guide", true);
    PrefsExt::For("Country1").SetInt(".shaft_num", 2);
    PrefsExt::For("Country2").SetBool(".finish_guide", true);
    PrefsExt::For("Country2").SetDouble(".idle_cash", 7.0);
    GameManager& old = StartMainScene();
    old.RestoreWallet(old.TotalCash(), old.TotalSuperCash(), 2.0);
    // Stage ids count from 0, so 1 is Country2, which has to be open before the manager can move
    // there.
    WorldMap::instance()->Unlock(1, true);
    // Raises the count from the stored 2 to the 3 expected under Country1 below.
    old.NewShaft();

    // The choice takes effect with the next main scene. The old instance still has to save itself,
    // and it would write its figures under Country2 if its own stage name changed now.
    old.SetStage("Country2");
    EXPECT_EQ(old.m_StageName, "Country1") << "the running instance keeps its stage";
    Step();
    EXPECT_EQ(engine.ActiveScene().name(), "Loading");
    EXPECT_FALSE(GameManager::Instance);
    EXPECT_EQ(PrefsExt::For("Country1").GetInt(".shaft_num"), 3);
    EXPECT_DOUBLE_EQ(PrefsExt::For("Country1").GetDouble(".idle_cash"), 2.0);
    EXPECT_TRUE(PlayerPrefs::HasKey("Country1quit_time"));
    EXPECT_FALSE(PlayerPrefs::HasKey("Country2quit_time"));

    GameManager& next = StartMainScene();
    EXPECT_EQ(next.Stage(), "Country2");
    // Country2 has a finished guide but no stored count, which gives one shaft. A 3 here would
    // mean that Country1's count had leaked over.
    EXPECT_EQ(next.TotalShaftNumber(), 1);
    EXPECT_DOUBLE_EQ(next.IdleCashRate(), 7.0);
}

TEST_F(GameBackup, AReplacedInstanceBacksUpOnceAndThenWritesNothing) {
    GameManager& first = StartMainScene();
    int firstBackups = 0;
    Subscription token = first.OnBackup.Subscribe([&] { ++firstBackups; });
    // Loads the same scene while the first instance is still alive, so the two meet. A count of
    // exactly 1 shows that the old one does not save again when it is destroyed.
    engine.LoadScene("MainScene");
    Step();
    EXPECT_EQ(firstBackups, 1) << "the new instance backs up its predecessor";
    EXPECT_NE(GameManager::Instance.Get(), nullptr);
}

}  // namespace
}  // namespace vs::test
