/*
 * Opens and closes menus under two rules: an ordinary menu takes the single current slot of the
 * scene's MenuStack, while a stack-style menu is pushed as a dialog. Show settles the stack before
 * it activates the menu, and Dismiss deactivates the menu before it updates the stack. Awake has
 * to come first, since it wires the close button and finds the scroll area and the motion that
 * Show uses.
 */
#include "ui/menu/MenuController.h"

#include <algorithm>

#include "core/game/GameManager.h"
#include "platform/input/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"
#include "ui/menu/MenuAnimator.h"
#include "ui/menu/MenuStack.h"

namespace vs {

// Orientation does not matter: 2048 by 1536 and 1536 by 2048 both give 0.75 and count as pad-like,
// 1920 by 1080 gives 0.5625 and does not. A screen of size zero is ruled out before the division.
bool MenuController::IsPadScreen() {
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    const float longer = std::max(w, h);
    return longer > 0.0f && std::min(w, h) / longer >= kPadAspect;
}

MenuController* MenuController::OpenMenu() {
    const MenuStack* stack = MenuStack::Installed();
    return stack ? stack->current() : nullptr;
}

const std::vector<Ref<MenuController>>& MenuController::StackStyles() {
    // The caller gets a reference, so the empty list has to outlive the call.
    static const std::vector<Ref<MenuController>> none;
    const MenuStack* stack = MenuStack::Installed();
    return stack ? stack->dialogs() : none;
}

void MenuController::Awake() {
    if (m_Close) {
        // The most-derived Dismiss runs: a dialog that closes differently keeps its rule.
        m_Close->onClick.AddListener(*this, [this] { Dismiss(); });
    }
    m_ScrollArea = gameObject().GetComponentInChildren<ScrollRect>(true);
    m_Animator = gameObject().GetComponentInChildren<MenuAnimator>(true);
    // The pointer is cleared as well because Show triggers whatever m_Animator holds, and
    // SetTrigger would put even a disabled motion at its start scale.
    if (m_Animator && IsPadScreen()) {
        m_Animator->SetEnabled(false);
        m_Animator = nullptr;
    }
    if (m_CloseOnAwake) {
        gameObject().SetActive(false);
    }
}

void MenuController::Show(GameObject* mask) {
    if (mask) {
        m_UIMask = mask;
    }
    Show();
}

void MenuController::Show() {
    MenuStack* stack = MenuStack::Installed();
    if (m_StackStyle) {
        if (stack) stack->PushDialog(*this);
    } else {
        // Opening an ordinary menu closes the other ordinary menu and every dialog,
        // also when the dialogs were opened over no menu at all.
        if (stack) {
            // Showing the menu that is already current must not close it, so in that case just the
            // dialogs go.
            if (MenuController* current = stack->current(); current && current != this) {
                stack->DismissAll();
            } else {
                stack->DismissDialogs();
            }
            // Comes after the dismissals, which would otherwise take this menu down as the current
            // one.
            stack->SetCurrent(this);
        }
    }
    // A menu placed off to the side in the scene is brought to the middle: (1200, 40, 5) becomes
    // (0, 40, 0). One already at x 0 is not moved and keeps its z.
    Vector3 position = transform().position();
    if (position.x != 0.0f) {
        transform().SetPosition({0.0f, position.y, 0.0f});
    }
    if (m_ScrollArea) {
        m_ScrollArea->SetVerticalNormalizedPosition(1.0f);
    }
    if (m_UIMask) {
        m_UIMask->SetActive(true);
    }
    gameObject().SetActive(true);
    if (m_Animator) {
        m_Animator->SetTrigger(MenuAnimator::kShowTrigger);
    }
    if (GameManager* manager = GameManager::Instance.Get()) {
        manager->OnMenuShow();
    }
}

void MenuController::Dismiss() {
    gameObject().SetActive(false);
    MenuStack* stack = MenuStack::Installed();
    if (m_StackStyle) {
        MenuController* current = Current.Get();
        // A dialog that shares its backdrop with the current menu leaves it up, because that menu
        // still needs it.
        if (m_UIMask && (!current || current->m_UIMask.Get() != m_UIMask.Get())) {
            m_UIMask->SetActive(false);
        }
        // One dismissal takes one entry: a dialog shown twice stays listed once.
        if (stack) stack->RemoveDialog(*this);
        return;
    }
    // Just the holder of the slot clears it, so dismissing a menu that is not current leaves the
    // open menu's record and backdrop alone.
    if (stack && stack->current() == this) {
        stack->SetCurrent(nullptr);
        if (m_UIMask) {
            m_UIMask->SetActive(false);
        }
    }
    AfterDismiss();
}

void MenuController::Toggle() {
    if (isShowing()) {
        Dismiss();
    } else {
        Show();
    }
}

bool MenuController::isShowing() const {
    return Current.Get() == this;
}

void MenuController::DismissCurrent() {
    if (MenuStack* stack = MenuStack::Installed()) stack->DismissAll();
}

void MenuController::DismissTopMenu() {
    if (MenuStack* stack = MenuStack::Installed()) stack->DismissTop();
}

void MenuController::OnBack() {
    DismissTopMenu();
}

}  // namespace vs
