// The alert banner: each alert shows its text for a while; a new one restarts the time.

#include <gtest/gtest.h>

#include "core/game_fixture.h"
#include "platform/ui/Text.h"
#include "scenes/menus/MenuBuilders.h"
#include "ui/menu/AlertMessage.h"
#include "ui/menu/MenuController.h"

namespace vs::test {
namespace {

class AlertBanner : public GameFixture {
protected:
    AlertBanner() {
        engine.RegisterScene("MainScene", [this](Scene& s) {
            BuildMainScene(s);
            alert = &BuildAlertBanner(s);
        });
    }
    AlertMessage* alert = nullptr;
};

TEST_F(AlertBanner, ShowsEachAlertForItsTimeAndNeverTouchesTheMenus) {
    StoreReturningPlayer();
    GameManager& gm = StartMainScene();
    EXPECT_FALSE(alert->isShowing());
    EXPECT_EQ(alert->m_Text->text, "");
    gm.Alert("no_enough_cash");
    EXPECT_TRUE(alert->isShowing());
    EXPECT_EQ(alert->m_Text->text, "no_enough_cash");  // no text table: the key stands in
    EngineFixture::Run(1.5);
    gm.Alert("alert_max_level");  // a new message restarts the time
    EngineFixture::Run(1.5);
    EXPECT_TRUE(alert->isShowing());
    EXPECT_EQ(alert->m_Text->text, "alert_max_level");
    EngineFixture::Run(0.6);
    EXPECT_FALSE(alert->isShowing());
    EXPECT_EQ(MenuController::Current.Get(), nullptr);
    EXPECT_TRUE(MenuController::StackStyles().empty());
}

}  // namespace
}  // namespace vs::test
