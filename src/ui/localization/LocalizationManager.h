#pragma once
// The text table of the current language. One manager lives for the whole run
// on a persistent object (which also carries the trusted clock) and is the texts
// seam while it exists; every text the player sees is looked up here by key.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/seams/Seams.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/InstanceView.h"
#include "platform/engine/Object.h"

namespace vs {

/// The callback type of LocalizationManager::OnLanguageChanged.
using OnLanguageChangedAction = std::function<void()>;

class LocalizationManager : public Behaviour, public ITexts {
public:
    /// Hashing that lets the table be searched with a string_view key.
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    using TextTable = std::unordered_map<std::string, std::string, KeyHash, std::equal_to<>>;

    /// The language the texts fall back to: its file is the reference with every key.
    static constexpr std::string_view kFallbackLocale = "en";

    /// The installed manager, or nullptr.
    [[nodiscard]] static LocalizationManager* Installed() {
        return Seams::Get().texts.InstalledAs<LocalizationManager>();
    }
    /// The manager of this run; empty before the first one wakes and after it is
    /// destroyed (read from the texts seam).
    static constexpr InstanceView<LocalizationManager, &LocalizationManager::Installed> instance{};

    /// A language for this run only (the command line's --lang), chosen before the
    /// manager wakes: it wins over the stored and the device language and is not
    /// stored. Empty clears it. An unsupported code is ignored with a warning.
    static void SetLanguageOverride(std::string locale);
    [[nodiscard]] static const std::string& LanguageOverride();

    /// True for the three languages the game has texts for: "zh", "ja", "en".
    [[nodiscard]] static bool IsSupportedLocale(std::string_view locale);
    /// "localizedText_" + locale + ".json".
    [[nodiscard]] static std::string FileNameFor(std::string_view locale);

    /// Installs itself as the texts seam and loads the texts of the override, stored
    /// or device language; a second manager destroys its object instead.
    void Awake() override;
    void OnDestroy() override;

    /// The text for `key` in the current language; a key that this language lacks
    /// shows its English text; a key unknown to both gives `missingTextString`, or
    /// the key itself while `missingTextString` is empty (a readable hint such as
    /// "title_cash" beats a blank label, and it tells a tester which text is missing).
    [[nodiscard]] std::string GetLocalizedValue(std::string_view key) const;
    /// The texts seam's answer: GetLocalizedValue.
    [[nodiscard]] std::string Localize(std::string_view key) const override { return GetLocalizedValue(key); }
    /// The text for `key` in the current language or in English; empty when neither has it.
    [[nodiscard]] std::optional<std::string> FindLocalizedValue(std::string_view key) const;

    /// Switches to `locale`, stores it as the player's language and reloads the table.
    /// A language without texts (missing or empty file) shows the English texts; a code
    /// the game has no texts for is refused with a warning (the language stays).
    void SetLocale(std::string_view locale);
    /// Rebuilds the table from the raw data file `fileName`; always leaves the table
    /// ready, empty when the file is missing, empty or malformed.
    void LoadLocalizedText(std::string_view fileName);
    [[nodiscard]] bool GetIsReady() const { return isReady; }

    std::string m_Locale = std::string(kFallbackLocale);  ///< the current language code
    TextTable localizedText;                              ///< key → text of the current language
    bool isReady = false;                                 ///< the table has been loaded
    std::string missingTextString;                        ///< shown for unknown keys (set by the scene)

    /// Raised by nobody in the game today: a language change reloads the stage,
    /// which rebuilds every label. Labels listen so a live switch could refresh them.
    Event<> OnLanguageChanged;

private:
    /// The items of a language file; empty (with "Localized data not found!") when
    /// the file is missing or holds no text.
    [[nodiscard]] static TextTable ReadTable(std::string_view fileName);
    /// Loads the table of m_Locale, the English one in its place when it has no texts,
    /// and the English table for keys a translation lacks.
    void LoadTablesForLocale();

    TextTable m_FallbackText;  ///< English texts while another language is shown
    SeamToken m_Install;
};

}  // namespace vs
