// The world map and the statues met as a player meets them through the
// control interface: buying the second stage, playing it, going back, every
// stored figure of both stages kept; a stage the wallet cannot pay; a statue
// on the roof of a finished building and its income.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_process.h"
#include "platform/prefs/PlayerPrefs.h"
#include "saved_game.h"

namespace vs::e2e {
namespace {

/// Country1 open with `shafts` shafts, Country2 for sale, and the given balance.
void WriteMapPlayer(const TempDir& dir, int shafts, const char* cash, int superCash = 0) {
    // The lock value 1 is what the map reports as "locked", a stage with a price on it; buying
    // turns it into 2, as the stored figures of the first run show. The entries are written
    // through the callback so that they join the returning player's own in the same store.
    WriteReturningPlayer(dir.path(), shafts, [cash, superCash] {
        PlayerPrefs::SetInt("Country2.lock", 1);
        PlayerPrefs::SetInt("guide_lucky_wheel", 1);  // past the wheel's first step: the map button shows
        // Cash goes in as text in exponent form because a balance like 1.0E+18 is far beyond an
        // int; the diamonds fit one.
        PlayerPrefs::SetString(".cash", cash);
        PlayerPrefs::SetInt(".supercash", superCash);
    });
}

/// The levels of the stage's shafts, in building order.
std::vector<int> ShaftLevels(const Json& state) {
    std::vector<int> levels;
    // A stage without shafts gives an empty vector, not a failure, so an unbuilt stage can be
    // compared like any other.
    for (const Json& shaft : state["shafts"]) levels.push_back(shaft["level"].get<int>());
    return levels;
}

TEST(WorldMapRun, BuysTheSecondStagePlaysItAndComesBackWithBothStagesKept) {
    TempDir dir;
    // The price is 5.6e17, so this balance pays for Country2 and leaves 4.4e17.
    WriteMapPlayer(dir, 3, "1.0E+18");
    {
        // The game has its own block so that it is destroyed before the stored figures are read
        // below; read earlier, they could miss what it had yet to write.
        GameProcess game(dir.path(), kScriptedStart);
        const Json fresh = Cmd(game, {{"cmd", "map_open"}});
        // The fallback is the wrong answer on purpose: a reply without the field fails the check.
        // The other value() calls follow the same rule.
        EXPECT_TRUE(fresh.value("mapOpen", false));
        // An assertion, since the lines below index into the array. Entry 0 is Country1, so
        // Country2 is entry 1.
        ASSERT_EQ(fresh["map"].size(), 15u);
        EXPECT_EQ(fresh["map"][1]["state"], "locked");
        EXPECT_EQ(fresh["map"][1]["price"].get<double>(), 5.6e17);

        const Json bought = Cmd(game, {{"cmd", "map_buy"}, {"stage", "Country2"}});
        EXPECT_EQ(bought["stage"], "Country2") << "buying a stage switches to it";
        // Both sides are the same subtraction of doubles, so they can be compared exactly.
        EXPECT_EQ(bought["cash"].get<double>(), 1e18 - 5.6e17) << "exactly the stage's price";
        const Json arrived = State(game);
        EXPECT_EQ(arrived["map"][1]["state"], "unlocked");
        EXPECT_EQ(arrived["map"][2]["state"], "locked") << "the next stage of the land goes on sale";
        EXPECT_TRUE(arrived["shafts"].empty()) << "a new stage starts in its guided mode, unbuilt";

        // Play the new stage: its first shaft, a tap on every unit, the first cash, a boost.
        EXPECT_TRUE(Cmd(game, {{"cmd", "build_shaft"}, {"pay", "cash"}}).value("built", false));
        // The taps run one after the other with 12 seconds of play between them, 36 in all, and
        // the cash is looked at after the last.
        for (const char* unit : {"shaft", "elevator", "warehouse"}) {
            Json tap{{"cmd", "tap"}, {"target", unit}};
            // Shafts are numbered from 1 here, and the elevator and warehouse take no index
            // because a stage has one of each.
            if (std::string(unit) == "shaft") tap["index"] = 1;
            Cmd(game, tap);
            Cmd(game, {{"cmd", "advance"}, {"seconds", 12}});
        }
        const Json played = State(game);
        EXPECT_FALSE(played.value("guided", true)) << "the first cash ends the guided mode";
        // The bound is the balance straight after the purchase, so whatever was spent since has to
        // be earned back as well.
        EXPECT_GT(played["cash"].get<double>(), 1e18 - 5.6e17) << "the new stage earned";
        // One level takes the shaft from 1 to 2. That figure marks the stage: neither a fresh
        // shaft nor those of Country1 have it, so a mix-up of the two stages shows.
        const Json boosted = Cmd(game, {{"cmd", "boost"}, {"unit", "shaft"}, {"index", 1}, {"levels", 1}});
        EXPECT_TRUE(boosted.value("boosted", false)) << boosted.dump();
        const Json left = State(game);
        ASSERT_EQ(ShaftLevels(left), std::vector<int>{2});

        const Json back = Cmd(game, {{"cmd", "map_go"}, {"stage", "Country1"}});
        EXPECT_EQ(back["stage"], "Country1");
        const Json home = State(game);
        EXPECT_EQ(ShaftLevels(home), (std::vector<int>{1, 1, 1})) << "Country1 keeps its own shafts";
        // No time is advanced between the two readings, so income cannot make them differ.
        EXPECT_EQ(home["cash"], left["cash"]) << "the wallet goes along unchanged";
        EXPECT_FALSE(home.value("guided", true));

        const Json again = Cmd(game, {{"cmd", "map_go"}, {"stage", "Country2"}});
        EXPECT_EQ(again["stage"], "Country2");
        EXPECT_EQ(ShaftLevels(State(game)), std::vector<int>{2}) << "Country2 kept its shaft and level";
        // The run ends in Country1 although Country2 was played last, so the stored stage name has
        // to follow the latest switch.
        Cmd(game, {{"cmd", "map_go"}, {"stage", "Country1"}});
    }
    // What the run left in the store, stage by stage.
    EXPECT_EQ(StoredString(dir.path(), "stage_name"), "Country1");
    EXPECT_EQ(StoredInt(dir.path(), "Country1.shaft_num"), 3);
    EXPECT_EQ(StoredInt(dir.path(), "Country2.shaft_num"), 1);
    EXPECT_EQ(StoredInt(dir.path(), "Country2.lock"), 2);
    // Country3 had no lock entry from this test's setup; buying Country2 put it up for sale, and
    // that must reach the store too.
    EXPECT_EQ(StoredInt(dir.path(), "Country3.lock"), 1);
    EXPECT_EQ(StoredInt(dir.path(), "Country2.finish_guide"), 1);
    EXPECT_EQ(StoredInt(dir.path(), "Country1.total_levels"), 5) << "three shafts, elevator and warehouse at 1";
    EXPECT_EQ(StoredInt(dir.path(), "Country2.total_levels"), 4) << "its shaft at 2, elevator and warehouse at 1";
    EXPECT_EQ(StoredInt(dir.path(), "Country2.mice_number"), 2) << "one miner and one cargador";
}

TEST(WorldMapRun, AStageTheWalletCannotPayOpensTheCashLessDialogAndChangesNothing) {
    TempDir dir;
    // Less than a fifth of the price of 5.6e17.
    WriteMapPlayer(dir, 3, "1.0E+17");
    GameProcess game(dir.path(), kScriptedStart);
    const Json answer = Cmd(game, {{"cmd", "map_buy"}, {"stage", "Country2"}});
    EXPECT_EQ(answer["stage"], "Country1");
    EXPECT_EQ(answer["cash"].get<double>(), 1e17);
    EXPECT_EQ(answer["dialogs"], Json::array({"CashLessDialog"}));
    EXPECT_EQ(State(game)["map"][1]["state"], "locked");

    // These two commands are refused outright with ok false, while the purchase above was answered
    // with a dialog. The fallback true makes a reply without the field fail.
    const Json hidden = game.Send(Json{{"cmd", "map_buy"}, {"stage", "Country3"}});
    EXPECT_FALSE(hidden.value("ok", true)) << "a hidden stage has no padlock to press";
    const Json closed = game.Send(Json{{"cmd", "map_go"}, {"stage", "Country2"}});
    EXPECT_FALSE(closed.value("ok", true)) << "a stage for sale cannot be entered";
}

TEST(WorldMapRun, AStatueGoesUpOnAFinishedBuildingRaisesItsIncomeAndComesDown) {
    TempDir dir;
    // Fifteen shafts make the building a finished one with a roof to build on. The 150 diamonds
    // lie between the two models tried: enough for model 2, too few for model 3.
    WriteReturningPlayer(dir.path(), 15, [] {
        PlayerPrefs::SetString(".cash", "1.0E+20");
        PlayerPrefs::SetInt(".supercash", 150);
    });
    {
        GameProcess game(dir.path(), kScriptedStart);
        EXPECT_TRUE(State(game)["statue"].is_null());
        // Being too poor is not an error of the command: ok stays true, the dialog opens and no
        // statue appears.
        const Json poor = game.Send(Json{{"cmd", "statue"}, {"action", "build"}, {"id", 3}});
        EXPECT_TRUE(poor.value("ok", false)) << poor.dump();
        EXPECT_EQ(poor["dialogs"], Json::array({"CashLessDialog"})) << "Silvern costs 300 diamonds";
        EXPECT_TRUE(poor["statue"].is_null());
        // The dialog is closed by its own button, so the purchase that follows starts with nothing
        // open.
        Cmd(game, {{"cmd", "click"}, {"path", "MenuCanvas/CashLessDialog/Panel/Close"}});

        const Json built = Cmd(game, {{"cmd", "statue"}, {"action", "build"}, {"id", 2}});
        // 150 less the 100 diamonds of this model.
        EXPECT_EQ(built["supercash"], 50);
        EXPECT_EQ(built["statue"]["name"], "Copper");
        EXPECT_EQ(State(game)["boards"]["cash"]["factor"].get<double>(), 1.5);

        const Json again = game.Send(Json{{"cmd", "statue"}, {"action", "build"}, {"id", 2}});
        EXPECT_FALSE(again.value("ok", true)) << "a bought model has no build button";
        // Taking the statue down ends its effect but not the ownership: the factor falls from 1.5
        // to 1.0, and "use" can still put it up below.
        const Json removed = Cmd(game, {{"cmd", "statue"}, {"action", "remove"}});
        EXPECT_TRUE(removed["statue"].is_null());
        EXPECT_EQ(State(game)["boards"]["cash"]["factor"].get<double>(), 1.0);
        const Json up = Cmd(game, {{"cmd", "statue"}, {"action", "use"}, {"id", 2}});
        EXPECT_EQ(up["statue"]["id"], 2);
        EXPECT_EQ(up["supercash"], 50) << "putting a bought model up again costs nothing";
    }
    EXPECT_EQ(StoredInt(dir.path(), "Country1.statue"), 2);
    EXPECT_EQ(StoredInt(dir.path(), "Country1.statue2"), 2);
    EXPECT_EQ(StoredInt(dir.path(), ".supercash"), 50);
    // A second game on the same directory has nothing but the store to go by, so the factor of 1.5
    // must come from what the first one saved.
    GameProcess later(dir.path(), kScriptedStart);
    EXPECT_EQ(State(later)["boards"]["cash"]["factor"].get<double>(), 1.5) << "the statue counts again after a restart";
}

}  // namespace
}  // namespace vs::e2e
