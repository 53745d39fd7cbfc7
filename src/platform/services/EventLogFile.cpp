/*
 * Builds one JSON object per event and appends it as a line to the file. The text is made before
 * m_Mutex is taken; the lock covers the write and m_Warned, so lines from several threads do not
 * mix.
 */
#include "platform/services/EventLogFile.h"

#include <fstream>
#include <system_error>

#include "platform/log/Log.h"
#include "platform/time/Clock.h"

namespace vs {

EventLogFile::EventLogFile(std::filesystem::path file) : m_File(std::move(file)) {}

void EventLogFile::Append(std::string_view service, std::string_view eventName,
                          const json::Json& parameters, const json::Json& extra) {
    json::Json line = json::Json::object();
    line["timestamp"] = Clock::LocalNow().ToString();
    line["service"] = std::string(service);
    line["event"] = std::string(eventName);
    line["parameters"] = parameters;
    // Extras come last, so one named like a fixed member, say "event", replaces it.
    for (const auto& [key, value] : extra.items()) {
        line[key] = value;
    }
    const std::string text = json::Dump(line);

    std::lock_guard lock(m_Mutex);
    // The error is not examined: without the folder the open below fails, and that gives the
    // warning.
    std::error_code error;
    if (m_File.has_parent_path()) {
        std::filesystem::create_directories(m_File.parent_path(), error);
    }
    std::ofstream out(m_File, std::ios::app);
    if (out) {
        out << text << '\n';
        out.flush();
    }
    if (!out && !m_Warned) {
        m_Warned = true;
        log::Warning("ANALYTICS", "cannot write {}; events are dropped", m_File.string());
    }
}

}  // namespace vs
