// The bottom bar: its buttons shown and hidden by index, through the seam the
// hub calls, with indices outside the bar ignored.

#include <gtest/gtest.h>

#include "core/seams/Seams.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine_fixture.h"
#include "ui/hud/BottomBarController.h"

namespace vs::test {
namespace {

// Builds a bar of five child buttons and works it both directly and through the bottom bar seam,
// which hands out the live controller while one exists and a default without effect afterwards.
// Visibility is read back by index through IsShown, and ShownCount sums it over the bar to reveal
// changes to other buttons.
class BottomBar : public ::testing::Test, public EngineFixture {
protected:
    BottomBar() {
        engine.RegisterScene("Bar", [this](Scene& s) {
            GameObject& root = s.CreateGameObject("BottomBar");
            bar = &root.AddComponent<BottomBarController>();
            for (const char* name : {"Shop", "Store", "Ads", "Skill", "Map"}) {
                bar->m_Buttons.emplace_back(&root.CreateChild(name));
            }
        });
        engine.LoadScene("Bar");
        Step();
    }
    [[nodiscard]] int ShownCount() const {
        int shown = 0;
        for (int i = 0; i < 5; ++i) shown += bar->IsShown(i) ? 1 : 0;
        return shown;
    }
    BottomBarController* bar = nullptr;
};

TEST_F(BottomBar, TheSeamShowsAndHidesButtonsByIndex) {
    IBottomBar& seam = Seams::Get().bottomBar.Get();
    ASSERT_EQ(&seam, bar) << "the bar answers for the bottom bar while it lives";
    // The call goes through the interface and the result is read from the controller, so this
    // covers the whole path; four of five buttons remain.
    seam.SetButtonVisible(IBottomBar::BTN_SKILL, false);
    EXPECT_FALSE(bar->IsShown(IBottomBar::BTN_SKILL));
    EXPECT_EQ(ShownCount(), 4);
    bar->ShowButton(IBottomBar::BTN_SKILL);
    EXPECT_TRUE(bar->m_Buttons[IBottomBar::BTN_SKILL]->activeSelf());
    bar->HideAllButtons();
    EXPECT_EQ(ShownCount(), 0);
    bar->ShowButton(IBottomBar::BTN_MAP, true);
    EXPECT_EQ(ShownCount(), 1);
}

TEST_F(BottomBar, IndicesOutsideTheBarAreIgnored) {
    // With five buttons the valid indices are 0 to 4, so -1 and 5 are the nearest ones outside on
    // either side.
    for (int index : {-1, 5, 7}) {
        bar->ShowButton(index, false);
        bar->HideButton(index);
        EXPECT_FALSE(bar->IsShown(index));
    }
    // None of the ignored calls may have hidden a real button instead.
    EXPECT_EQ(ShownCount(), 5);
}

TEST_F(BottomBar, TheSeamFallsBackOnceTheBarIsGone) {
    engine.RegisterScene("Empty", [](Scene& s) { s.CreateGameObject("Nothing"); });
    // Loading another scene takes the bar away with its own scene; the frames after it run before
    // the seam is asked again.
    engine.LoadScene("Empty");
    Step();
    Step();
    EXPECT_EQ(Seams::Get().bottomBar.InstalledAs<BottomBarController>(), nullptr);
    Seams::Get().bottomBar->SetButtonVisible(IBottomBar::BTN_MAP, false);  // the default: nothing happens
}

}  // namespace
}  // namespace vs::test
