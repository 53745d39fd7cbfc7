/*
 * Scans the line once, byte by byte, tracking only the bracket depth and whether it is inside a
 * string; no value is built.
 */
#include "app/control/LineBounds.h"

namespace vs::control {

std::string LineTooLongError() {
    return "the line is longer than " + std::to_string(kMaxLineBytes) + " bytes";
}

std::optional<std::string> LineBoundsError(std::string_view line) {
    if (line.size() > kMaxLineBytes) {
        return LineTooLongError();
    }
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : line) {
        if (inString) {
            // In `"a\"["` the escaped quote does not end the string, so the bracket after it stays
            // uncounted.
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        switch (c) {
            case '"': inString = true; break;
            case '[':
            case '{':
                // Counted before the test: 64 open brackets pass, the 65th returns the error.
                if (++depth > kMaxNesting) {
                    return "the request is nested deeper than " + std::to_string(kMaxNesting) + " levels";
                }
                break;
            case ']':
            case '}': --depth; break;
            default: break;
        }
    }
    return std::nullopt;
}

}  // namespace vs::control
