/*
 * Turns a language code into font files by asking fontconfig, and takes a named family only when
 * the answer really is that family. FindFontsForLanguage builds the patterns and decides the order
 * of retreat; MatchFont runs one pattern through substitution and matching and copies the result
 * out. Both rely on the configuration that Config() loads on first use.
 */
#include "platform/window/FontLocator.h"

#include <algorithm>
#include <array>
#include <cctype>

#include <fontconfig/fontconfig.h>

#include "platform/log/Log.h"

namespace vs {

namespace {

bool SameFamily(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

FcConfig* Config() {
    static FcConfig* config = [] {
        FcInit();
        return FcConfigGetCurrent();
    }();
    return config;
}

}  // namespace

void PrepareFontSearch() { (void)Config(); }

std::optional<FontFace> MatchFont(const std::string& pattern, std::string_view requireFamily) {
    FcPattern* request = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()));
    if (!request) return std::nullopt;
    FcConfigSubstitute(Config(), request, FcMatchPattern);
    FcDefaultSubstitute(request);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(Config(), request, &result);
    FcPatternDestroy(request);
    if (!match) return std::nullopt;

    std::optional<FontFace> face;
    FcChar8* file = nullptr;
    FcChar8* family = nullptr;
    int index = 0;
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        FcPatternGetString(match, FC_FAMILY, 0, &family);
        // Both strings belong to `match`, so they are copied into the face before the pattern is
        // destroyed.
        FontFace found{reinterpret_cast<const char*>(file), index,
                       family ? reinterpret_cast<const char*>(family) : ""};
        // fontconfig answers with its nearest font when the family asked for is not installed, so
        // the name is compared: "Noto Sans" answered with "DejaVu Sans" gives no face.
        if (requireFamily.empty() || SameFamily(found.family, requireFamily)) face = std::move(found);
    }
    FcPatternDestroy(match);
    return face;
}

std::optional<FontChoice> FindFontsForLanguage(std::string_view language) {
    const std::string lang = (language == "zh" || language == "ja") ? std::string(language) : "en";
    const std::string cjkFamily = lang == "zh" ? "Noto Sans CJK SC" : "Noto Sans CJK JP";
    // "en" borrows the Japanese face for its fallback, so its pattern becomes "Noto Sans CJK
    // JP:lang=ja".
    const std::string cjkLang = lang == "en" ? "ja" : lang;

    auto cjk = MatchFont(cjkFamily + ":lang=" + cjkLang, cjkFamily);
    if (!cjk) {
        log::Warning("TEXT", "The font family {} is not installed; taking fontconfig's choice for {}", cjkFamily, cjkLang);
        cjk = MatchFont("sans-serif:lang=" + cjkLang);
    }

    FontChoice choice;
    if (lang == "en") {
        static constexpr std::array kLatin = {"Noto Sans", "DejaVu Sans", "Liberation Sans"};
        std::optional<FontFace> latin;
        for (const char* family : kLatin) {
            if ((latin = MatchFont(std::string(family) + ":lang=en", family))) break;
        }
        if (!latin) latin = cjk;
        if (!latin) latin = MatchFont("sans-serif:lang=en");
        if (!latin) {
            log::Error("TEXT", "fontconfig found no font for English");
            return std::nullopt;
        }
        choice.primary = *latin;
        // When both searches ended at one face, as when `latin` was taken from `cjk`, a fallback
        // would add no glyphs and stays unset.
        if (cjk && !(*cjk == *latin)) choice.fallback = cjk;
    } else {
        if (!cjk) cjk = MatchFont("sans-serif");
        if (!cjk) {
            log::Error("TEXT", "fontconfig found no font for {}", lang);
            return std::nullopt;
        }
        choice.primary = *cjk;
    }
    return choice;
}

}  // namespace vs
