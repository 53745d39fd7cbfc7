#pragma once
// The menus and dialogs as the hub reaches them. The menu stack of the main
// scene implements it (ui/menu/MenuStack); each default answers as a game
// without menus: nothing is open and nothing opens.

namespace vs {

struct Increasements;

struct IMenus {
    virtual ~IMenus() = default;
    /// Closes every open menu and dialog.
    virtual void DismissAll() {}
    /// Closes the top-most menu only: the newest dialog, else the open menu.
    virtual void DismissTop() {}
    /// True when the top menu is the lucky wheel's video offer (the idle cash offer waits then).
    [[nodiscard]] virtual bool IsLuckyWheelOfferOnTop() const { return false; }
    /// Shows the rating stars menu.
    virtual void ShowStarsMenu() {}
    /// Shows the idle earnings' collect menu; the hub has made the offer's checks.
    virtual void OfferIdleCash() {}
    /// True while the collect menu is open.
    [[nodiscard]] virtual bool IsIdleCashOfferShowing() const { return false; }
    /// The game came back while the collect menu was open: carry its offer over and offer anew.
    virtual void ResetIdleCashOffer() {}
    /// Shows the increase menu with the two boards' lists (either may be null); it
    /// stays closed when both are empty.
    virtual void ShowIncreaseMenu(const Increasements* /*cash*/, const Increasements* /*idle*/) {}
};

}  // namespace vs
