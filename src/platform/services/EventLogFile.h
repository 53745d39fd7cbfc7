#pragma once
// A JSON-lines file of outside-service events: one object per line with the
// device time, the service, the event and its parameters. Appended and flushed
// line by line, so a crash loses at most the line being written.

#include <filesystem>
#include <mutex>
#include <string_view>

#include "platform/json/Json.h"

namespace vs {

class EventLogFile {
public:
    /// Appends to `file` (created with its folder when missing).
    explicit EventLogFile(std::filesystem::path file);

    /// Writes {"timestamp", "service", "event", "parameters", ...extra members}.
    /// A file that cannot be written gives one warning and the event is dropped.
    void Append(std::string_view service, std::string_view eventName, const json::Json& parameters,
                const json::Json& extra = json::Json::object());

    [[nodiscard]] const std::filesystem::path& path() const { return m_File; }

private:
    std::filesystem::path m_File;
    std::mutex m_Mutex;
    bool m_Warned = false;
};

}  // namespace vs
