#pragma once
// The shop of real-money products: the diamond packs and the permanent double
// income, bought through the purchase service. Its note says plainly which
// store answers (the desktop's test store takes no money) and when the store
// has nothing to sell.

#include <string_view>

#include "platform/engine/Object.h"
#include "platform/engine/SceneFields.h"
#include "ui/menu/MenuController.h"

namespace vs {

class Text;

class IAPMenu : public MenuController {
public:
    /// True while a real-money purchase is under way: the backup at pause leaves the
    /// pop-ups open and no idle cash is offered meanwhile.
    static inline bool IsPurchasing = false;

    static constexpr std::string_view KEY_TEST_STORE = "shop_test_store";
    static constexpr std::string_view KEY_NO_PRODUCTS = "shop_no_products";

    /// The diamond counters of the stage view and of the world-map view, where the diamonds fly.
    Ref<GameObject> m_IconDiamond;
    Ref<GameObject> m_IconDiamondInMapView;
    /// The line under the products naming the store (and when it sells nothing).
    Ref<Text> m_StoreNote;

    /// A copy keeps these.
    static constexpr auto SceneFields() {
        return FieldsOf<IAPMenu>(MenuController::SceneFields(),
                                 field::Optional("m_IconDiamond", &IAPMenu::m_IconDiamond),
                                 field::Optional("m_IconDiamondInMapView", &IAPMenu::m_IconDiamondInMapView),
                                 field::Optional("m_StoreNote", &IAPMenu::m_StoreNote));
    }

    /// Points every collect button of the menu at the diamond counter in view, then opens.
    void Show() override;
    using MenuController::Show;
    void Awake() override;

private:
    void WriteStoreNote();
};

}  // namespace vs
