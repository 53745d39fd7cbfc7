// The shop through the control interface: a diamond pack bought from the test
// store and spent on cash and an investment survives a restart exactly once; a
// purchase the store answers as the game closes is credited once at the next
// start; a declined purchase grants nothing.

#include <gtest/gtest.h>

#include <fstream>

#include "game_process.h"
#include "platform/prefs/PlayerPrefs.h"

namespace vs::e2e {
namespace {

/// The test store's own records in `dataDir`.
Json StoreRecords(const std::filesystem::path& dataDir) {
    std::ifstream in(dataDir / "test_store.json");
    return Json::parse(in, nullptr, false);
}

/// The transactions the game has credited, read from its store after the process ended.
std::string CreditedTransactions(const std::filesystem::path& dataDir) {
    PlayerPrefs::Open(dataDir / "prefs.db");
    std::string ids = PlayerPrefs::GetString("IAP.finished_transactions");
    PlayerPrefs::Close();
    return ids;
}

TEST(Shop, APackSpentOnCashAndAnInvestmentIsKeptExactlyOnceAcrossARestart) {
    TempDir dir;
    {
        GameProcess game(dir.path(), kScriptedStart);
        Cmd(game, {{"cmd", "advance"}, {"seconds", 2}});
        const Json shop = Cmd(game, {{"cmd", "state"}})["shop"];
        EXPECT_TRUE(shop["testStore"].get<bool>());
        ASSERT_EQ(shop["products"].size(), 4u);
        EXPECT_EQ(shop["products"][0]["priceText"], "$0.99");

        const Json pack = Cmd(game, {{"cmd", "shop_buy"}, {"id", "diamonds_500"}});
        EXPECT_EQ(pack["diamonds"], 500);
        // The first shaft sets what a diamond is worth in cash.
        EXPECT_TRUE(Cmd(game, {{"cmd", "build_shaft"}, {"pay", "supercash"}})["built"].get<bool>());
        const Json asked = Cmd(game, {{"cmd", "shop_buy"}, {"id", "cash_small"}});
        ASSERT_TRUE(asked["asked"].get<bool>());
        const Json cash = Cmd(game, {{"cmd", "confirm"}, {"yes", true}});
        EXPECT_EQ(cash["spent"], 10);
        const double gained = cash["wallet"]["cash"].get<double>();
        EXPECT_GT(gained, 0.0);
        ASSERT_TRUE(Cmd(game, {{"cmd", "shop_buy"}, {"id", "invest_short"}})["asked"].get<bool>());
        EXPECT_EQ(Cmd(game, {{"cmd", "confirm"}, {"yes", false}})["spent"], 0);
        ASSERT_TRUE(Cmd(game, {{"cmd", "shop_buy"}, {"id", "invest_short"}})["asked"].get<bool>());
        EXPECT_EQ(Cmd(game, {{"cmd", "confirm"}, {"yes", true}})["spent"], 20);

        Cmd(game, {{"cmd", "restart"}});
        Cmd(game, {{"cmd", "advance"}, {"seconds", 2}});
        const Json after = Cmd(game, {{"cmd", "state"}});
        EXPECT_EQ(after["supercash"], 500 - 10 - 20);
        EXPECT_EQ(after["cash"].get<double>(), gained);
        EXPECT_EQ(after["boards"]["cash"]["factor"].get<double>(), 2.0);
        EXPECT_EQ(game.Finish(), 0);
    }
    const Json records = StoreRecords(dir.path());
    EXPECT_TRUE(records["unfinished"].empty()) << records.dump();
    EXPECT_EQ(CreditedTransactions(dir.path()), R"(["test-1"])");
}

TEST(Shop, APurchaseTheStoreAnswersAsTheGameClosesIsCreditedOnceAtTheNextStart) {
    TempDir dir;
    {
        GameProcess game(dir.path(), kScriptedStart);
        Cmd(game, {{"cmd", "advance"}, {"seconds", 2}});
        Cmd(game, {{"cmd", "click"}, {"path", "Canvas/SuperCashBoard"}});
        Cmd(game, {{"cmd", "advance"}, {"seconds", 0.1}});
        // Pressed, and the game quits before the store's answer reaches it.
        Cmd(game, {{"cmd", "click"}, {"path", "MenuCanvas/IAPMenu/Panel/diamonds_80/Buy"}});
        Cmd(game, {{"cmd", "quit"}});
        EXPECT_EQ(game.Finish(), 0);
    }
    ASSERT_EQ(StoreRecords(dir.path())["unfinished"].size(), 1u) << "the store keeps what it took";
    {
        GameProcess game(dir.path(), kScriptedStart);
        Cmd(game, {{"cmd", "advance"}, {"seconds", 1}});
        EXPECT_EQ(Cmd(game, {{"cmd", "state"}})["supercash"], 80);
        Cmd(game, {{"cmd", "restart"}});
        Cmd(game, {{"cmd", "advance"}, {"seconds", 1}});
        EXPECT_EQ(Cmd(game, {{"cmd", "state"}})["supercash"], 80);
        EXPECT_EQ(game.Finish(), 0);
    }
    EXPECT_TRUE(StoreRecords(dir.path())["unfinished"].empty());
}

TEST(Shop, ADeclinedPurchaseGrantsNothingAndSaysSo) {
    TempDir dir;
    std::vector<std::string> args = kScriptedStart;
    args.insert(args.end(), {"--store-outcome", "declined"});
    GameProcess game(dir.path(), args);
    Cmd(game, {{"cmd", "advance"}, {"seconds", 2}});
    const Json answer = Cmd(game, {{"cmd", "shop_buy"}, {"id", "double_income"}});
    EXPECT_EQ(answer["diamonds"], 0);
    EXPECT_FALSE(answer["doubleIncomeOwned"].get<bool>());
    EXPECT_EQ(answer["alert"], "Purchase failed. Please try again.");
    EXPECT_FALSE(answer["purchasing"].get<bool>());
    const Json restore = Cmd(game, {{"cmd", "shop_restore"}});
    EXPECT_FALSE(restore["restored"].get<bool>());
    EXPECT_EQ(restore["alert"], "No purchase could be restored.");
    const Json stars = Cmd(game, {{"cmd", "stars"}, {"count", 5}});
    EXPECT_EQ(stars["opened"], "https://voltstack.example.org/store");
    EXPECT_EQ(game.Finish(), 0);
}

}  // namespace
}  // namespace vs::e2e
