#pragma once
// Every pop-up of the game is a menu. Two kinds exist: ordinary menus, of which
// at most one is open (Current), and stack-style menus (dialogs), which open on
// top of whatever is open and are kept oldest first in StackStyles. The scene's
// MenuStack keeps that record; without one (a scene without a menu canvas) a
// menu still opens and closes, but none is Current. The base class shows and
// hides the dimming backdrop behind menus, plays the opening motion and the
// menu sound, and closes menus on request.
//
// Scene values are in SceneFields(). A menu that should start closed is built
// active with m_CloseOnAwake set, so that it wakes (and wires its close button)
// with the scene and hides itself at once.

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/InstanceView.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneFields.h"

namespace vs {

class Button;
class ScrollRect;
class MenuAnimator;

class MenuController : public Behaviour {
public:
    /// The open ordinary menu of the scene's stack, or nullptr.
    [[nodiscard]] static MenuController* OpenMenu();
    /// The open ordinary menu, or none (read from the scene's stack).
    static constexpr InstanceView<MenuController, &MenuController::OpenMenu> Current{};
    /// The open stack-style menus, oldest first (a dialog shown twice is listed twice);
    /// empty without a stack.
    [[nodiscard]] static const std::vector<Ref<MenuController>>& StackStyles();

    /// The backdrop shown behind the menu while it is open; several menus may share one.
    Ref<GameObject> m_UIMask;
    /// The close button, or none; wired to Dismiss() when the menu wakes.
    Ref<Button> m_Close;
    /// The menu hides itself when it wakes.
    bool m_CloseOnAwake = false;
    /// A dialog: opens on top of everything and never becomes Current.
    bool m_StackStyle = false;
    /// Found at wake: the first scroll area among the children, or none.
    Ref<ScrollRect> m_ScrollArea;
    /// Found at wake: the opening motion on the menu or its panel, or none (dropped on pad-like screens).
    Ref<MenuAnimator> m_Animator;

    /// A copy keeps these and finds its scroll area and motion when it wakes.
    static constexpr auto SceneFields() {
        return FieldsOf<MenuController>(field::Optional("m_UIMask", &MenuController::m_UIMask),
                                        field::Optional("m_Close", &MenuController::m_Close),
                                        field::Optional("m_CloseOnAwake", &MenuController::m_CloseOnAwake),
                                        field::Optional("m_StackStyle", &MenuController::m_StackStyle));
    }

    /// Opens this menu: an ordinary menu first closes another Current menu and every
    /// dialog; then the backdrop and the menu show, the motion starts and the menu sound plays.
    virtual void Show();
    /// `mask`, when given, becomes this menu's backdrop from now on; then Show().
    void Show(GameObject* mask);
    /// Closes this menu (see the stack rules in the source).
    virtual void Dismiss();
    /// Runs after an ordinary menu was dismissed, whether or not it was Current.
    virtual void AfterDismiss() {}
    /// Dismiss() when showing, else Show().
    void Toggle();
    /// True exactly when this menu is Current (never for a dialog).
    [[nodiscard]] bool isShowing() const;

    /// Closes everything: the Current menu, then every dialog, oldest first.
    static void DismissCurrent();
    /// Closes the top-most menu only: the newest dialog, else the Current menu.
    static void DismissTopMenu();
    /// The back action (Escape, a phone's back key): closes the top-most menu.
    static void OnBack();

    /// Screens whose shorter side is at least this fraction of the longer open menus without motion.
    static constexpr float kPadAspect = 0.749f;
    /// Whether the current screen is pad-like.
    [[nodiscard]] static bool IsPadScreen();

    void Awake() override;
};

}  // namespace vs
