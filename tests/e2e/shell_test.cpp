// The interface shell driven from a script: the settings changed through the
// settings menu and kept across a restart, a language switch that reloads the
// stage, refused input, and scrolling that stops at the building's ends.

#include <gtest/gtest.h>

#include "e2e/game_process.h"
#include "e2e/saved_game.h"

namespace vs::e2e {
namespace {

TEST(Shell, SettingsGoThroughTheMenuAndAreKeptAcrossARestart) {
    TempDir dir;
    WriteReturningPlayer(dir.path(), 2);
    {
        GameProcess game(dir.path());
        Cmd(game, {{"cmd", "advance"}, {"seconds", 2}});
        const Json fresh = Cmd(game, {{"cmd", "state"}})["settings"];
        EXPECT_EQ(fresh, Json({{"sound", true}, {"music", true}, {"notifications", true}, {"language", "en"}}));
        // Music is left out on purpose: a setting the command doesn't name must keep its value,
        // here true.
        const Json changed = Cmd(game, {{"cmd", "settings"}, {"sound", false}, {"notifications", false}});
        EXPECT_FALSE(changed["sound"].get<bool>());
        EXPECT_TRUE(changed["music"].get<bool>());
        EXPECT_FALSE(changed["notifications"].get<bool>());
        const Json language = Cmd(game, {{"cmd", "settings"}, {"language", "zh"}});
        EXPECT_TRUE(language["reloaded"].get<bool>());
        EXPECT_EQ(language["language"], "zh");
        EXPECT_EQ(Cmd(game, {{"cmd", "state"}})["menu"], nullptr) << "the settings menu is closed again";
        // One value is of the right type but refused, the other is a string where a boolean
        // belongs. The default of true below makes an answer without an "ok" field fail the test.
        for (const Json& bad : {Json({{"cmd", "settings"}, {"language", "fr"}}),
                                Json({{"cmd", "settings"}, {"sound", "off"}})}) {
            const Json answer = game.Send(bad);
            EXPECT_FALSE(answer.value("ok", true)) << bad.dump();
        }
        Cmd(game, {{"cmd", "quit"}});
        // The process has to end before the test opens the same prefs.db itself.
        game.Finish();
    }
    // The store keeps the language under "locale", while the commands and the state call it
    // "language".
    EXPECT_EQ(StoredString(dir.path(), "locale"), "zh");
    GameProcess again(dir.path());
    Cmd(again, {{"cmd", "advance"}, {"seconds", 2}});
    // Compares the whole object, so this also shows that the refused "fr" and "off" left nothing
    // behind.
    EXPECT_EQ(Cmd(again, {{"cmd", "state"}})["settings"],
              Json({{"sound", false}, {"music", true}, {"notifications", false}, {"language", "zh"}}));
}

TEST(Shell, ScrollingStopsAtTheEndsOfTheBuilding) {
    TempDir dir;
    // Eight shafts make the building tall enough that a scroll of 300 from the top stops short of
    // the bottom.
    WriteReturningPlayer(dir.path(), 8);
    GameProcess game(dir.path());
    Cmd(game, {{"cmd", "advance"}, {"seconds", 2}});
    // Position runs from 1.0 at the top to 0.0 at the bottom, and a negative "by" moves down.
    EXPECT_EQ(Cmd(game, {{"cmd", "scroll"}, {"to", "top"}})["position"], 1.0);
    EXPECT_EQ(Cmd(game, {{"cmd", "scroll"}, {"by", 100000}})["position"], 1.0) << "clamped at the top";
    const double down = Cmd(game, {{"cmd", "scroll"}, {"by", -300}})["position"].get<double>();
    EXPECT_LT(down, 1.0);
    EXPECT_GT(down, 0.0);
    EXPECT_EQ(Cmd(game, {{"cmd", "scroll"}, {"by", -100000}})["position"], 0.0) << "clamped at the bottom";
    EXPECT_EQ(Cmd(game, {{"cmd", "scroll"}, {"to", "bottom"}})["position"], 0.0);
    // Refused both ways: an unknown end, then a command with neither "to" nor "by".
    EXPECT_FALSE(game.Send(Json({{"cmd", "scroll"}, {"to", "middle"}})).value("ok", true));
    EXPECT_FALSE(game.Send(Json({{"cmd", "scroll"}})).value("ok", true));
}

}  // namespace
}  // namespace vs::e2e
