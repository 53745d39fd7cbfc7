#pragma once
// The writes made since the last save, kept in memory until Save() commits them
// in one short transaction. Holding them here (instead of in a transaction left
// open between saves) means the file is only touched at save time, so a
// background checkpoint can finish before the next save starts and that save
// can reuse the write-ahead log from its beginning.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace vs::detail {

/// The kind column: which of the three value kinds a row holds.
enum class ValueKind : int { Int = 1, Float = 2, String = 3 };

/// A key's value of some kind, or its absence (`deleted`): a pending change, or a
/// row as the file holds it.
struct PendingValue {
    bool deleted = false;
    ValueKind kind = ValueKind::Int;
    std::int64_t integer = 0;
    double real = 0.0;
    std::string text;
};

/// Pending changes by key, plus whether every key saved so far is to be removed
/// first (DeleteAll). Applying DeleteAll and then the changes gives the store as
/// the game sees it.
class PendingWrites {
public:
    void SetInteger(std::string_view key, std::int64_t value);
    void SetReal(std::string_view key, double value);
    void SetText(std::string_view key, std::string_view value);
    void Delete(std::string_view key);
    /// Drops every pending change and marks all saved keys for removal.
    void DeleteAll();
    /// Drops the pending change of `key`, if any (the saved row is the answer again).
    void Forget(std::string_view key);

    /// What the pending writes say about `key`: its pending value, a removal (also
    /// for every key after DeleteAll), or null when the saved file has the answer.
    [[nodiscard]] const PendingValue* Find(std::string_view key) const;
    /// True when the saved keys are to be removed before the changes apply.
    [[nodiscard]] bool ClearsAll() const { return m_ClearsAll; }
    [[nodiscard]] bool Empty() const { return !m_ClearsAll && m_Changes.empty(); }
    [[nodiscard]] const std::map<std::string, PendingValue, std::less<>>& Changes() const {
        return m_Changes;
    }
    /// Forgets everything pending (after a save, or to drop unsaved writes).
    void Clear();

private:
    PendingValue& Slot(std::string_view key);

    std::map<std::string, PendingValue, std::less<>> m_Changes;
    bool m_ClearsAll = false;
};

}  // namespace vs::detail
