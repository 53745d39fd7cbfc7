#pragma once
// The main scene of the upgrades tests with the real shop on its menu canvas,
// a test store in memory behind the purchase service (scripted outcomes, or a
// double that delivers what a test says) and a recording opener. The alerts
// are collected as their texts (keys stand for themselves here).

#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/services/Services.h"
#include "platform/services/SimulatedStore.h"
#include "rewards/shop/IAPMenu.h"
#include "rewards/shop/ProductItem.h"
#include "rewards/shop/PurchaseConfirmDialog.h"
#include "rewards/shop/SpecialProductItem.h"
#include "upgrades/upgrades_world.h"

namespace vs::test {

inline constexpr const char* kTestCatalogue = R"({"store_page": "https://example.org/rate", "products": [
    {"id": "diamonds_80", "price": 0.99}, {"id": "diamonds_500", "price": 4.99},
    {"id": "diamonds_1200", "price": 9.99}, {"id": "double_income", "type": "non_consumable", "price": 6.99}]})";

/// A store that delivers exactly what the test hands it, as a store re-delivering would.
struct DeliveringStore final : IPurchaseService {
    [[nodiscard]] const std::vector<StoreProduct>& Products() const override { return products; }
    [[nodiscard]] std::string StorePage() const override { return {}; }
    [[nodiscard]] bool IsTestStore() const override { return true; }
    void Purchase(std::string_view) override {}
    void Restore() override {}
    void FinishTransaction(std::string_view id) override { finished.emplace_back(id); }
    void Poll(IPurchaseListener& listener) override {
        std::vector<StoreTransaction> due;
        due.swap(deliveries);
        for (const StoreTransaction& t : due) listener.OnPurchaseComplete(t);
    }
    std::vector<StoreProduct> products = ParseStoreCatalogue(kTestCatalogue).products;
    std::vector<StoreTransaction> deliveries;
    std::vector<std::string> finished;
};

class ShopWorld : public UpgradesWorld {
protected:
    ShopWorld() {
        m_Installs.push_back(Services::Install(store));
        m_Installs.push_back(Services::Install(opener));
    }

    /// Starts the game and follows its alerts.
    GameManager& StartShop(int shafts = 1) {
        GameManager& gm = StartGame(shafts);
        m_Alerts = gm.OnAlert.Subscribe([this](std::string text) { alerts.push_back(std::move(text)); });
        return gm;
    }

    /// The row of the shop that sells `productId`.
    [[nodiscard]] static BaseProductItem& Row(std::string_view productId) {
        BaseProductItem* item = BaseProductItem::ForProduct(productId);
        EXPECT_NE(item, nullptr) << productId;
        return *item;
    }
    [[nodiscard]] static SpecialProductItem& DoubleIncome() {
        return dynamic_cast<SpecialProductItem&>(Row("double_income"));
    }

    /// Opens the shop and presses the row's buy button; the store answers a frame later.
    void Buy(std::string_view productId) {
        menus.purchaseMenu->Show();
        ASSERT_TRUE(Row(productId).m_IAPButton->Press()) << productId;
    }

    SimulatedStore store{ParseStoreCatalogue(kTestCatalogue)};
    RecordingOpener opener;
    std::vector<std::string> alerts;

private:
    std::vector<SeamToken> m_Installs;
    Subscription m_Alerts;
};

}  // namespace vs::test
