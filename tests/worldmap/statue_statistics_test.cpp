// Statues on a finished building: buying and putting up, the income factor that
// reaches the delivered cash, taking down, the drop onto the roof; the top of the
// building at the last shaft; the statistics rows.

#include <gtest/gtest.h>

#include "core/util/CashUtil.h"
#include "map_world.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "worldmap/TopMostController.h"
#include "worldmap/statistics/StatisticsItem.h"
#include "worldmap/statistics/StatisticsMenu.h"
#include "worldmap/statues/Statue.h"
#include "worldmap/statues/StatueController.h"
#include "worldmap/statues/StatueItem.h"
#include "worldmap/statues/StatueMenuController.h"

namespace vs::test {
namespace {

// Runs the statue menu and the top of the building inside the real main scene. Both lookups take
// the first match and need one to exist, so call them only after Start.
class Statues : public ::testing::Test, public MapWorld {
protected:
    StatueMenuController& Menu() { return *scene().FindObjectsOfType<StatueMenuController>(true).front(); }
    TopMostController& Top() { return *scene().FindObjectsOfType<TopMostController>(true).front(); }
    /// What 100 delivered cash adds to the wallet now.
    double Delivered() {
        // This really pays into the wallet, so each call leaves it richer. Only the difference
        // counts: a factor of 1.5 reads as 150.
        const double before = gm().TotalCash();
        gm().AddCash(100.0);
        return gm().TotalCash() - before;
    }
};

// Follows one stage through buying, replacing, putting up again and taking down. The purchases
// leave 1000 - 100 = 900 and then 900 - 800 = 100 diamonds. Each choice closes the menu, so Show
// comes before every press.
TEST_F(Statues, AStatueRaisesTheDeliveredCashWhileItStandsAndOnlyOneCounts) {
    Store(15, {"Country1"}, 0, 1000);
    Start();
    StatueMenuController& menu = Menu();
    ASSERT_TRUE(menu.m_ButtonBuild->gameObject().activeInHierarchy()) << "the finished building offers a statue";
    EXPECT_FLOAT_EQ(static_cast<float>(Delivered()), 100.0f);

    menu.Show();
    ASSERT_TRUE(menu.m_Items[1]->m_ButtonBuild->Press());  // Copper, 100 diamonds
    EXPECT_EQ(gm().TotalSuperCash(), 900);
    EXPECT_FALSE(menu.isShowing()) << "putting a statue up closes the menu";
    EXPECT_DOUBLE_EQ(Delivered(), 150.0);
    // Stored statue numbers are one higher than the row index: row 1 is statue 2, and row 3 is
    // statue 4. One key holds the standing statue, and a separate key for each model holds whether
    // it was bought.
    EXPECT_EQ(PrefsExt::For("Country1").GetInt(Key::STATUE), 2);
    EXPECT_EQ(PrefsExt::For("Country1").GetInt(".statue2"), Statue::USED);
    EXPECT_TRUE(menu.m_ButtonConfig->gameObject().activeInHierarchy());
    EXPECT_FALSE(menu.m_ButtonBuild->gameObject().activeInHierarchy());

    menu.Show();
    ASSERT_TRUE(menu.m_Items[3]->m_ButtonBuild->Press());  // Golden, 800 diamonds
    EXPECT_EQ(gm().TotalSuperCash(), 100);
    // Copper adds 50 % and Golden 200 %. If both counted, 100 would become 350.
    EXPECT_DOUBLE_EQ(Delivered(), 300.0) << "Golden replaces Copper: x3, not x3.5";

    menu.Show();
    ASSERT_TRUE(menu.m_Items[1]->m_ButtonUse->gameObject().activeInHierarchy()) << "Copper stays bought";
    ASSERT_TRUE(menu.m_Items[1]->m_ButtonUse->Press());
    EXPECT_EQ(gm().TotalSuperCash(), 100) << "putting up a bought statue costs nothing";
    EXPECT_DOUBLE_EQ(Delivered(), 150.0);

    menu.Show();
    ASSERT_TRUE(menu.m_Current->m_ButtonUnuse->Press());
    EXPECT_DOUBLE_EQ(Delivered(), 100.0) << "taken down, the factor is gone";
    // Taking a statue down removes the key instead of storing a zero. HasKey is given the full key
    // here, stage name included, while PrefsExt::For adds the stage itself.
    EXPECT_FALSE(PrefsExt::HasKey("Country1" + std::string(Key::STATUE)));
    EXPECT_EQ(menu.m_Statue(), nullptr);
    EXPECT_TRUE(menu.m_ButtonBuild->gameObject().activeInHierarchy());
    EXPECT_EQ(PrefsExt::For("Country1").GetInt(".statue4"), Statue::USED) << "bought models stay bought";
}

TEST_F(Statues, WithoutTheDiamondsNothingIsBought) {
    Store(15, {"Country1"}, 0, 50);
    Start();
    StatueMenuController& menu = Menu();
    menu.Show();
    // The press itself succeeds although 50 diamonds do not cover the price of 100. The refusal
    // comes afterwards, as a dialog, with the wallet and the stored state left as they were.
    ASSERT_TRUE(menu.m_Items[1]->m_ButtonBuild->Press());
    EXPECT_EQ(gm().TotalSuperCash(), 50);
    EXPECT_EQ(PrefsExt::For("Country1").GetInt(".statue2"), Statue::UNBOUGHT);
    EXPECT_EQ(menu.m_Statue(), nullptr);
    ASSERT_EQ(MenuController::StackStyles().size(), 1u) << "the diamond-less dialog";
}

TEST_F(Statues, TheStandingStatueIsPutUpAgainWhenTheStageLoadsAndDropsOntoTheRoof) {
    Store(15, {"Country1"}, 0);
    // Both keys are needed: the model must be marked as bought and also be the one that stands.
    // The next test stores only the second key and gets no statue.
    PrefsExt::For("Country1").SetInt(".statue3", Statue::USED);
    PrefsExt::For("Country1").SetInt(Key::STATUE, 3);
    Start();
    StatueMenuController& menu = Menu();
    ASSERT_NE(menu.m_Statue(), nullptr);
    EXPECT_DOUBLE_EQ(Delivered(), 200.0) << "Silvern, +100 %, counts from the first frame";
    EngineFixture::Run(3.0);
    ASSERT_NE(menu.m_Statue(), nullptr);
    EXPECT_TRUE(menu.m_Statue()->IsResting()) << "after one bounce it rests on the roof";
    // The first contact is the landing and the second comes after the bounce. Three seconds are
    // enough for both and for the statue to settle.
    EXPECT_EQ(menu.m_Statue()->m_CollisionTimes, 2);
    // The statue's resting height is measured from the top object's own position, so it holds
    // wherever the last shaft puts the top.
    const float terrace = Top().gameObject().transform.position().y + 3.6f;
    EXPECT_NEAR(menu.m_Statue()->transform().position().y, terrace, 0.05f);
}

TEST_F(Statues, AStoredStatueTheStageNeverBoughtDoesNotStand) {
    Store(15, {"Country1"}, 0);
    PrefsExt::For("Country1").SetInt(Key::STATUE, 4);
    Start();
    EXPECT_EQ(Menu().m_Statue(), nullptr);
    EXPECT_DOUBLE_EQ(Delivered(), 100.0);
}

TEST_F(Statues, TheStatueIsOfferedOnlyOnceTheLastShaftStands) {
    // Fifteen shafts finish the building, so this starts one short. The huge wallet keeps cash
    // from being the reason for anything seen here.
    Store(14, {"Country1"}, 1e30);
    Start();
    TopMostController& top = Top();
    ASSERT_TRUE(top.m_BuildStatueButton);
    EXPECT_FALSE(top.m_BuildStatueButton->activeSelf());
    EXPECT_TRUE(top.m_NewShaftButtons.front()->activeSelf());
    gm().NewShaft(true);
    // The signs and the statue button swap within NewShaft itself, as no frame is stepped before
    // the checks.
    EXPECT_TRUE(top.m_BuildStatueButton->activeSelf());
    for (const auto& sign : top.m_NewShaftButtons) EXPECT_FALSE(sign->activeSelf());
}

class Statistics : public ::testing::Test, public MapWorld {};

TEST_F(Statistics, ListsTheOpenStagesWithTheCurrentOneLive) {
    Store(3, {"Country1", "Country2", "Country3"}, 0);
    // Lock state 1 means for sale and 2 means open, which is what Store writes for the listed
    // stages. Only open ones get a row.
    SetLock("Country4", 1);
    const PrefsWrapper c2 = PrefsExt::For("Country2");
    c2.SetDouble(Key::IDLECASH, 12.5);
    c2.SetInt(Key::SHAFTNUM, 4);
    c2.SetInt(Key::MICENUM, 9);
    c2.SetInt(Key::TOTALLEVEL, 30);
    Start();
    auto* menu = scene().FindObjectsOfType<StatisticsMenu>(true).front();
    menu->Show();
    Step();
    ASSERT_EQ(menu->RowCount(), 3) << "Country1 to Country3; Country4 is only for sale";
    std::vector<StatisticsItem*> rows;
    for (const auto& child : menu->m_Content->children()) rows.push_back(child->GetComponent<StatisticsItem>());
    // Collects a row's texts in display order: income per second, shafts, mice, total levels.
    // Index 1 is therefore the shaft count and index 3 the levels.
    auto figures = [](const StatisticsItem& row) {
        std::vector<std::string> texts;
        for (const auto& text : row.m_Data) texts.push_back(text->text);
        return texts;
    };
    EXPECT_EQ(figures(*rows[0])[1], "3") << "the current stage's shafts, live";
    EXPECT_EQ(figures(*rows[0])[3], std::to_string(gm().CalcTotalLevels()));
    EXPECT_EQ(figures(*rows[1]), (std::vector<std::string>{CashUtil::CashToString(12.5) + "/second", "4", "9", "30"}));
    // Nothing but the lock state was stored for Country3, so its missing figures read as zero and
    // it still gets a row.
    EXPECT_EQ(figures(*rows[2]), (std::vector<std::string>{CashUtil::CashToString(0.0) + "/second", "0", "0", "0"})) << "opened, never played";
    EXPECT_EQ(rows[1]->m_Icon->sprite, "icons/country/2");

    gm().NewShaft(true);
    menu->Show();
    Step();
    rows.clear();
    for (const auto& child : menu->m_Content->children()) {
        // Rows from the first Show can still be among the children while they are being destroyed.
        // Counting them would give more than three and could put an outdated row first.
        if (!child->IsDestroying()) rows.push_back(child->GetComponent<StatisticsItem>());
    }
    ASSERT_EQ(rows.size(), 3u) << "reopening rebuilds the rows";
    EXPECT_EQ(figures(*rows[0])[1], "4") << "the current row follows the live figures before any backup";
}

}  // namespace
}  // namespace vs::test
