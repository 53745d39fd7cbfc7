#pragma once
// Finds the interface font for a language through fontconfig. The family of
// the language is asked for by name first: a plain match on the language alone
// can return a Chinese face for Japanese when several CJK fonts are installed,
// and the two scripts draw many shared characters differently.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vs {

/// One face of a font file (collections such as .ttc hold several).
struct FontFace {
    std::filesystem::path file;
    int index = 0;
    std::string family;

    [[nodiscard]] bool operator==(const FontFace&) const = default;
};

/// The face a language's texts are set in, and the face that draws what it lacks.
struct FontChoice {
    FontFace primary;
    std::optional<FontFace> fallback;
};

/// The fonts for "en", "zh" or "ja" (other codes are treated as "en"):
/// ja: "Noto Sans CJK JP"; zh: "Noto Sans CJK SC"; en: a Latin sans with the
/// CJK family as fallback. Falls back to a fontconfig match on the language,
/// then on "sans-serif". No value (and a log line) when fontconfig finds nothing.
[[nodiscard]] std::optional<FontChoice> FindFontsForLanguage(std::string_view language);

/// Loads fontconfig's configuration and font caches (several milliseconds at a start),
/// so that the searches after it find them ready. Any thread may call it; a search
/// made meanwhile waits for it rather than loading them again.
void PrepareFontSearch();

/// The face fontconfig returns for `pattern` (e.g. "Noto Sans CJK JP:lang=ja"),
/// only when its family is `requireFamily` (case-insensitive) or that is empty.
[[nodiscard]] std::optional<FontFace> MatchFont(const std::string& pattern, std::string_view requireFamily = {});

}  // namespace vs
