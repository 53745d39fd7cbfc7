#pragma once
// The menu stack of a scene: the one open ordinary menu and the open dialogs,
// oldest first. It sits on the menu canvas and is the menus seam while it
// exists, so the hub closes menus without knowing them, and the stack of a
// scene that is gone is never reached. The rules of opening and closing are
// MenuController's; the stack keeps the record.

#include <vector>

#include "core/seams/Seams.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneFields.h"

namespace vs {

class MenuController;
class CollectMenuController;
class IncreaseMenu;

class MenuStack : public Behaviour, public IMenus {
public:
    /// The installed stack, or nullptr (a scene without menus).
    [[nodiscard]] static MenuStack* Installed() { return Seams::Get().menus.InstalledAs<MenuStack>(); }

    /// The open ordinary menu, or nullptr.
    [[nodiscard]] MenuController* current() const { return m_Current.Get(); }
    /// The open dialogs, oldest first (a dialog shown twice is listed twice).
    [[nodiscard]] const std::vector<Ref<MenuController>>& dialogs() const { return m_Dialogs; }

    /// Records `menu` (may be null) as the open ordinary menu.
    void SetCurrent(MenuController* menu) { m_Current = menu; }
    /// Records one more showing of the dialog `dialog`.
    void PushDialog(MenuController& dialog) { m_Dialogs.emplace_back(&dialog); }
    /// Removes the newest entry of `dialog`; false when it has none.
    bool RemoveDialog(const MenuController& dialog);
    /// Drops the entries of dialogs that are gone.
    void Prune();

    /// Closes everything: the open menu, then every dialog, oldest first.
    void DismissAll() override;
    /// Closes the top-most menu only: the newest dialog, else the open menu.
    void DismissTop() override;
    /// Closes every dialog, oldest first.
    void DismissDialogs();

    /// The idle earnings' collect menu and the increase menu, when the scene has them.
    Ref<CollectMenuController> m_CollectMenu;
    Ref<IncreaseMenu> m_IncreaseMenu;
    /// The rating menu, when the scene has one.
    Ref<MenuController> m_StarsMenu;

    /// What a scene builder owes the stack: nothing required.
    static constexpr auto SceneFields() {
        return FieldsOf<MenuStack>(field::Optional("m_CollectMenu", &MenuStack::m_CollectMenu),
                                   field::Optional("m_IncreaseMenu", &MenuStack::m_IncreaseMenu),
                                   field::Optional("m_StarsMenu", &MenuStack::m_StarsMenu));
    }

    /// Shows the rating menu, when the scene has one.
    void ShowStarsMenu() override;
    /// Shows the collect menu now (the hub has made the offer's checks and waited).
    void OfferIdleCash() override;
    /// True while the collect menu is open.
    [[nodiscard]] bool IsIdleCashOfferShowing() const override;
    /// Carries the open collect menu's offer over and offers anew.
    void ResetIdleCashOffer() override;
    /// Fills the increase menu with the two lists and shows it (it stays closed when both are empty).
    void ShowIncreaseMenu(const Increasements* cash, const Increasements* idle) override;

    /// Installs the stack as the menus seam until it is destroyed.
    void Awake() override;
    void OnDestroy() override;

private:
    Ref<MenuController> m_Current;
    std::vector<Ref<MenuController>> m_Dialogs;
    SeamToken m_Install;
};

}  // namespace vs
