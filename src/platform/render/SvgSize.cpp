/*
 * Finds a picture's pixel size by scanning text, without a full XML parser. ParseSvgSize isolates
 * the opening svg tag, Attribute cuts quoted values out of it, and Pixels or ViewBoxSize turns
 * them into numbers. The pieces are views into the caller's text, while the returned size is a
 * copy.
 */
#include "platform/render/SvgSize.h"

#include <charconv>
#include <string>

namespace vs {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r'; }

// The value of attribute `name` in the tag text, or nothing.
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
    std::size_t from = 0;
    while ((from = tag.find(name, from)) != std::string_view::npos) {
        // The name must follow white space, otherwise "stroke-width" would answer a search for
        // "width".
        const bool startsWord = from > 0 && IsSpace(tag[from - 1]);
        std::size_t at = from + name.size();
        from = at;
        if (!startsWord) continue;
        while (at < tag.size() && tag[at] == ' ') ++at;
        if (at >= tag.size() || tag[at] != '=') continue;
        ++at;
        while (at < tag.size() && tag[at] == ' ') ++at;
        if (at >= tag.size() || (tag[at] != '"' && tag[at] != '\'')) continue;
        const char quote = tag[at++];
        const std::size_t end = tag.find(quote, at);
        if (end == std::string_view::npos) return std::nullopt;
        return tag.substr(at, end - at);
    }
    return std::nullopt;
}

// A length in pixels: a number optionally followed by "px". Other units
// (percentages, ems) say nothing about pixels.
std::optional<float> Pixels(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    float value = 0.0f;
    const auto [rest, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Written as a negated comparison so that NaN is refused along with zero and negative numbers.
    if (error != std::errc() || !(value > 0.0f)) return std::nullopt;
    std::string_view unit(rest, static_cast<std::size_t>(text.data() + text.size() - rest));
    while (!unit.empty() && unit.back() == ' ') unit.remove_suffix(1);
    // "24" and "24px" pass; "100%" gives nothing, which sends the caller on to the viewBox.
    if (!unit.empty() && unit != "px") return std::nullopt;
    return value;
}

// The four numbers are left, top, width and height, parted by spaces or commas: "0 0 24 48" gives
// 24 by 48. The first two are parsed only to get past them.
std::optional<Vector2> ViewBoxSize(std::string_view box) {
    float values[4] = {};
    const char* p = box.data();
    const char* end = box.data() + box.size();
    for (float& v : values) {
        while (p < end && (*p == ' ' || *p == ',')) ++p;
        const auto [next, error] = std::from_chars(p, end, v);
        if (error != std::errc()) return std::nullopt;
        p = next;
    }
    if (!(values[2] > 0.0f) || !(values[3] > 0.0f)) return std::nullopt;
    return Vector2{values[2], values[3]};
}

}  // namespace

std::optional<Vector2> ParseSvgSize(std::string_view svgText) {
    std::size_t start = svgText.find("<svg");
    while (start != std::string_view::npos) {
        const std::size_t after = start + 4;
        // White space must follow, so a longer element name that merely begins with "svg" is
        // passed over.
        if (after < svgText.size() && IsSpace(svgText[after])) break;
        start = svgText.find("<svg", after);
    }
    if (start == std::string_view::npos) return std::nullopt;
    const std::size_t close = svgText.find('>', start);
    if (close == std::string_view::npos) return std::nullopt;
    const std::string_view tag = svgText.substr(start, close - start);

    const auto width = Attribute(tag, "width");
    const auto height = Attribute(tag, "height");
    // Both lengths must be usable; a width alone is dropped in favour of the viewBox, so the two
    // numbers never come from different sources.
    if (width && height) {
        const auto w = Pixels(*width);
        const auto h = Pixels(*height);
        if (w && h) return Vector2{*w, *h};
    }
    if (const auto box = Attribute(tag, "viewBox")) return ViewBoxSize(*box);
    return std::nullopt;
}

}  // namespace vs
