/*
 * Prepares the shop each time it opens: the collect buttons get their flight's end point and the
 * store note is written anew, then the base class shows the menu.
 */
#include "rewards/shop/IAPMenu.h"

#include <string>

#include "core/game/GameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Services.h"
#include "platform/ui/Text.h"
#include "ui/effects/CollectButton.h"
#include "ui/menu/MenuText.h"

namespace vs {

void IAPMenu::Awake() {
    WriteStoreNote();
    MenuController::Awake();
}

void IAPMenu::WriteStoreNote() {
    Text* note = m_StoreNote.Get();
    if (!note) return;
    const IPurchaseService& store = Services::Purchases();
    std::string text;
    if (store.IsTestStore()) text = menu::Localize(KEY_TEST_STORE);
    if (store.Products().empty()) {
        // Both remarks can apply, each on its own line; when neither does, the empty text clears
        // an earlier note.
        if (!text.empty()) text += "\n";
        text += menu::Localize(KEY_NO_PRODUCTS);
    }
    note->text = text;
}

void IAPMenu::Show() {
    const GameManager* manager = GameManager::Instance.Get();
    // The map's counter is used only when the map is open and that counter is set; otherwise the
    // stage's counter serves, also when there is no manager.
    GameObject* endMark = manager && manager->IsWorldMapOpened() && m_IconDiamondInMapView
                              ? m_IconDiamondInMapView.Get()
                              : m_IconDiamond.Get();
    for (CollectButton* button : gameObject().GetComponentsInChildren<CollectButton>(true)) {
        button->m_EndMark = endMark;
    }
    WriteStoreNote();
    MenuController::Show();
}

}  // namespace vs
