/*
 * Encodes the game's bools, doubles and dates into the int and string values PlayerPrefs holds,
 * and decodes them again. A bool becomes an int, while doubles and dates become text. The stage
 * wrapper only builds the prefixed key and forwards to the static functions, so an encoding
 * changed there changes global and stage values alike. Text that fails to parse is logged and read
 * as the standby or as no date, and these reads leave the stored text as it was.
 */
#include "core/prefs/PrefsExt.h"

#include <set>

#include "platform/log/Log.h"
#include "platform/prefs/PlayerPrefs.h"

namespace vs {
namespace {

// Empty text yields no date silently, since a date not yet written is normal; text that is present
// but malformed gets a warning.
std::optional<DateTime> ParseStoredDate(std::string_view key, const std::string& text) {
    if (text.empty()) {
        return std::nullopt;
    }
    auto date = DateTime::Parse(text);
    if (!date) {
        log::Warning("PREFS", "date under {} is not in the stored form: \"{}\"", key, text);
    }
    return date;
}

}  // namespace

// ---- PrefsExt: the encodings over the global key space ----

void PrefsExt::SetBool(std::string_view key, bool value) { PlayerPrefs::SetInt(key, value ? 1 : 0); }
bool PrefsExt::GetBool(std::string_view key) { return PlayerPrefs::GetInt(key) == 1; }

void PrefsExt::SetInt(std::string_view key, int value) { PlayerPrefs::SetInt(key, value); }
int PrefsExt::GetInt(std::string_view key) { return PlayerPrefs::GetInt(key); }

void PrefsExt::SetFloat(std::string_view key, float value) { PlayerPrefs::SetFloat(key, value); }
float PrefsExt::GetFloat(std::string_view key) { return PlayerPrefs::GetFloat(key); }

void PrefsExt::SetDouble(std::string_view key, double value) {
    PlayerPrefs::SetString(key, DoubleToText(value));
}
double PrefsExt::GetDouble(std::string_view key, double standby) {
    // An absent key is answered before parsing, so an amount not yet written never raises the
    // warning below; a key holding empty text still goes on to the parser.
    if (!PlayerPrefs::HasKey(key)) {
        return standby;
    }
    const std::string text = PlayerPrefs::GetString(key);
    if (const auto value = TextToDouble(text)) {
        return *value;
    }
    // A stored amount that does not read is a damaged save, not an amount of zero:
    // say which key, once per key (some amounts are read every frame).
    static std::set<std::string, std::less<>> told;
    // The insert succeeds only the first time this process sees the key, so later reads return the
    // standby silently. Stage keys arrive with their prefix, so Country1.idle_cash and
    // Country2.idle_cash each warn once.
    if (told.insert(std::string(key)).second) {
        log::Warning("PREFS", "stored amount {} is not a number (\"{}\"); reading {}", key, text.substr(0, 64),
                     standby);
    }
    return standby;
}

void PrefsExt::SetString(std::string_view key, std::string_view value) {
    PlayerPrefs::SetString(key, value);
}
std::string PrefsExt::GetString(std::string_view key) { return PlayerPrefs::GetString(key); }

void PrefsExt::SetDate(std::string_view key, DateTime value) {
    PlayerPrefs::SetString(key, value.ToString());
}
std::optional<DateTime> PrefsExt::GetDate(std::string_view key) {
    return ParseStoredDate(key, PlayerPrefs::GetString(key));
}

bool PrefsExt::Save() { return PlayerPrefs::Save(); }
void PrefsExt::DeleteKey(std::string_view key) { PlayerPrefs::DeleteKey(key); }
void PrefsExt::DeleteAll() { PlayerPrefs::DeleteAll(); }
bool PrefsExt::HasKey(std::string_view key) { return PlayerPrefs::HasKey(key); }

// ---- PrefsWrapper: the same encodings under the stage prefix ----

std::string PrefsWrapper::KeyFor(std::string_view key) const {
    std::string stored;
    stored.reserve(prefix.size() + key.size());
    stored += prefix;
    stored += key;
    return stored;
}

// The string from KeyFor lives until the whole call ends, which covers the string_view parameter;
// a view of it must not be kept any longer.
void PrefsWrapper::SetBool(std::string_view key, bool value) const { PrefsExt::SetBool(KeyFor(key), value); }
bool PrefsWrapper::GetBool(std::string_view key) const { return PrefsExt::GetBool(KeyFor(key)); }
void PrefsWrapper::SetInt(std::string_view key, int value) const { PrefsExt::SetInt(KeyFor(key), value); }
int PrefsWrapper::GetInt(std::string_view key) const { return PrefsExt::GetInt(KeyFor(key)); }
void PrefsWrapper::SetFloat(std::string_view key, float value) const {
    PrefsExt::SetFloat(KeyFor(key), value);
}
float PrefsWrapper::GetFloat(std::string_view key) const { return PrefsExt::GetFloat(KeyFor(key)); }
void PrefsWrapper::SetDouble(std::string_view key, double value) const {
    PrefsExt::SetDouble(KeyFor(key), value);
}
double PrefsWrapper::GetDouble(std::string_view key, double standby) const {
    return PrefsExt::GetDouble(KeyFor(key), standby);
}
void PrefsWrapper::SetString(std::string_view key, std::string_view value) const {
    PrefsExt::SetString(KeyFor(key), value);
}
std::string PrefsWrapper::GetString(std::string_view key) const {
    return PrefsExt::GetString(KeyFor(key));
}
// The wrapper has no date setter; a stage date can be written with PrefsExt::SetDate under
// KeyFor(key).
std::optional<DateTime> PrefsWrapper::GetDate(std::string_view key) const {
    return PrefsExt::GetDate(KeyFor(key));
}
void PrefsWrapper::DeleteKey(std::string_view key) const { PrefsExt::DeleteKey(KeyFor(key)); }

}  // namespace vs
