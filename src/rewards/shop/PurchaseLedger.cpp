/*
 * Remembers transaction ids as a JSON array of strings under one preferences key. Contains and
 * Record each reread the whole list through All, so nothing is cached between calls.
 */
#include "rewards/shop/PurchaseLedger.h"

#include <algorithm>

#include "platform/json/Json.h"
#include "platform/log/Log.h"
#include "platform/prefs/PlayerPrefs.h"

namespace vs {

std::vector<std::string> PurchaseLedger::All() {
    std::vector<std::string> ids;
    const std::string stored = PlayerPrefs::GetString(KEY);
    // Nothing stored yet is a normal state, so it returns before parsing and logs no error.
    if (stored.empty()) return ids;
    const std::optional<json::Json> doc = json::Parse(stored, KEY);
    if (!doc || !doc->is_array()) {
        log::Error("IAP", "the credited purchases cannot be read; none are known");
        return ids;
    }
    for (const json::Json& id : *doc) {
        // Entries that aren't strings are passed over: ["a", 5, "b"] yields a and b.
        if (id.is_string()) ids.push_back(id.get<std::string>());
    }
    return ids;
}

bool PurchaseLedger::Contains(std::string_view transactionId) {
    const std::vector<std::string> ids = All();
    return std::find(ids.begin(), ids.end(), transactionId) != ids.end();
}

void PurchaseLedger::Record(std::string_view transactionId) {
    std::vector<std::string> ids = All();
    // An id already listed is not written again, so recording twice is harmless.
    if (std::find(ids.begin(), ids.end(), transactionId) != ids.end()) return;
    ids.emplace_back(transactionId);
    PlayerPrefs::SetString(KEY, json::Dump(json::Json(ids)));
}

}  // namespace vs
