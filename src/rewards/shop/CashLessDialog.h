#pragma once
// The not-enough dialog: shown whenever a purchase lacks cash or diamonds. It
// says which and leads to the right shop (the store for cash, the purchase
// menu for diamonds). One per scene; callers fill it with one of the two
// Create functions and show it.

#include <string_view>

#include "platform/audio/AudioClip.h"
#include "platform/engine/InstanceView.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneFields.h"
#include "ui/menu/MenuController.h"

namespace vs {

class Text;

class CashLessDialog : public MenuController {
public:
    /// What the player lacks; it decides the texts and which shop the button opens.
    enum class Shortage {
        Cash,      ///< the store of goods for diamonds (m_StoreMenu)
        Diamonds,  ///< the diamond packs (m_PurchaseMenu)
    };

    static constexpr std::string_view KEY_CASH_LESS = "cash_less";
    static constexpr std::string_view KEY_CASH_LESS_MSG = "cash_less_msg";
    static constexpr std::string_view KEY_BUY_CASH = "buy_cash";
    static constexpr std::string_view KEY_DIAMOND_LESS = "diamond_less";
    static constexpr std::string_view KEY_DIAMOND_LESS_MSG = "diamond_less_msg";
    static constexpr std::string_view KEY_BUY_DIAMOND = "buy_diamond";

    /// The newest dialog that woke, while it lives.
    [[nodiscard]] static CashLessDialog* Live() { return s_Live.Get(); }
    /// The dialog of the running scene; empty when there is none. Only a waking dialog sets it.
    static constexpr InstanceView<CashLessDialog, &CashLessDialog::Live> instance{};

    Ref<Text> m_Title;
    Ref<Text> m_Message;
    /// The one action button; its caption is the first text among its children.
    Ref<Button> m_Button;
    /// Where the button leads: the cash store and the diamond purchase menu.
    Ref<MenuController> m_StoreMenu;
    Ref<MenuController> m_PurchaseMenu;
    /// Played (volume 1) whenever the dialog opens.
    AudioClipPtr m_AudioClip;

    /// A copy keeps these; it leads nowhere until a Create call fills it.
    static constexpr auto SceneFields() {
        return FieldsOf<CashLessDialog>(MenuController::SceneFields(),
                                        field::Required("m_Title", &CashLessDialog::m_Title),
                                        field::Required("m_Message", &CashLessDialog::m_Message),
                                        field::Required("m_Button", &CashLessDialog::m_Button),
                                        field::Required("m_StoreMenu", &CashLessDialog::m_StoreMenu),
                                        field::Required("m_PurchaseMenu", &CashLessDialog::m_PurchaseMenu),
                                        field::Optional("m_AudioClip", &CashLessDialog::m_AudioClip));
    }

    /// The dialog filled for `shortage`, leading to its shop; nullptr when the scene has none.
    static CashLessDialog* Create(Shortage shortage);
    /// The dialog filled for "not enough cash", or nullptr when the scene has none.
    static CashLessDialog* CreateCashLessDialog() { return Create(Shortage::Cash); }
    /// The dialog filled for "not enough diamonds", or nullptr when the scene has none.
    static CashLessDialog* CreateDiamondLessDialog() { return Create(Shortage::Diamonds); }

    /// Opens the dialog and plays its sound.
    void Show() override;
    using MenuController::Show;

    /// The menu the button opens now (none before a Create call).
    [[nodiscard]] MenuController* target() const { return m_Target.Get(); }

    void Awake() override;
    void OnDestroy() override;

private:
    void Fill(std::string_view title, std::string_view message, std::string_view button, MenuController* target);
    void OpenTarget();

    Ref<MenuController> m_Target;
    static inline Ref<CashLessDialog> s_Live;
};

}  // namespace vs
