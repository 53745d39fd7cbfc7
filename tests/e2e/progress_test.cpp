// Money and progress a player must never lose, met where a player meets them:
// a sign that charged for a shaft the stage could not hold, a balance that
// overflowed and came back as 0, diamonds that wrapped, a boost reward still in
// flight at a pause or quit, the language of the first start, a stored map that
// does not parse, and stored values that are out of range or of the wrong type.

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

#include "game_process.h"
#include "platform/prefs/PlayerPrefs.h"
#include "saved_game.h"

namespace vs::e2e {
namespace {

/// Shaft 1 one level below its first reward (level 10 pays 10 diamonds), with its level-9 figures.
constexpr const char* kShaftAtLevel9 =
    R"({"level":9,"preLevelForRewards":1,"id":1,"number":1,"capability":90.0,"time":3.0,"current":0.0})";
/// Shaft 1 one level below the reward of level 80 (20 diamonds).
constexpr const char* kShaftAtLevel79 =
    R"({"level":79,"preLevelForRewards":40,"id":1,"number":2,"capability":790.0,"time":3.0,"current":0.0})";

// One purchase takes the stage from 14 shafts to 15, and then each currency is tried once more,
// because a charge without a shaft could come from either way of paying.
TEST(ProgressKept, TheLastShaftTakesTheSignAwayAndAFullStageChargesNothing) {
    TempDir dir;
    WriteReturningPlayer(dir.path(), 14, [] {
        // After the purchase 3.728E+17 - 2.8E+16 = 3.448E+17 is left, about twelve times the price
        // just paid. The balance stays large, so what the later tries check is the full stage and
        // not an empty purse.
        PlayerPrefs::SetString(".cash", "3.728E+17");
        PlayerPrefs::SetInt(".supercash", 100000);
    });
    GameProcess game(dir.path(), kScriptedStart);
    const Json last = Cmd(game, {{"cmd", "build_shaft"}, {"pay", "cash"}});
    EXPECT_TRUE(last.value("built", false));
    EXPECT_EQ(last.value("shafts", 0), 15);
    const Json full = State(game);
    // The expected value is computed by the same subtraction in double. Neighbouring doubles are
    // 64 apart at this size, so the exact comparison holds only if both sides round alike.
    EXPECT_EQ(full["cash"].get<double>(), 3.728e17 - 2.8e16) << "the 15th shaft costs 2.8E+16";

    for (const char* pay : {"cash", "supercash"}) {
        // The refusal itself is under test, so the raw answer is kept. The default of true makes
        // an answer without an "ok" field fail too.
        const Json answer = game.Send(Json{{"cmd", "build_shaft"}, {"pay", pay}});
        EXPECT_FALSE(answer.value("ok", true)) << pay << " -> " << answer.dump();
        EXPECT_EQ(answer.value("error", ""), "the new-shaft button is not shown") << pay;
    }
    const Json after = State(game);
    EXPECT_EQ(after["shafts"].size(), 15u);
    // Compared with the state read before the two refused tries, so that any charge, however
    // small, shows up.
    EXPECT_EQ(after["cash"], full["cash"]) << "nothing charged for a shaft the stage cannot hold";
    EXPECT_EQ(after["supercash"], 100000);
    EXPECT_EQ(game.Finish(), 0);
}

// The balance starts 5 below the limit and the reward is 10. A plain 32-bit sum of 2147483642 + 10
// would wrap to -2147483644; the count has to stop at 2147483647, both in the running game and in
// the store.
TEST(ProgressKept, DiamondsStopAtTheLargestCountInsteadOfWrapping) {
    constexpr int kMaxInt = std::numeric_limits<int>::max();
    TempDir dir;
    WriteReturningPlayer(dir.path(), 1, [] {
        PlayerPrefs::SetString(".cash", "1000000");
        PlayerPrefs::SetInt(".supercash", kMaxInt - 5);
        PlayerPrefs::SetString("Country1_shaft_1", kShaftAtLevel9);
    });
    GameProcess game(dir.path(), kScriptedStart);
    const Json boost = Cmd(game, {{"cmd", "boost"}, {"unit", "shaft"}, {"index", 1}, {"levels", 1}});
    EXPECT_EQ(boost.value("to", 0), 10) << "level 10 pays 10 diamonds";
    // The reward is not credited at the press but flies first, so game time has to pass before the
    // balance is read.
    Cmd(game, {{"cmd", "advance"}, {"seconds", 3}});
    EXPECT_EQ(State(game)["supercash"], kMaxInt);
    Cmd(game, {{"cmd", "quit"}});
    EXPECT_EQ(game.Finish(), 0);
    // Read after the process has ended, which shows that the limited count was written as well as
    // shown.
    EXPECT_EQ(StoredInt(dir.path(), ".supercash"), kMaxInt);
}

// Level 79 to 80 pays 20 diamonds on top of the stored 30, so both ways of leaving must give 50 on
// the next start. The reward has to be stored although its flight never ended.
TEST(ProgressKept, ABoostRewardStillFlyingIsStoredByAPauseOrAQuit) {
    struct Case {
        const char* name;
        const char* leave;  // the last command before the process ends
        bool killed;        // the process dies after it instead of ending cleanly
    };
    const Case cases[] = {{"quit at once", "quit", false}, {"pause, then the process dies", "pause", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        WriteReturningPlayer(dir.path(), 1, [] {
            PlayerPrefs::SetString(".cash", "1E+15");
            PlayerPrefs::SetInt(".supercash", 30);
            PlayerPrefs::SetString("Country1_shaft_1", kShaftAtLevel79);
        });
        {
            // The inner block ends the first process before the second one opens the same
            // directory.
            GameProcess game(dir.path(), kScriptedStart);
            // The menu stays open, so the reward (level 80 pays 20) is still flying at the end.
            Cmd(game, {{"cmd", "click"}, {"path", "Stage/Building/Shaft/LevelButton/LevelButton/Widget/Button"}});
            Cmd(game, {{"cmd", "advance"}, {"seconds", 0.1}});
            Cmd(game, {{"cmd", "click"}, {"path", "MenuCanvas/ShaftBoostMenu/Panel/BoostButton"}});
            // No game time is advanced between the boost and this command. An advance here could
            // let the reward land and the case would no longer test a flight cut short.
            Cmd(game, {{"cmd", c.leave}});
            // The killed case skips the clean end, so only what the pause itself wrote can reach
            // the next start.
            if (!c.killed) {
                EXPECT_EQ(game.Finish(), 0);
            }
        }  // a process still running is killed here
        GameProcess again(dir.path(), kScriptedStart);
        const Json state = State(again);
        // Level and diamonds are checked together: a stored level 80 with only 30 diamonds would
        // mean the reward is lost for good, since the level is reached only once.
        EXPECT_EQ(state["shafts"][0]["level"], 80);
        EXPECT_EQ(state["supercash"], 50);
        EXPECT_EQ(again.Finish(), 0);
    }
}

/// Sets the device language (LC_ALL) for the processes started while it lives.
class DeviceLanguage {
public:
    // The old value is saved before the new one is set. It is copied into a string because the
    // pointer from getenv may no longer be valid after setenv.
    explicit DeviceLanguage(const char* locale) {
        if (const char* before = std::getenv("LC_ALL")) m_Before = before;
        setenv("LC_ALL", locale, 1);
    }
    // A variable that was not set before is removed again instead of being left empty, so later
    // tests start their processes in the environment they would have had.
    ~DeviceLanguage() {
        if (m_Before) {
            setenv("LC_ALL", m_Before->c_str(), 1);
        } else {
            unsetenv("LC_ALL");
        }
    }
    // A copy would restore the variable a second time when it is destroyed, possibly over a
    // language set in between.
    DeviceLanguage(const DeviceLanguage&) = delete;
    DeviceLanguage& operator=(const DeviceLanguage&) = delete;

private:
    // Empty when LC_ALL was not set at all, which differs from being set to an empty string.
    std::optional<std::string> m_Before;
};

// The first start runs on a Japanese device and the second on an English one, with the same data
// directory. The sign must read the same in both, so the stored choice has to win over the device
// language.
TEST(ProgressKept, TheLanguageOfTheFirstStartIsKept) {
    constexpr const char* kSignTitle = "Stage/ExtentPoint/NewShaftSign/BuyWithCash/Title";
    TempDir dir;
    {
        // Declared before the process, because a child takes its environment at its start. The
        // block then ends the process first and restores the language after it.
        const DeviceLanguage japanese("ja_JP.UTF-8");
        GameProcess first(dir.path(), kScriptedStart);
        EXPECT_EQ(Cmd(first, {{"cmd", "find"}, {"path", kSignTitle}}).value("text", ""), "建てる");
        EXPECT_EQ(first.Finish(), 0);
    }
    EXPECT_EQ(StoredString(dir.path(), "locale"), "ja") << "the fresh-install wipe must not take it";
    const DeviceLanguage english("en_US.UTF-8");
    GameProcess next(dir.path(), kScriptedStart);
    EXPECT_EQ(Cmd(next, {{"cmd", "find"}, {"path", kSignTitle}}).value("text", ""), "建てる");
    EXPECT_EQ(next.Finish(), 0);
}

/// How often `text` occurs in `log`.
int Occurrences(const std::string& log, const std::string& text) {
    // Counts matches that do not overlap, as each search resumes behind the last match: "aa"
    // occurs twice in "aaaa". The text must not be empty, or the search would stay at one position
    // for ever.
    int count = 0;
    for (auto at = log.find(text); at != std::string::npos; at = log.find(text, at + text.size())) ++count;
    return count;
}

TEST(ProgressKept, AStoredMapThatDoesNotParseGivesWayToThePackagedMapWithOneLogLine) {
    TempDir dir;
    WriteReturningPlayer(dir.path(), 2, [] {
        PlayerPrefs::SetInt("Country2.lock", 1);
        // The text breaks off inside the first slice, so it can never parse as JSON, whatever
        // fields the map needs.
        PlayerPrefs::SetString("WORLDMAP", "{\"slices\": [{\"id\": 0,");
    });
    GameProcess game(dir.path(), kScriptedStart, GameLog::ToFile);
    // Ten seconds of play give a repeated read of the map the chance to log again; the count below
    // must still be exactly one.
    Cmd(game, {{"cmd", "advance"}, {"seconds", 10}});
    EXPECT_EQ(State(game)["stage"], "Country1");
    Cmd(game, {{"cmd", "quit"}});
    EXPECT_EQ(game.Finish(), 0);
    const std::string log = ReadLog(dir.path());
    EXPECT_EQ(Occurrences(log, "the stored map cannot be read"), 1) << log;
    EXPECT_EQ(Occurrences(log, "[error]"), 0) << log;
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test. The damaged text has spaces after its colons and this prefix has none, so the old
    // value cannot pass for the new one.
    EXPECT_EQ(StoredString(dir.path(), "WORLDMAP").rfind("{\"slices\":[{\"id\":0,\"location\":\"Country\"}", 0), 0u)
        << "the packaged map is stored in its place";
    EXPECT_EQ(StoredInt(dir.path(), "Country2.lock"), 1) << "the stages keep their states";
}

// Each case runs through load, play and quit, and checks three places: the balance in the running
// game, the log line and the text written back.
TEST(ProgressKept, StoredCashOutOfRangeStartsFromTheNearestBalanceWithALogLine) {
    constexpr double kMax = std::numeric_limits<double>::max();
    struct Case {
        const char* stored;
        double cash;
        const char* storedAfterQuit;
        const char* logged;
    };
    // The first two rows lie above the largest double, about 1.798E+308, and go to that maximum.
    // The last is a finite double but negative, so it goes to 0, as does the value that is no
    // number. The 17 digits stored for the maximum are enough to read back the same double.
    const Case cases[] = {
        {"Infinity", kMax, "1.7976931348623157E+308", "stored cash \"Infinity\" is more than a balance can hold"},
        {"1e309", kMax, "1.7976931348623157E+308", "stored cash \"1e309\" is more than a balance can hold"},
        {"NaN", 0.0, "0", "stored cash \"NaN\" is not a number"},
        {"-1e308", 0.0, "0", "stored cash \"-1e308\" is below zero"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        TempDir dir;
        WriteReturningPlayer(dir.path(), 1, [&] { PlayerPrefs::SetString(".cash", c.stored); });
        GameProcess game(dir.path(), kScriptedStart, GameLog::ToFile);
        const Json state = State(game);
        EXPECT_EQ(state["cash"].get<double>(), c.cash);
        EXPECT_EQ(state["shafts"].size(), 1u);
        Cmd(game, {{"cmd", "quit"}});
        EXPECT_EQ(game.Finish(), 0);
        EXPECT_NE(ReadLog(dir.path()).find(c.logged), std::string::npos);
        EXPECT_EQ(StoredString(dir.path(), ".cash"), c.storedAfterQuit);
    }
}

// Damage is put into one unit at a time. Its readable fields must survive, the unreadable ones
// fall back to level 1 or an amount of 0, and the rest of the save must stay as it was.
TEST(ProgressKept, DamagedStoredUnitsKeepWhatCanBeReadWithALogLine) {
    struct Case {
        const char* name;
        const char* key;
        const char* stored;
        int level;     // of shaft 2, or of the elevator
        double stock;  // shaft 2's stock, or the elevator's house
        const char* logged;
    };
    // The first row shows that fields are judged one by one: the level "23" is a string and
    // becomes 1, while the stock of 192000 beside it is kept. In the second row level -3 becomes 1
    // and stock -50 becomes 0.
    const Case cases[] = {
        {"a level of the wrong type", "Country1_shaft_2",
         R"({"level":"23","id":2,"number":2,"capability":3200.0,"time":3.0,"current":192000.0})", 1, 192000.0,
         "Country1_shaft_2 holds no level of 1 or more"},
        {"a negative level, figures and stock", "Country1_shaft_2",
         R"({"level":-3,"id":2,"number":-2,"capability":-1,"time":0,"current":-50})", 1, 0.0,
         "stored shaft current of -50 is not an amount"},
        {"a level and a stock that were no number", "Country1_shaft_2", R"({"level":null,"id":2,"current":null})", 1,
         0.0, "Country1_shaft_2: \"current\" was stored as no number"},
        {"an elevator with a negative load and a house of the wrong type", "Country1elevator",
         R"({"level":5,"current":-10,"cashInHouse":"lots","capacity":100,"loadingSpeed":30,"movingSpeed":1.5})", 5, 0.0,
         "stored elevator current of -10 is not an amount"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        WriteReturningPlayer(dir.path(), 2, [&] {
            PlayerPrefs::SetString(".cash", "12345");
            // A whole unit beside the damaged one; its level of 79 is checked at the end to show
            // that the damage did not spread.
            PlayerPrefs::SetString("Country1_shaft_1", kShaftAtLevel79);
            PlayerPrefs::SetString(c.key, c.stored);
        });
        GameProcess game(dir.path(), kScriptedStart, GameLog::ToFile);
        const Json state = State(game);
        // The key tells where to look in the state: shaft 2 is entry 1 of a list counted from 0,
        // and the elevator has its own object with its stock under "house".
        const bool shaft = std::string(c.key) != "Country1elevator";
        EXPECT_EQ(shaft ? state["shafts"][1]["level"] : state["elevator"]["level"], c.level);
        EXPECT_EQ((shaft ? state["shafts"][1]["stock"] : state["elevator"]["house"]).get<double>(), c.stock);
        // Nothing else is touched.
        EXPECT_EQ(state["cash"].get<double>(), 12345.0);
        EXPECT_EQ(state["shafts"][0]["level"], 79);
        Cmd(game, {{"cmd", "quit"}});
        EXPECT_EQ(game.Finish(), 0);
        EXPECT_NE(ReadLog(dir.path()).find(c.logged), std::string::npos);
    }
}

TEST(ProgressKept, AnAdvanceBeyondTheDocumentedRangeIsRefused) {
    TempDir dir;
    GameProcess game(dir.path(), kScriptedStart);
    // The second value is only half a second over the limit of 2592000 seconds (30 days), so
    // rounding or cutting it to a whole number before the check would wrongly let it through.
    for (const double seconds : {1e308, 2592000.5}) {
        const Json answer = game.Send(Json{{"cmd", "advance"}, {"seconds", seconds}});
        EXPECT_FALSE(answer.value("ok", true)) << seconds;
        EXPECT_EQ(answer.value("error", ""), "\"seconds\" must be between 0 and 2592000") << seconds;
    }
    // The bound leaves room for a little time at the start, while an advance cut down to the limit
    // instead of refused would go far beyond it.
    EXPECT_LT(State(game)["time"].get<double>(), 1.0) << "no game time passed";
    EXPECT_EQ(game.Finish(), 0);
}

}  // namespace
}  // namespace vs::e2e
