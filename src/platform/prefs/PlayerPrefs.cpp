/*
 * Forwards static calls to one PreferenceStore shared by the process, which holds the state and
 * does the locking.
 */
#include "platform/prefs/PlayerPrefs.h"

#include "platform/prefs/PreferenceStore.h"

namespace vs {
namespace {

/// The one store of the process; made on first use so that it exists before any
/// static initialiser of the game could touch it.
PreferenceStore& Store() {
    // Concurrent first callers still get one store. Its destructor closes the file at exit, but
    // asks for no backup copy.
    static PreferenceStore store;
    return store;
}

}  // namespace

bool PlayerPrefs::Open(const std::filesystem::path& file) { return Store().Open(file); }
void PlayerPrefs::Close() {
    // Must come before the store's Close(), which ends the backup worker after finishing a copy
    // already asked for.
    Store().RequestBackupCopy();
    Store().Close();
}
void PlayerPrefs::RequestBackupCopy() { Store().RequestBackupCopy(); }
std::optional<StoreBackup> PlayerPrefs::RestoredBackup() { return Store().RestoredBackup(); }

void PlayerPrefs::SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
void PlayerPrefs::SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Store().SetString(key, value);
}
// A stored 0 and an absent key look alike here; HasKey tells them apart.
int PlayerPrefs::GetInt(std::string_view key) { return Store().GetInt(key); }
float PlayerPrefs::GetFloat(std::string_view key) { return Store().GetFloat(key); }
std::string PlayerPrefs::GetString(std::string_view key) { return Store().GetString(key); }
bool PlayerPrefs::HasKey(std::string_view key) { return Store().HasKey(key); }
void PlayerPrefs::DeleteKey(std::string_view key) { Store().DeleteKey(key); }
void PlayerPrefs::DeleteAll() { Store().DeleteAll(); }
bool PlayerPrefs::Save() { return Store().Save(); }
std::optional<SaveProblem> PlayerPrefs::LastSaveProblem() { return Store().LastSaveProblem(); }
// The store's result is dropped: while writes are pending no checkpoint runs, so Save() has to
// come first.
void PlayerPrefs::Checkpoint() { Store().Checkpoint(); }

}  // namespace vs
