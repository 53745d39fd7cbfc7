/*
 * Looks up menu texts through the texts seam and replaces placeholders in them.
 */
#include "ui/menu/MenuText.h"

#include "core/seams/Seams.h"

namespace vs::menu {

std::string Localize(std::string_view key) {
    return Seams::Get().texts->Localize(key);
}

std::string Fill(std::string text, std::string_view placeholder, std::string_view value) {
    if (placeholder.empty()) {
        return text;
    }
    // The search resumes behind the inserted value, so a value that itself contains the
    // placeholder is not expanded again and cannot loop forever.
    for (std::size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size())) {
        text.replace(at, placeholder.size(), value);
    }
    return text;
}

}  // namespace vs::menu
