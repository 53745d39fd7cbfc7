#pragma once
// What a unit last wrote into the store, so that a backup writes only what
// changed. Writing was the costly part of a backup (each unit's record as a JSON
// tree, printed whole, for every unit of the stage every few seconds): the text
// is now kept field by field (json::RecordText) and stored only when it changed
// or the store no longer holds it. The store holds the same text at every backup
// as it always did, so a quit or a crash loses nothing more.

#include <memory>
#include <string>
#include <string_view>

#include "platform/json/RecordText.h"

namespace vs {

namespace unit_backup {
/// Whether the store holds `text` under `key`.
[[nodiscard]] bool StoreHolds(std::string_view key, const std::string& text);
/// Puts `text` under `key` in the store (the game's save makes it durable).
void Store(std::string_view key, const std::string& text);
}  // namespace unit_backup

/// The last write of one unit's record (T, a json::Record). T may be incomplete where
/// a unit declares its UnitBackup<T> member; Write needs it complete.
template <typename T>
class UnitBackup {
public:
    /// Writes `unit`'s record under `key` unless the store holds that text already (the
    /// same key as the last write, no written field changed, and the store still holding
    /// the text: a store cleared, or written by someone else, gets the unit again).
    /// True when it wrote.
    bool Write(std::string_view key, const T& unit) {
        if (!m_Text) m_Text = std::make_unique<json::RecordText<T>>();
        const bool changed = m_Text->Update(unit);
        if (!changed && key == m_Key && unit_backup::StoreHolds(key, m_Text->text())) return false;
        unit_backup::Store(key, m_Text->text());
        m_Key = key;
        return true;
    }

private:
    std::string m_Key;                             ///< where the last write went
    std::unique_ptr<json::RecordText<T>> m_Text;  ///< empty until the first write
};

}  // namespace vs
