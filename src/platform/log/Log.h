#pragma once
// The game's log: plain, warning and error lines, each tagged with the module
// that wrote it ("PREFS: store moved aside to ..."). Lines go to standard error
// and to a file in the data folder; the whole log can be switched off.
// Log lines are for developers only and are never shown to the player.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace vs::log {

enum class Level { Info, Warning, Error };

/// Sets the log up: standard error always, plus `file` when it is not empty.
/// Safe to call again (for example once the data folder is known).
void Init(const std::filesystem::path& file = {});

/// Switches every line on (true) or off (false); captures still collect them.
void SetEnabled(bool enabled);
[[nodiscard]] bool IsEnabled();

/// True when a line written now goes somewhere: the log is on or a capture listens.
/// The helpers below format a line only then (a quiet run formats none of them).
[[nodiscard]] bool Wanted();

/// Writes one line "TAG: message" at the given level.
void Write(Level level, std::string_view tag, std::string_view message);

template <typename... Args>
void Info(std::string_view tag, fmt::format_string<Args...> format, Args&&... args) {
    if (Wanted()) Write(Level::Info, tag, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void Warning(std::string_view tag, fmt::format_string<Args...> format, Args&&... args) {
    if (Wanted()) Write(Level::Warning, tag, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void Error(std::string_view tag, fmt::format_string<Args...> format, Args&&... args) {
    if (Wanted()) Write(Level::Error, tag, fmt::format(format, std::forward<Args>(args)...));
}

/// A test helper that collects every line written while it lives.
/// Lines are still written to the other sinks.
class Capture {
public:
    struct Line {
        Level level;
        std::string tag;
        std::string message;
    };
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    [[nodiscard]] const std::vector<Line>& Lines() const { return m_Lines; }
    /// True when some line's message contains `text`.
    [[nodiscard]] bool Contains(std::string_view text) const;

private:
    friend void Write(Level, std::string_view, std::string_view);
    std::vector<Line> m_Lines;
};

}  // namespace vs::log
