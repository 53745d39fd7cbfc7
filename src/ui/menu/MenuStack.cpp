/*
 * Keeps the record of open menus and answers the hub's requests to show or close them. Awake
 * installs the stack as the menus seam and OnDestroy gives the seam back, so requests arrive only
 * between the two. Showing goes through optional references, and a request for a menu the scene
 * lacks does nothing. Closing calls each menu's own Dismiss, which may change the list of dialogs
 * during the call.
 */
#include "ui/menu/MenuStack.h"

#include <algorithm>

#include "ui/menu/CollectMenuController.h"
#include "ui/menu/IncreaseMenu.h"
#include "ui/menu/MenuController.h"

namespace vs {

void MenuStack::Awake() {
    m_Install = Seams::Get().menus.Install(*this);
}

void MenuStack::OnDestroy() {
    m_Install.Reset();
}

void MenuStack::ShowStarsMenu() {
    if (MenuController* stars = m_StarsMenu.Get()) stars->Show();
}

void MenuStack::OfferIdleCash() {
    if (CollectMenuController* menu = m_CollectMenu.Get()) menu->Show();
}

bool MenuStack::IsIdleCashOfferShowing() const {
    const CollectMenuController* menu = m_CollectMenu.Get();
    return menu && menu->isShowing();
}

void MenuStack::ResetIdleCashOffer() {
    if (CollectMenuController* menu = m_CollectMenu.Get()) menu->Reset();
}

void MenuStack::ShowIncreaseMenu(const Increasements* cash, const Increasements* idle) {
    if (IncreaseMenu* menu = m_IncreaseMenu.Get()) {
        menu->Create(cash, idle);
        menu->Show();
    }
}

bool MenuStack::RemoveDialog(const MenuController& dialog) {
    const auto it = std::find_if(m_Dialogs.rbegin(), m_Dialogs.rend(),
                                 [&dialog](const Ref<MenuController>& m) { return m.Get() == &dialog; });
    if (it == m_Dialogs.rend()) {
        return false;
    }
    // A reverse iterator's base lies one element further on, hence the step before converting. In
    // the list A, B, A the search for A stops at index 2, and next(it).base() is index 2 again,
    // leaving A, B.
    m_Dialogs.erase(std::next(it).base());
    return true;
}

void MenuStack::Prune() {
    std::erase_if(m_Dialogs, [](const Ref<MenuController>& m) { return !m; });
}

void MenuStack::DismissAll() {
    if (MenuController* menu = current()) {
        menu->Dismiss();
    }
    DismissDialogs();
}

void MenuStack::DismissDialogs() {
    Prune();
    // Walks a copy, because Dismiss removes entries from m_Dialogs and would invalidate the loop's
    // iterators.
    const std::vector<Ref<MenuController>> open = m_Dialogs;
    for (const Ref<MenuController>& menu : open) {
        if (MenuController* dialog = menu.Get()) {
            dialog->Dismiss();
        }
    }
}

void MenuStack::DismissTop() {
    // Pruning first ensures that back() refers to a living dialog, which is why it is used below
    // without a null check.
    Prune();
    if (!m_Dialogs.empty()) {
        // The dialog's own Dismiss removes its newest entry, which is the top one;
        // removing the entry first as well would drop a second entry of a dialog
        // shown twice. The entry goes in any case, even if an override kept it.
        MenuController* top = m_Dialogs.back().Get();
        const std::size_t before = m_Dialogs.size();
        top->Dismiss();
        if (m_Dialogs.size() == before) {
            m_Dialogs.pop_back();
        }
        return;
    }
    if (MenuController* menu = current()) {
        menu->Dismiss();
    }
}

}  // namespace vs
