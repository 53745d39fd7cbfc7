/*
 * Estimates a label's size by counting code points and line breaks, with a fixed advance per
 * character.
 */
#include "platform/ui/Text.h"

#include <algorithm>

namespace vs {

namespace {
/// Code points in a UTF-8 run (continuation bytes do not count).
int CountCodePoints(std::string_view s) {
    int n = 0;
    for (const char ch : s) {
        // Continuation bytes have the form 10xxxxxx, so a two-byte character such as C3 A9 counts
        // once.
        if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) ++n;
    }
    return n;
}
}  // namespace

float Text::preferredWidth() const {
    int longest = 0;
    std::string_view rest = text;
    while (true) {
        const auto newline = rest.find('\n');
        longest = std::max(longest, CountCodePoints(rest.substr(0, newline)));
        if (newline == std::string_view::npos) break;
        rest.remove_prefix(newline + 1);
    }
    // Lines of 2 and 4 characters at size 40, not bold, give 4 * 40 * 0.55 = 88.
    return static_cast<float>(longest) * static_cast<float>(fontSize) * (bold ? kBoldAdvance : kAdvance);
}

float Text::preferredHeight() const {
    // Empty text still counts as one line.
    const auto lines = 1 + std::count(text.begin(), text.end(), '\n');
    return static_cast<float>(lines) * static_cast<float>(fontSize) * lineSpacing;
}

}  // namespace vs
