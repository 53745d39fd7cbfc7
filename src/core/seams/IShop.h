#pragma once
// The shop and in-app purchases. No shop exists yet; the default answers as a
// game without one: no purchase is ever in progress.

namespace vs {

struct IShop {
    virtual ~IShop() = default;
    /// True while a purchase is in progress (it holds the screen).
    [[nodiscard]] virtual bool IsPurchaseInProgress() const { return false; }
};

}  // namespace vs
