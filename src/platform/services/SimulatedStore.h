#pragma once
// The test store of the desktop: it sells the products of a catalogue file and
// takes no money. Each purchase ends as the outcome rule says (success unless
// told otherwise: the command line's --store-outcome, or a test's script), one
// poll after it was asked. Its own records, the purchases not yet finished and
// the one-time products owned, live in a small JSON file of its own (written
// whole, through a temporary file and a rename), so a purchase that the game
// never credited is delivered again after a restart, as real stores do. Without
// a file it keeps them in memory.

#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/PurchaseService.h"

namespace vs {

/// The catalogue's file in the raw data folder.
inline constexpr const char* kStoreCatalogueFile = "iap_catalogue.json";

/// How the store ends a purchase.
enum class PurchaseOutcome { Success, Declined, Cancelled };

/// The outcome word of the command line ("success", "declined", "cancelled"), or nothing.
[[nodiscard]] std::optional<PurchaseOutcome> ParsePurchaseOutcome(std::string_view word);

/// What the store sells and where its page is.
struct StoreCatalogue {
    std::vector<StoreProduct> products;
    std::string storePage;
};

/// Reads a catalogue: {"store_page": "https://...", "currency": "USD", "products": [{"id",
/// "type": "consumable"|"non_consumable", "price": 0.99, "price_text": "$0.99"}]}. A product
/// without an id or a non-negative price is skipped with a warning; a document that cannot be
/// read gives no products and an error line.
[[nodiscard]] StoreCatalogue ParseStoreCatalogue(std::string_view text);

class SimulatedStore final : public IPurchaseService {
public:
    /// A store selling the catalogue's products; `records` is its own file (empty: memory
    /// only). Records that cannot be read are logged and the store starts without any.
    explicit SimulatedStore(StoreCatalogue catalogue, std::filesystem::path records = {});

    /// The outcome of every purchase not scripted below.
    void SetDefaultOutcome(PurchaseOutcome outcome) { m_DefaultOutcome = outcome; }
    /// The outcomes of the next purchases, in order, before the default applies again.
    void ScriptOutcomes(std::vector<PurchaseOutcome> outcomes);
    /// Whether the next restore can reach the store (true unless set).
    void SetRestoreReachable(bool reachable) { m_RestoreReachable = reachable; }

    /// Purchases taken and not yet finished, oldest first.
    [[nodiscard]] const std::vector<StoreTransaction>& Unfinished() const { return m_Unfinished; }
    /// One-time products owned.
    [[nodiscard]] const std::vector<std::string>& Owned() const { return m_Owned; }

    [[nodiscard]] const std::vector<StoreProduct>& Products() const override { return m_Products; }
    [[nodiscard]] std::string StorePage() const override { return m_StorePage; }
    [[nodiscard]] bool IsTestStore() const override { return true; }
    void Purchase(std::string_view productId) override;
    void Restore() override;
    void FinishTransaction(std::string_view transactionId) override;
    void Poll(IPurchaseListener& listener) override;

private:
    struct Answer {
        enum class Kind { Complete, Failed, Restored } kind = Kind::Complete;
        StoreTransaction transaction;
        std::string reason;
        bool success = true;
    };
    void Load();
    void Save() const;
    PurchaseOutcome NextOutcome();

    std::vector<StoreProduct> m_Products;
    std::string m_StorePage;
    std::filesystem::path m_RecordsFile;
    PurchaseOutcome m_DefaultOutcome = PurchaseOutcome::Success;
    std::deque<PurchaseOutcome> m_Script;
    bool m_RestoreReachable = true;
    std::vector<StoreTransaction> m_Unfinished;
    std::vector<std::string> m_Owned;
    long long m_NextTransaction = 1;
    /// Answers asked for since the last poll: due at the next one.
    std::vector<Answer> m_Asked;
    /// Unfinished purchases of earlier runs: delivered again at the first poll.
    std::vector<StoreTransaction> m_Redeliver;
};

}  // namespace vs
