#pragma once
// The shop and in-app purchases as the hub reaches them. The purchase processor
// of the main scene implements it (rewards/shop/PurchaseProcessor); the default
// answers as a game without a shop: no purchase is ever in progress.

namespace vs {

struct IShop {
    virtual ~IShop() = default;
    /// True while a purchase is in progress (it holds the screen).
    [[nodiscard]] virtual bool IsPurchaseInProgress() const { return false; }
};

}  // namespace vs
