/*
 * Compares and writes record text through PrefsExt, which keeps that dependency out of the
 * UnitBackup template's header.
 */
#include "production/model/UnitBackup.h"

#include "core/prefs/PrefsExt.h"

namespace vs::unit_backup {

bool StoreHolds(std::string_view key, const std::string& text) { return PrefsExt::GetString(key) == text; }

void Store(std::string_view key, const std::string& text) { PrefsExt::SetString(key, text); }

}  // namespace vs::unit_backup
