#pragma once
// The in-app purchase service as the game sees it: a catalogue of products with
// their store prices, purchases whose answers arrive later (never inside the
// call that asked), restore of earlier one-time purchases, and transactions
// that stay unfinished, and are delivered again, until the game says it has
// credited them. Real stores work this way; the desktop has none, so
// SimulatedStore (a test store that takes no money) answers behind it.

#include <string>
#include <string_view>
#include <vector>

namespace vs {

/// A product of the catalogue.
struct StoreProduct {
    /// One-time products (the permanent double income) can be restored; consumables (packs) cannot.
    enum class Kind { Consumable, NonConsumable };
    std::string id;
    Kind kind = Kind::Consumable;
    /// The price in the store's currency, as a decimal.
    double localizedPrice = 0.0;
    /// The price as the store writes it for the player ("$0.99", "¥120").
    std::string localizedPriceString;
    /// ISO 4217 code ("USD").
    std::string isoCurrencyCode;
};

/// A purchase the store has taken and that waits for the game to credit it.
struct StoreTransaction {
    std::string transactionId;
    std::string productId;
};

/// What the store tells the game; the service calls it only from Poll().
class IPurchaseListener {
public:
    virtual ~IPurchaseListener() = default;
    /// A purchase was taken (new, or delivered again because it was never finished).
    /// The listener credits it and then calls FinishTransaction.
    virtual void OnPurchaseComplete(const StoreTransaction& transaction) = 0;
    /// A purchase was not taken; `reason` is "cancelled", "declined" or "unavailable".
    virtual void OnPurchaseFailed(std::string_view productId, std::string_view reason) = 0;
    /// A restore ended: `success` whether the store could be asked, `owned` the
    /// one-time products the player has bought before.
    virtual void OnRestoreComplete(bool success, const std::vector<std::string>& owned) = 0;
};

class IPurchaseService {
public:
    virtual ~IPurchaseService() = default;
    /// The products the store sells (empty when it has no catalogue).
    [[nodiscard]] virtual const std::vector<StoreProduct>& Products() const = 0;
    /// The product `id`, or nullptr.
    [[nodiscard]] const StoreProduct* FindProduct(std::string_view id) const {
        for (const StoreProduct& product : Products()) {
            if (product.id == id) return &product;
        }
        return nullptr;
    }
    /// The game's page in the store, where players rate it (empty when unknown).
    [[nodiscard]] virtual std::string StorePage() const = 0;
    /// True for a store that takes no money (the shop says so).
    [[nodiscard]] virtual bool IsTestStore() const = 0;
    /// Asks to buy `productId`; the answer comes through a later Poll().
    virtual void Purchase(std::string_view productId) = 0;
    /// Asks for the one-time products bought before; the answer comes through a later Poll().
    virtual void Restore() = 0;
    /// The game has credited `transactionId`: the store stops delivering it.
    virtual void FinishTransaction(std::string_view transactionId) = 0;
    /// Hands every answer that is due to `listener`, oldest first. Unfinished
    /// transactions of earlier runs are due at the first poll of a run.
    virtual void Poll(IPurchaseListener& listener) = 0;
};

}  // namespace vs
