/*
 * Collects changes in a map with one entry per key, so the last write to a key wins, plus a flag
 * raised by DeleteAll. The setters and Delete reset an entry through Slot before filling it; Find
 * asks the map first and the flag second.
 */
#include "platform/prefs/PendingWrites.h"

namespace vs::detail {

PendingValue& PendingWrites::Slot(std::string_view key) {
    auto found = m_Changes.find(key);
    if (found == m_Changes.end()) {
        found = m_Changes.emplace(std::string(key), PendingValue{}).first;
    }
    PendingValue& slot = found->second;
    // The numbers of an earlier write may stay behind; `kind` tells which field counts.
    slot.deleted = false;
    slot.text.clear();
    return slot;
}

void PendingWrites::SetInteger(std::string_view key, std::int64_t value) {
    PendingValue& slot = Slot(key);
    slot.kind = ValueKind::Int;
    slot.integer = value;
}

void PendingWrites::SetReal(std::string_view key, double value) {
    PendingValue& slot = Slot(key);
    slot.kind = ValueKind::Float;
    slot.real = value;
}

void PendingWrites::SetText(std::string_view key, std::string_view value) {
    PendingValue& slot = Slot(key);
    slot.kind = ValueKind::String;
    slot.text.assign(value.data(), value.size());
}

void PendingWrites::Delete(std::string_view key) { Slot(key).deleted = true; }

void PendingWrites::DeleteAll() {
    m_Changes.clear();
    // The flag outlasts later writes: after DeleteAll and SetInteger("a", 1), Find("a") gives 1
    // and Find("b") a removal.
    m_ClearsAll = true;
}

// Leaves the flag alone, so after DeleteAll a forgotten key still reads as removed.
void PendingWrites::Forget(std::string_view key) {
    if (const auto found = m_Changes.find(key); found != m_Changes.end()) {
        m_Changes.erase(found);
    }
}

const PendingValue* PendingWrites::Find(std::string_view key) const {
    static const PendingValue kRemoved = [] {
        PendingValue removed;
        removed.deleted = true;
        return removed;
    }();
    const auto found = m_Changes.find(key);
    if (found != m_Changes.end()) {
        return &found->second;
    }
    return m_ClearsAll ? &kRemoved : nullptr;
}

void PendingWrites::Clear() {
    m_Changes.clear();
    m_ClearsAll = false;
}

}  // namespace vs::detail
