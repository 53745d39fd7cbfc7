#pragma once
// The question before diamonds are spent: the good's picture, its price and
// what it gives. Yes runs the caller's purchase, then closes; no (or the close
// disc) closes without spending.

#include <functional>
#include <string>

#include "platform/engine/Event.h"
#include "platform/engine/InstanceView.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneFields.h"
#include "ui/menu/MenuController.h"

namespace vs {

class Image;
class Text;

class PurchaseConfirmDialog : public MenuController {
public:
    /// What yes does before the dialog closes.
    using OnConfirmPurchase = std::function<void()>;

    /// The newest dialog that woke, while it lives.
    [[nodiscard]] static PurchaseConfirmDialog* Live() { return s_Live.Get(); }
    /// The dialog of the running scene; empty when there is none.
    static constexpr InstanceView<PurchaseConfirmDialog, &PurchaseConfirmDialog::Live> instance{};

    Ref<Image> m_GoodIcon;
    Ref<Text> m_Price;
    Ref<Text> m_GoodBrief;
    Ref<Button> m_ComfirmButton;
    /// The no button (optional: the close disc also says no).
    Ref<Button> m_CancelButton;

    /// A copy keeps these.
    static constexpr auto SceneFields() {
        return FieldsOf<PurchaseConfirmDialog>(
            MenuController::SceneFields(), field::Required("m_GoodIcon", &PurchaseConfirmDialog::m_GoodIcon),
            field::Required("m_Price", &PurchaseConfirmDialog::m_Price),
            field::Required("m_GoodBrief", &PurchaseConfirmDialog::m_GoodBrief),
            field::Required("m_ComfirmButton", &PurchaseConfirmDialog::m_ComfirmButton),
            field::Optional("m_CancelButton", &PurchaseConfirmDialog::m_CancelButton));
    }

    /// Fills the dialog (the icon's sprite, the price and brief texts) and sets what yes does;
    /// returns it for the caller to show, or nullptr when the scene has none.
    static PurchaseConfirmDialog* Create(const std::string& iconSprite, const std::string& price,
                                         const std::string& brief, OnConfirmPurchase callback);

    void Awake() override;
    void OnDestroy() override;

private:
    /// The listener of the purchase asked about now.
    Subscription m_OnConfirm;
    static inline Ref<PurchaseConfirmDialog> s_Live;
};

}  // namespace vs
