// The menu stack: ordinary menus and dialogs, backdrops, the back action, the
// confirmation dialog and the opening motion.

#include <gtest/gtest.h>

#include "core/seams/Seams.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine_fixture.h"
#include "platform/input/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "ui/menu/ConfirmDialog.h"
#include "ui/menu/MenuAnimator.h"
#include "ui/menu/MenuController.h"
#include "ui/menu/MenuStack.h"

namespace vs::test {
namespace {

/// An ordinary menu that counts its AfterDismiss calls.
class CountingMenu : public MenuController {
public:
    // Passes on the base menu's scene fields and adds none, because the counter belongs to the
    // test and not to the scene.
    static constexpr auto SceneFields() { return FieldsOf<CountingMenu>(MenuController::SceneFields()); }
    void AfterDismiss() override { ++afterDismiss; }
    int afterDismiss = 0;
};

// Builds a small scene of menus and dialogs and keeps pointers into it. The pointers are null
// until Start() and are set again by each Build(), so nothing taken from the scene may be kept
// across a second Start(). The fixture has the same name as the class it tests, which is why the
// real one is written ::vs::MenuStack in here.
class MenuStack : public ::testing::Test, public EngineFixture {
protected:
    MenuStack() {
        // Registering builds nothing yet: Build() runs whenever the scene is loaded, so every
        // Start() gets new objects.
        engine.RegisterScene("Menus", [this](Scene& s) { Build(s); });
    }
    // The screen size is shared by the whole process. Without this, the test that sets a pad
    // screen would switch off the opening motion for the tests after it.
    ~MenuStack() override { Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight); }

    void Start() {
        engine.LoadScene("Menus");
        Step();
        Step();
    }

    // Makes one menu with its parts. The mask is its backdrop, which several menus may share;
    // stackStyle chooses between an ordinary menu and a dialog; and m_CloseOnAwake makes it start
    // closed.
    template <typename T>
    T& AddMenu(Scene& s, const char* name, GameObject* mask, bool stackStyle) {
        GameObject& object = s.CreateGameObject(name);
        object.AddComponent<RectTransform>();
        object.AddComponent<MenuAnimator>();
        auto& menu = object.AddComponent<T>();
        menu.m_UIMask = mask;
        menu.m_StackStyle = stackStyle;
        menu.m_CloseOnAwake = true;
        return menu;
    }

    void Build(Scene& s) {
        s.CreateGameObject("MenuCanvas").AddComponent<::vs::MenuStack>();
        maskA = &s.CreateGameObject("MaskA");
        maskB = &s.CreateGameObject("MaskB");
        maskA->SetActive(false);
        maskB->SetActive(false);
        // Both ordinary menus and the first dialog share maskA, while the other dialog and the
        // confirmation dialog use maskB. The sharing is what the backdrop tests depend on.
        menu1 = &AddMenu<CountingMenu>(s, "Menu1", maskA, false);
        menu2 = &AddMenu<CountingMenu>(s, "Menu2", maskA, false);
        dialogShared = &AddMenu<MenuController>(s, "DialogShared", maskA, true);
        dialogOwn = &AddMenu<MenuController>(s, "DialogOwn", maskB, true);
        // A close button and a scroll area inside menu 1.
        GameObject& close = menu1->gameObject().CreateChild("Close");
        close.AddComponent<RectTransform>();
        closeButton = &close.AddComponent<Button>();
        menu1->m_Close = closeButton;
        GameObject& area = menu1->gameObject().CreateChild("Scroll");
        area.AddComponent<RectTransform>();
        scroll = &area.AddComponent<ScrollRect>();
        scroll->viewport = area.GetComponent<RectTransform>();
        GameObject& content = area.CreateChild("Content");
        auto& contentRect = content.AddComponent<RectTransform>();
        // Gives the content a height of its own, so the scroll position has a range to move in.
        contentRect.SetSizeDelta({100.0f, 400.0f});
        scroll->content = &contentRect;
        // The confirmation dialog is marked ordinary in the scene: it must make itself a dialog.
        GameObject& confirmObject = s.CreateGameObject("Confirm");
        confirmObject.AddComponent<RectTransform>();
        confirm = &confirmObject.AddComponent<ConfirmDialog>();
        confirm->m_UIMask = maskB;
        confirm->m_CloseOnAwake = true;
        GameObject& submit = confirmObject.CreateChild("Submit");
        submit.AddComponent<RectTransform>();
        confirm->m_SubmitButton = &submit.AddComponent<Button>();
        GameObject& cancel = confirmObject.CreateChild("Cancel");
        cancel.AddComponent<RectTransform>();
        confirm->m_CancelButton = &cancel.AddComponent<Button>();
    }

    // Looks at the object's own active flag because isShowing() is about the current menu only and
    // is false even for an open dialog.
    static bool Open(const MenuController* m) { return m->gameObject().activeSelf(); }
    // Counts entries, not different dialogs: one dialog shown twice counts as 2.
    static std::size_t Dialogs() { return MenuController::StackStyles().size(); }

    GameObject* maskA = nullptr;
    GameObject* maskB = nullptr;
    CountingMenu* menu1 = nullptr;
    CountingMenu* menu2 = nullptr;
    MenuController* dialogShared = nullptr;
    MenuController* dialogOwn = nullptr;
    ConfirmDialog* confirm = nullptr;
    Button* closeButton = nullptr;
    ScrollRect* scroll = nullptr;
};

TEST_F(MenuStack, MenusStartClosedAndTheCloseButtonDismisses) {
    Start();
    EXPECT_FALSE(Open(menu1));
    EXPECT_FALSE(Open(confirm));
    menu1->Show();
    EXPECT_TRUE(menu1->isShowing());
    EXPECT_TRUE(maskA->activeSelf());
    // Goes through the button and not Dismiss(), so the link from m_Close to the menu is tested as
    // well.
    ASSERT_TRUE(closeButton->Press());
    EXPECT_FALSE(Open(menu1));
    EXPECT_FALSE(maskA->activeSelf());
    EXPECT_EQ(MenuController::Current.Get(), nullptr);
    EXPECT_EQ(menu1->afterDismiss, 1);
}

TEST_F(MenuStack, AnOrdinaryMenuClosesTheOtherMenuAndEveryDialog) {
    Start();
    menu1->Show();
    dialogOwn->Show();
    menu2->Show();
    EXPECT_FALSE(Open(menu1));
    EXPECT_FALSE(Open(dialogOwn));
    EXPECT_EQ(Dialogs(), 0u);
    EXPECT_TRUE(menu2->isShowing());
    // Menu 1, which has just closed, used the same backdrop. It must still end up visible because
    // menu 2 needs it, while maskB goes down with its dialog.
    EXPECT_TRUE(maskA->activeSelf());
    EXPECT_FALSE(maskB->activeSelf());
    EXPECT_EQ(menu1->afterDismiss, 1);
}

TEST_F(MenuStack, AnOrdinaryMenuOverADialogAloneClosesTheDialog) {
    Start();
    // No ordinary menu is current here, so closing the dialogs must not depend on there being an
    // old menu to close.
    dialogOwn->Show();
    menu1->Show();
    EXPECT_FALSE(Open(dialogOwn));
    EXPECT_EQ(Dialogs(), 0u);
    EXPECT_TRUE(menu1->isShowing());
}

TEST_F(MenuStack, ShowingTheCurrentMenuAgainKeepsItAndReturnsTheScrollToTheTop) {
    Start();
    menu1->Show();
    // 0 is the bottom and 1 is the top.
    scroll->SetVerticalNormalizedPosition(0.0f);
    menu1->Show();
    EXPECT_TRUE(menu1->isShowing());
    // Zero dismissals show that the menu stayed open and was not closed and opened again.
    EXPECT_EQ(menu1->afterDismiss, 0);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-4f);
}

TEST_F(MenuStack, ADialogShownTwiceIsListedTwiceAndLeavesOneEntryPerDismiss) {
    Start();
    dialogOwn->Show();
    dialogOwn->Show();
    EXPECT_EQ(Dialogs(), 2u);
    // Being in the dialog list and being the current menu are separate, so isShowing() cannot be
    // used to ask whether a dialog is open.
    EXPECT_FALSE(dialogOwn->isShowing());  // a dialog is never Current
    dialogOwn->Dismiss();
    EXPECT_EQ(Dialogs(), 1u);
    MenuController::DismissTopMenu();
    EXPECT_EQ(Dialogs(), 0u);
}

TEST_F(MenuStack, DismissingAMenuThatIsNotCurrentLeavesCurrentAndItsBackdrop) {
    Start();
    menu1->Show();
    // Menu 2 was never shown, yet its AfterDismiss still runs. Current and maskA belong to menu 1
    // at this moment and must stay as they are, although menu 2 has the same backdrop.
    menu2->Dismiss();
    EXPECT_EQ(menu2->afterDismiss, 1);
    EXPECT_TRUE(menu1->isShowing());
    EXPECT_TRUE(maskA->activeSelf());
}

TEST_F(MenuStack, ADialogSharingTheMenusBackdropLeavesItUpWhenItCloses) {
    struct Case {
        const char* name;
        bool menuOpen;
        bool sharedDialog;
        bool maskAfter;
    };
    // A closing dialog takes its backdrop down unless the open menu uses the same one. That holds
    // only in the first case; in the second the menu is open but uses another backdrop, and in the
    // third there is no menu.
    const Case cases[] = {
        {"shared backdrop over a menu", true, true, true},
        {"own backdrop over a menu", true, false, false},
        {"shared backdrop, no menu", false, true, false},
    };
    for (const Case& c : cases) {
        Start();  // a fresh scene per case
        MenuController* dialog = c.sharedDialog ? dialogShared : dialogOwn;
        GameObject* mask = c.sharedDialog ? maskA : maskB;
        if (c.menuOpen) menu1->Show();
        dialog->Show();
        dialog->Dismiss();
        EXPECT_EQ(mask->activeSelf(), c.maskAfter) << c.name;
    }
}

TEST_F(MenuStack, DismissTopMenuClosesTheNewestDialogFirstThenTheMenu) {
    Start();
    MenuController::DismissTopMenu();  // nothing open: nothing happens
    EXPECT_EQ(MenuController::Current.Get(), nullptr);
    menu1->Show();
    dialogShared->Show();
    dialogOwn->Show();
    // The back action closes one thing per call, the newest dialog first: dialogOwn, then
    // dialogShared, and the ordinary menu only when the dialog list is empty.
    MenuController::OnBack();
    EXPECT_FALSE(Open(dialogOwn));
    EXPECT_TRUE(Open(dialogShared));
    MenuController::OnBack();
    EXPECT_FALSE(Open(dialogShared));
    EXPECT_TRUE(menu1->isShowing());
    MenuController::OnBack();
    EXPECT_FALSE(Open(menu1));
}

TEST_F(MenuStack, DismissCurrentClosesEverythingThroughTheMenusSeam) {
    Start();
    menu1->Show();
    dialogShared->Show();
    dialogOwn->Show();
    // The scene's own stack is expected to have installed itself here. This is asserted because
    // the next line calls through the seam.
    ASSERT_TRUE(Seams::Get().menus.IsInstalled());
    Seams::Get().menus->DismissAll();
    EXPECT_FALSE(Open(menu1));
    EXPECT_FALSE(Open(dialogShared));
    EXPECT_FALSE(Open(dialogOwn));
    EXPECT_EQ(Dialogs(), 0u);
    EXPECT_FALSE(maskA->activeSelf());
    EXPECT_FALSE(maskB->activeSelf());
}

TEST_F(MenuStack, ToggleOpensAndCloses) {
    Start();
    menu1->Toggle();
    EXPECT_TRUE(menu1->isShowing());
    menu1->Toggle();
    EXPECT_FALSE(Open(menu1));
}

TEST_F(MenuStack, TheConfirmDialogIsADialogAndRunsItsSubmitOnce) {
    Start();
    menu1->Show();
    int submitted = 0;
    // The callback refers to a local variable, so it must not be run after this test has ended.
    confirm->m_OnSubmit = [&submitted] { ++submitted; };
    confirm->Show();
    EXPECT_TRUE(menu1->isShowing());  // a dialog closes nothing
    // Build() leaves m_StackStyle unset for this one, so being listed shows that it made itself a
    // dialog.
    EXPECT_EQ(Dialogs(), 1u);
    ASSERT_TRUE(confirm->m_SubmitButton->Press());
    EXPECT_EQ(submitted, 1);
    EXPECT_FALSE(Open(confirm));
    EXPECT_EQ(Dialogs(), 0u);

    confirm->m_OnSubmit = nullptr;  // no callback: submit only closes
    confirm->Show();
    ASSERT_TRUE(confirm->m_SubmitButton->Press());
    EXPECT_FALSE(Open(confirm));
    confirm->Show();
    ASSERT_TRUE(confirm->m_CancelButton->Press());
    EXPECT_FALSE(Open(confirm));
    // Still 1: neither submitting without a callback nor cancelling runs the earlier callback
    // again.
    EXPECT_EQ(submitted, 1);
}

TEST_F(MenuStack, MenusOpenWithALittleMotionExceptOnPadScreens) {
    Start();
    menu1->Show();
    Step();
    // Taken one frame after opening, while the menu is still growing. Later in the motion the
    // scale may go above 1 before it settles.
    const float during = menu1->transform().localScale().x;
    EXPECT_LT(during, 1.0f);
    // The class has to be named because testing::Test has a Run of its own, which would make the
    // plain call ambiguous.
    EngineFixture::Run(0.3);
    EXPECT_FLOAT_EQ(menu1->transform().localScale().x, 1.0f);

    Screen::SetSize(1536, 2048);  // 0.75: pad-like
    // The scene is loaded again because whether a menu has an animator is settled while it is set
    // up, not when it is shown.
    Start();
    EXPECT_FALSE(menu1->m_Animator);
    menu1->Show();
    Step();
    EXPECT_FLOAT_EQ(menu1->transform().localScale().x, 1.0f);
}

TEST(MenuAnimatorEase, StartsAtZeroEndsAtOneAndOvershootsOnTheWay) {
    EXPECT_FLOAT_EQ(MenuAnimator::Ease(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(MenuAnimator::Ease(1.0f), 1.0f);
    // A value above 1 before the end means that the menu grows a little past its full size and
    // then comes back to it.
    EXPECT_GT(MenuAnimator::Ease(0.8f), 1.0f);
}

TEST_F(MenuStack, ASceneThatReplacesTheMenusStartsWithNothingOpen) {
    Start();
    menu1->Show();
    dialogOwn->Show();
    ASSERT_EQ(MenuController::Current.Get(), menu1);
    // Current and the dialog list are static and outlive the scene. If they were not emptied, they
    // would still refer to menus of the scene that has been replaced.
    Start();  // the scene is built again: its stack replaces the old one
    EXPECT_EQ(MenuController::Current.Get(), nullptr);
    EXPECT_EQ(Dialogs(), 0u);
    // The member already points to the new scene's menu, since Build() has run again.
    menu2->Show();
    EXPECT_TRUE(menu2->isShowing());
    MenuController::OnBack();
    EXPECT_FALSE(Open(menu2)) << "the back action reaches the new scene's stack";
}

}  // namespace
}  // namespace vs::test
