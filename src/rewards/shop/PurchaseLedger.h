#pragma once
// The ids of the store transactions the game has credited, kept in the
// preference store. A store delivers a transaction again until it is told the
// game has credited it; when the game credited it but could not say so (it was
// closing, or crashed after the save), the ledger is what keeps the second
// delivery from paying twice. The ids are written with the backup that stores
// the credit, so both reach the file together.

#include <string>
#include <string_view>
#include <vector>

namespace vs {

class PurchaseLedger {
public:
    /// Preference key (string): a JSON array of transaction ids.
    static constexpr std::string_view KEY = "IAP.finished_transactions";

    /// Whether `transactionId` was credited before.
    [[nodiscard]] static bool Contains(std::string_view transactionId);
    /// Records `transactionId` as credited (written at the next save).
    static void Record(std::string_view transactionId);
    /// Every credited id, oldest first; a stored value that cannot be read counts as none (logged).
    [[nodiscard]] static std::vector<std::string> All();
};

}  // namespace vs
