/*
 * Requests and answers are kept apart: Purchase and Restore only queue an answer in memory, and
 * Poll hands the queue to the listener. A successful purchase is recorded as unfinished and saved
 * before its answer is delivered, and it stays in the records until FinishTransaction names its
 * id. The constructor loads the records and queues what was left unfinished, so the first Poll
 * delivers those purchases ahead of new answers. Changes to the unfinished or owned lists are
 * followed by Save, which rewrites the whole file.
 */
#include "platform/services/SimulatedStore.h"

#include <algorithm>
#include <fstream>
#include <system_error>

#include "platform/json/Json.h"
#include "platform/log/Log.h"

namespace vs {
namespace {

using json::Json;

constexpr std::string_view kTag = "STORE";

/// The string member `key` of the object `entry`, else `fallback` (never throws).
std::string StringOr(const Json& entry, const char* key, std::string fallback) {
    // A member of another type counts as missing: a numeric "currency" gives the fallback instead
    // of a failed conversion.
    const auto it = entry.find(key);
    return it != entry.end() && it->is_string() ? it->get<std::string>() : std::move(fallback);
}

// Nothing means the file could not be opened; an empty file gives an empty string, which the
// caller still has to parse.
std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

// The match is exact and case-sensitive, so "Success" gives nothing and the caller decides what
// that means.
std::optional<PurchaseOutcome> ParsePurchaseOutcome(std::string_view word) {
    if (word == "success") return PurchaseOutcome::Success;
    if (word == "declined") return PurchaseOutcome::Declined;
    if (word == "cancelled") return PurchaseOutcome::Cancelled;
    return std::nullopt;
}

StoreCatalogue ParseStoreCatalogue(std::string_view text) {
    StoreCatalogue catalogue;
    std::vector<StoreProduct>& products = catalogue.products;
    const std::optional<Json> doc = json::Parse(text, "store catalogue");
    // The order of the tests matters: "products" is looked up only once the document is known to
    // be an object that contains it.
    if (!doc || !doc->is_object() || !doc->contains("products") || !(*doc)["products"].is_array()) {
        log::Error(kTag, "the store catalogue cannot be read: the shop sells no real-money products");
        return catalogue;
    }
    catalogue.storePage = StringOr(*doc, "store_page", "");
    // The currency falls back in steps: the entry's own, then the catalogue's, then USD.
    const std::string currency = StringOr(*doc, "currency", "USD");
    for (const Json& entry : (*doc)["products"]) {
        // The same short-circuit order guards each entry, so the price is converted only after it
        // is known to be a number. A price of 0 is accepted.
        if (!entry.is_object() || !entry.contains("id") || !entry["id"].is_string() || !entry.contains("price") ||
            !entry["price"].is_number() || entry["price"].get<double>() < 0.0) {
            log::Warning(kTag, "a catalogue entry without an id or a price is skipped: {}", json::Dump(entry));
            continue;
        }
        StoreProduct product;
        product.id = entry["id"].get<std::string>();
        if (product.id.empty()) {
            log::Warning(kTag, "a catalogue entry with an empty id is skipped");
            continue;
        }
        // Only the exact word "non_consumable" makes a one-time product; a missing or unknown type
        // sells as a consumable.
        product.kind = StringOr(entry, "type", "consumable") == "non_consumable"
                           ? StoreProduct::Kind::NonConsumable
                           : StoreProduct::Kind::Consumable;
        product.localizedPrice = entry["price"].get<double>();
        product.isoCurrencyCode = StringOr(entry, "currency", currency);
        product.localizedPriceString = StringOr(entry, "price_text", "");
        // Without a ready text the price is built from number and currency: 0.99 with USD gives
        // "0.99 USD".
        if (product.localizedPriceString.empty()) {
            product.localizedPriceString = fmt::format("{:.2f} {}", product.localizedPrice, product.isoCurrencyCode);
        }
        products.push_back(std::move(product));
    }
    return catalogue;
}

SimulatedStore::SimulatedStore(StoreCatalogue catalogue, std::filesystem::path records)
    : m_Products(std::move(catalogue.products)),
      m_StorePage(std::move(catalogue.storePage)),
      m_RecordsFile(std::move(records)) {
    Load();
    // This copy must follow Load, while the unfinished list holds only purchases of earlier runs.
    // Purchases made later are answered through m_Asked and never enter this list.
    m_Redeliver = m_Unfinished;
}

// A new script replaces whatever was left of the previous one.
void SimulatedStore::ScriptOutcomes(std::vector<PurchaseOutcome> outcomes) {
    m_Script.assign(outcomes.begin(), outcomes.end());
}

// Each call uses up one scripted outcome. With the script Declined, Success and the default
// Cancelled, three purchases end declined, successful and cancelled.
PurchaseOutcome SimulatedStore::NextOutcome() {
    if (m_Script.empty()) return m_DefaultOutcome;
    const PurchaseOutcome next = m_Script.front();
    m_Script.pop_front();
    return next;
}

void SimulatedStore::Purchase(std::string_view productId) {
    const StoreProduct* product = FindProduct(productId);
    Answer answer;
    answer.transaction.productId = std::string(productId);
    // An unknown product fails before NextOutcome is called, so it uses up no scripted outcome.
    if (!product) {
        answer.kind = Answer::Kind::Failed;
        answer.reason = "unavailable";
        m_Asked.push_back(std::move(answer));
        return;
    }
    switch (NextOutcome()) {
        case PurchaseOutcome::Success:
            // The answer keeps its default kind, Complete. The counter moves on before Save, so
            // after "test-1" the file holds 2 and a restart does not give the same id again.
            answer.transaction.transactionId = fmt::format("test-{}", m_NextTransaction++);
            // The store has taken the purchase: from now on it is the store's record
            // until the game finishes it, whatever happens to the game.
            m_Unfinished.push_back(answer.transaction);
            // Buying a one-time product again makes a new transaction but leaves a single entry in
            // the owned list.
            if (product->kind == StoreProduct::Kind::NonConsumable &&
                std::find(m_Owned.begin(), m_Owned.end(), product->id) == m_Owned.end()) {
                m_Owned.push_back(product->id);
            }
            // Only this branch saves, since a declined or cancelled purchase changes nothing that
            // is recorded.
            Save();
            break;
        case PurchaseOutcome::Declined:
            answer.kind = Answer::Kind::Failed;
            answer.reason = "declined";
            break;
        case PurchaseOutcome::Cancelled:
            answer.kind = Answer::Kind::Failed;
            answer.reason = "cancelled";
            break;
    }
    log::Info(kTag, "test store: purchase of {} asked", productId);
    m_Asked.push_back(std::move(answer));
}

void SimulatedStore::Restore() {
    Answer answer;
    answer.kind = Answer::Kind::Restored;
    // Reachability is fixed when the restore is asked for, while the owned list is read at
    // delivery. A purchase made between the two is therefore included.
    answer.success = m_RestoreReachable;
    m_Asked.push_back(std::move(answer));
}

void SimulatedStore::FinishTransaction(std::string_view transactionId) {
    const auto gone = std::remove_if(m_Unfinished.begin(), m_Unfinished.end(), [&](const StoreTransaction& t) {
        return t.transactionId == transactionId;
    });
    // An unknown or already finished id changes nothing and leaves the file unwritten.
    if (gone == m_Unfinished.end()) return;
    m_Unfinished.erase(gone, m_Unfinished.end());
    Save();
}

void SimulatedStore::Poll(IPurchaseListener& listener) {
    std::vector<StoreTransaction> again;
    // The swap empties the member, so earlier purchases are delivered again once per run. The
    // listener may call FinishTransaction inside the callback, because the loop walks this local
    // list and not m_Unfinished.
    again.swap(m_Redeliver);
    for (const StoreTransaction& transaction : again) {
        log::Info(kTag, "test store: delivering unfinished transaction {} ({}) again", transaction.transactionId,
                  transaction.productId);
        listener.OnPurchaseComplete(transaction);
    }
    std::vector<Answer> due;
    // Taking the queue out first keeps the loop valid when a callback asks for another purchase;
    // that answer lands in m_Asked and waits for the next poll.
    due.swap(m_Asked);
    for (const Answer& answer : due) {
        switch (answer.kind) {
            case Answer::Kind::Complete:
                listener.OnPurchaseComplete(answer.transaction);
                break;
            case Answer::Kind::Failed:
                listener.OnPurchaseFailed(answer.transaction.productId, answer.reason);
                break;
            case Answer::Kind::Restored:
                // An unreachable store reports failure with an empty list, even when products are
                // owned.
                listener.OnRestoreComplete(answer.success, answer.success ? m_Owned : std::vector<std::string>{});
                break;
        }
    }
}

void SimulatedStore::Load() {
    if (m_RecordsFile.empty()) return;
    std::error_code error;
    // A missing file is the normal first run and is not logged; a file that exists but cannot be
    // read or parsed is an error below.
    if (!std::filesystem::exists(m_RecordsFile, error)) return;
    const std::optional<std::string> text = ReadFile(m_RecordsFile);
    const std::optional<Json> doc = text ? json::Parse(*text, "test store records") : std::nullopt;
    if (!doc || !doc->is_object()) {
        log::Error(kTag, "the test store's records at {} cannot be read; it starts without any",
                   m_RecordsFile.string());
        return;
    }
    const auto next = doc->find("next_transaction");
    if (next != doc->end() && next->is_number_integer()) {
        // The counter never starts below 1, whatever number the file holds.
        m_NextTransaction = std::max<long long>(1, next->get<long long>());
    }
    if (doc->contains("unfinished") && (*doc)["unfinished"].is_array()) {
        for (const Json& entry : (*doc)["unfinished"]) {
            if (!entry.is_object()) continue;
            StoreTransaction transaction{StringOr(entry, "transaction", ""), StringOr(entry, "product", "")};
            // An entry without a transaction id is dropped, as FinishTransaction finds purchases
            // by that id.
            if (!transaction.transactionId.empty()) m_Unfinished.push_back(std::move(transaction));
        }
    }
    if (doc->contains("owned") && (*doc)["owned"].is_array()) {
        for (const Json& entry : (*doc)["owned"]) {
            if (entry.is_string()) m_Owned.push_back(entry.get<std::string>());
        }
    }
}

void SimulatedStore::Save() const {
    if (m_RecordsFile.empty()) return;
    Json doc = Json::object();
    doc["next_transaction"] = m_NextTransaction;
    doc["unfinished"] = Json::array();
    for (const StoreTransaction& t : m_Unfinished) {
        doc["unfinished"].push_back({{"transaction", t.transactionId}, {"product", t.productId}});
    }
    doc["owned"] = m_Owned;
    // The temporary file sits beside the records, "store.json.tmp" for "store.json", so the rename
    // stays within one folder.
    std::filesystem::path temporary = m_RecordsFile;
    temporary += ".tmp";
    {
        // The inner block closes the stream before the rename. A failed open also shows up at the
        // flush, and returning there leaves the previous records in place.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << json::Dump(doc);
        if (!out.flush()) {
            log::Error(kTag, "the test store cannot write its records to {}", temporary.string());
            return;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, m_RecordsFile, error);
    // A failed write or rename is only logged: the lists in memory stay as they are, and the next
    // Save tries again with the full state.
    if (error) log::Error(kTag, "the test store cannot keep its records at {}: {}", m_RecordsFile.string(), error.message());
}

}  // namespace vs
