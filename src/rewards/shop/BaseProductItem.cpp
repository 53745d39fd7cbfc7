/*
 * Connects a shop row to the purchase service and to the menu's shared IsPurchasing flag. Buy
 * raises the flag and sends the request; OnPurchaseSucc and OnPurchaseFail lower it again. Rows
 * are looked up by searching the scene at each call, and the price for analytics is fetched only
 * when LogSuccess first needs it.
 */
#include "rewards/shop/BaseProductItem.h"

#include <algorithm>

#include "core/game/GameManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "rewards/shop/IAPMenu.h"

namespace vs {

// Compares ids exactly and returns the first match in the order the scene search yields, so two
// rows with the same id would resolve to the earlier one.
BaseProductItem* BaseProductItem::ForProduct(std::string_view productId) {
    for (BaseProductItem* item : All()) {
        if (item->m_ProductId == productId) return item;
    }
    return nullptr;
}

std::vector<BaseProductItem*> BaseProductItem::All() {
    // Searched, not registered: the rows of a shop that was never opened have not woken.
    Engine* engine = Engine::CurrentOrNull();
    // With no engine running the list is empty, and ForProduct then returns nullptr.
    if (!engine) return {};
    std::vector<BaseProductItem*> items;
    for (BaseProductItem* item : engine->ActiveScene().FindObjectsOfType<BaseProductItem>(true)) {
        // A row already being destroyed is left out, so no caller picks one that is about to go.
        if (!item->IsDestroying()) items.push_back(item);
    }
    return items;
}

void BaseProductItem::Awake() {
    const StoreProduct* product = Services::Purchases().FindProduct(m_ProductId);
    // A dash stands in for the price when the service has no such product.
    if (Text* price = m_PriceText.Get()) price->text = product ? product->localizedPriceString : "-";
    if (Button* button = m_IAPButton.Get()) {
        // A product the store does not sell cannot be bought here.
        button->SetInteractable(product != nullptr);
        button->onClick.AddListener(*this, [this] { Buy(); });
    }
}

void BaseProductItem::Buy() {
    // Raised before the request: if the answer arrived during the Purchase call, raising it
    // afterwards would undo the handler's reset and leave it stuck at true.
    IAPMenu::IsPurchasing = true;
    Services::Purchases().Purchase(m_ProductId);
}

void BaseProductItem::InitPriceInfo() {
    // A price above 0 marks the data as fetched. A product that isn't found leaves both fields
    // untouched, so the next call tries again.
    if (m_Price > 0.0f) return;
    if (const StoreProduct* product = Services::Purchases().FindProduct(m_ProductId)) {
        m_Price = static_cast<float>(product->localizedPrice);
        m_Currency = product->isoCurrencyCode;
    }
}

void BaseProductItem::OnPurchaseSucc() {
    IAPMenu::IsPurchasing = false;
    if (GameManager* manager = GameManager::Instance.Get()) manager->PlayAudioSource(m_AudioOnSucc, 1.0f);
}

void BaseProductItem::OnPurchaseFail() {
    IAPMenu::IsPurchasing = false;
    if (GameManager* manager = GameManager::Instance.Get()) {
        manager->Alert("purchase_fail");
        manager->PlayAudioSource(m_AudioOnFail, 1.0f);
    }
}

void BaseProductItem::LogSuccess() {
    // Must come before LogPurchase, which reads m_Price and m_Currency; if the product can't be
    // found they are logged as they stand.
    InitPriceInfo();
    GameManager* manager = GameManager::Instance.Get();
    if (!manager) return;
    const EventParams parameters{{"productId", m_ProductId}};
    manager->LogEvent("IAP_SUCCESS", parameters);
    manager->LogPurchase(m_Price, m_Currency, parameters);
}

}  // namespace vs
