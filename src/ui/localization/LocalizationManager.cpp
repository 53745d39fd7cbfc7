/*
 * Loads the key-to-text tables of one language and answers lookups from them. Awake picks the
 * language in the order override, stored, device, and both the override path and SetLocale end in
 * LoadTablesForLocale. That fills localizedText and, when a translation other than English has
 * texts, m_FallbackText with the English ones. Lookups try localizedText first and m_FallbackText
 * second, and GetLocalizedValue adds a last resort for unknown keys.
 */
#include "ui/localization/LocalizationManager.h"

#include <array>

#include "core/prefs/Key.h"
#include "core/prefs/PrefsExt.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "ui/localization/DeviceLanguage.h"
#include "ui/localization/LocalizationData.h"

namespace vs {
namespace {

constexpr std::string_view kTag = "LOCALIZATION";
constexpr std::array<std::string_view, 3> kSupportedLocales = {"zh", "ja", "en"};

// The static is built on the first call, so the setting can be made before a manager exists and is
// shared by all of them.
std::string& OverrideSetting() {
    static std::string locale;
    return locale;
}

bool IsBlank(std::string_view text) { return text.find_first_not_of(" \t\r\n") == std::string_view::npos; }

}  // namespace

void LocalizationManager::SetLanguageOverride(std::string locale) {
    if (!locale.empty() && !IsSupportedLocale(locale)) {
        log::Warning(kTag, "No texts for language '{}'; the language option is ignored", locale);
        locale.clear();
    }
    // An unsupported code has become empty by here, so it also clears an override set earlier.
    OverrideSetting() = std::move(locale);
}

const std::string& LocalizationManager::LanguageOverride() { return OverrideSetting(); }

bool LocalizationManager::IsSupportedLocale(std::string_view locale) {
    for (std::string_view supported : kSupportedLocales) {
        if (locale == supported) return true;
    }
    return false;
}

std::string LocalizationManager::FileNameFor(std::string_view locale) {
    return "localizedText_" + std::string(locale) + ".json";
}

void LocalizationManager::Awake() {
    // A manager that is already being destroyed does not count, so a new one can take over from
    // it. A duplicate leaves before Install, which keeps the seam with the first manager and
    // leaves the duplicate's own token empty.
    if (LocalizationManager* current = instance.Get(); current != nullptr && current != this &&
                                                        !current->IsDestroying()) {
        // The start-up scene can be built again; the first manager keeps serving.
        Destroy(gameObject());
        return;
    }
    m_Install = Seams::Get().texts.Install(*this);
    if (gameObject().parent() == nullptr) {
        Engine::Current().DontDestroyOnLoad(gameObject());
    } else {
        log::Warning(kTag, "The manager is not on a root object; it will not outlive this scene");
    }

    if (const std::string& chosenForRun = LanguageOverride(); !chosenForRun.empty()) {
        // A language for this run only: shown, not stored.
        m_Locale = chosenForRun;
        // Called directly because SetLocale would write the language to the stored preferences.
        LoadTablesForLocale();
        return;
    }
    std::string stored = PrefsExt::GetString(Key::LOCALE);
    if (!stored.empty() && !IsSupportedLocale(stored)) {
        log::Warning(kTag, "Stored language '{}' has no texts; using the device language", stored);
        stored.clear();
    }
    // The device language is one of "zh", "ja" and "en", so SetLocale accepts either choice.
    // Passing the stored code again writes nothing, as the store already holds it.
    SetLocale(stored.empty() ? DeviceGameLanguage() : stored);
}

void LocalizationManager::OnDestroy() {
    m_Install.Reset();
}

std::optional<std::string> LocalizationManager::FindLocalizedValue(std::string_view key) const {
    // A key that is present with an empty text counts as found, so the English table is not
    // consulted for it.
    if (const auto found = localizedText.find(key); found != localizedText.end()) {
        return found->second;
    }
    if (const auto found = m_FallbackText.find(key); found != m_FallbackText.end()) {
        return found->second;
    }
    return std::nullopt;
}

std::string LocalizationManager::GetLocalizedValue(std::string_view key) const {
    if (auto text = FindLocalizedValue(key)) {
        return *std::move(text);
    }
    return missingTextString.empty() ? std::string(key) : missingTextString;
}

void LocalizationManager::SetLocale(std::string_view locale) {
    if (!IsSupportedLocale(locale)) {
        // A refused code still runs the steps below, so the kept language is stored if need be and
        // its tables are reloaded.
        log::Warning(kTag, "No texts for language '{}'; keeping '{}'", locale, m_Locale);
    } else if (locale != m_Locale) {
        m_Locale = std::string(locale);
    }
    // Stored whenever the store does not already hold it, so that the language of
    // the first start is fixed for the installation even when it is the initial "en".
    if (PrefsExt::GetString(Key::LOCALE) != m_Locale) {
        PrefsExt::SetString(Key::LOCALE, m_Locale);
        PrefsExt::Save();
    }
    LoadTablesForLocale();
}

void LocalizationManager::LoadLocalizedText(std::string_view fileName) {
    localizedText = ReadTable(fileName);
    log::Info(kTag, "Data loaded, dictionary contains: {} entries", localizedText.size());
    isReady = true;
}

void LocalizationManager::LoadTablesForLocale() {
    // Cleared first because two paths below return without filling it: English needs no fallback,
    // and a language without texts gets the English table as its main one.
    m_FallbackText.clear();
    LoadLocalizedText(FileNameFor(m_Locale));
    if (m_Locale == kFallbackLocale) {
        return;
    }
    if (localizedText.empty()) {
        log::Warning(kTag, "No texts for language '{}'; showing the English texts", m_Locale);
        // Replaces the table but not m_Locale, so the chosen language stays selected while English
        // shows.
        LoadLocalizedText(FileNameFor(kFallbackLocale));
        return;
    }
    // A translation that lacks a key shows that key's English text.
    m_FallbackText = ReadTable(FileNameFor(kFallbackLocale));
}

LocalizationManager::TextTable LocalizationManager::ReadTable(std::string_view fileName) {
    TextTable table;
    const std::optional<std::string> text = Resources::ReadRawText(fileName);
    // Blank text skips the parser and is handled like a missing file.
    const std::optional<LocalizationData> data =
        text && !IsBlank(*text) ? json::ReadRecord<LocalizationData>(*text, fileName) : std::nullopt;
    if (!data) {
        log::Warning(kTag, "Localized data not found!");
        return table;
    }
    for (const LocalizationItem& item : data->items) {
        if (item.key.empty()) {
            log::Warning(kTag, "{}: an item without a key is skipped", fileName);
            continue;
        }
        // emplace does not overwrite: with "a" listed as "x" and then as "y", the table keeps "x"
        // and the warning is logged.
        if (!table.emplace(item.key, item.value).second) {
            log::Warning(kTag, "{}: key '{}' occurs again; the first text is kept", fileName, item.key);
        }
    }
    return table;
}

}  // namespace vs
