#include "ui/menu/MenuController.h"

#include <algorithm>

#include "core/game/GameHooks.h"
#include "core/game/GameManager.h"
#include "platform/input/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"
#include "ui/menu/MenuAnimator.h"

namespace vs {

bool MenuController::IsPadScreen() {
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    const float longer = std::max(w, h);
    return longer > 0.0f && std::min(w, h) / longer >= kPadAspect;
}

void MenuController::Awake() {
    InstallHooks();
    if (m_Close) {
        // The most-derived Dismiss runs: a dialog that closes differently keeps its rule.
        m_Close->onClick.AddListener(*this, [this] { Dismiss(); });
    }
    m_ScrollArea = gameObject().GetComponentInChildren<ScrollRect>(true);
    m_Animator = gameObject().GetComponentInChildren<MenuAnimator>(true);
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
    if (m_StackStyle) {
        StackStyles.emplace_back(this);
    } else {
        // Opening an ordinary menu closes the other ordinary menu and every dialog,
        // also when the dialogs were opened over no menu at all.
        if (Current && Current.Get() != this) {
            DismissCurrent();
        } else {
            DismissDialogs();
        }
        Current = this;
    }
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
    if (m_StackStyle) {
        MenuController* current = Current.Get();
        if (m_UIMask && (!current || current->m_UIMask.Get() != m_UIMask.Get())) {
            m_UIMask->SetActive(false);
        }
        // One dismissal takes one entry: a dialog shown twice stays listed once.
        const auto it = std::find_if(StackStyles.rbegin(), StackStyles.rend(),
                                     [this](const Ref<MenuController>& m) { return m.Get() == this; });
        if (it != StackStyles.rend()) {
            StackStyles.erase(std::next(it).base());
        }
        return;
    }
    if (Current.Get() == this) {
        Current = nullptr;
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

void MenuController::PruneStack() {
    std::erase_if(StackStyles, [](const Ref<MenuController>& m) { return !m; });
}

void MenuController::DismissCurrent() {
    if (MenuController* current = Current.Get()) {
        current->Dismiss();
    }
    DismissDialogs();
}

void MenuController::DismissDialogs() {
    PruneStack();
    const std::vector<Ref<MenuController>> open = StackStyles;
    for (const Ref<MenuController>& menu : open) {
        if (MenuController* dialog = menu.Get()) {
            dialog->Dismiss();
        }
    }
}

void MenuController::DismissTopMenu() {
    PruneStack();
    if (!StackStyles.empty()) {
        // The dialog's own Dismiss removes its newest entry, which is the top one;
        // removing the entry first as well would drop a second entry of a dialog
        // shown twice. The entry goes in any case, even if an override kept it.
        MenuController* top = StackStyles.back().Get();
        const std::size_t before = StackStyles.size();
        top->Dismiss();
        if (StackStyles.size() == before) {
            StackStyles.pop_back();
        }
        return;
    }
    if (MenuController* current = Current.Get()) {
        current->Dismiss();
    }
}

void MenuController::OnBack() {
    DismissTopMenu();
}

void MenuController::ResetStack() {
    Current = nullptr;
    StackStyles.clear();
}

void MenuController::InstallHooks() {
    GameHooks& hooks = GameHooks::Get();
    if (!hooks.dismissAllMenus) {
        hooks.dismissAllMenus = [] { DismissCurrent(); };
    }
    if (!hooks.dismissTopMenu) {
        hooks.dismissTopMenu = [] { DismissTopMenu(); };
    }
}

}  // namespace vs
