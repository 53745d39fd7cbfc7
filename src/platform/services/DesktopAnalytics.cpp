/*
 * Writes analytics and social calls as records through EventLogFile::Append, under the service
 * names "analytics" and "social". Nothing here checks that Start or Init came first, so earlier
 * events are recorded as well. Both classes use m_File without a test, so they must be built with
 * a non-null file.
 */
#include "platform/services/DesktopAnalytics.h"

#include "platform/log/Log.h"

namespace vs {
namespace {

// Starts from an empty object, so an event without parameters still records an object.
json::Json ToJson(const EventParams& parameters) {
    json::Json out = json::Json::object();
    for (const auto& [key, value] : parameters) {
        out[key] = value;
    }
    return out;
}

}  // namespace

void DesktopAnalytics::Start(std::string_view iosKey, std::string_view androidKey) {
    // The keys say which application the events belong to; they are not secrets.
    m_File->Append("analytics", "start", json::Json::object(),
                   {{"iosKey", std::string(iosKey)}, {"androidKey", std::string(androidKey)}});
}

void DesktopAnalytics::SetVersionName(std::string_view version) {
    m_File->Append("analytics", "version", json::Json::object(), {{"version", std::string(version)}});
}

void DesktopAnalytics::LogEvent(std::string_view eventName, const EventParams& parameters) {
    // The switch governs only the log line; the event goes to the file either way.
    if (m_LogEnabled) {
        log::Info("ANALYTICS", "event {}", eventName);
    }
    m_File->Append("analytics", eventName, ToJson(parameters));
}

void DesktopSocial::Init(std::function<void()> onInitComplete) {
    // Set before the callback, so that code run by it already sees IsInitialized() as true. The
    // callback runs inside this call, and again on each further Init.
    m_Initialized = true;
    if (onInitComplete) {
        onInitComplete();
    }
}

void DesktopSocial::ActivateApp() {
    m_File->Append("social", "activate_app", json::Json::object());
}

void DesktopSocial::LogAppEvent(std::string_view eventName, const EventParams& parameters) {
    m_File->Append("social", eventName, ToJson(parameters));
}

void DesktopSocial::LogPurchase(float priceAmount, std::string_view priceCurrency,
                                const EventParams& parameters) {
    // Amount and currency go in as extra members beside "parameters", so they cannot clash with a
    // parameter of the same name.
    m_File->Append("social", "purchase", ToJson(parameters),
                   {{"amount", json::FloatAsJsonNumber(priceAmount)}, {"currency", std::string(priceCurrency)}});
}

}  // namespace vs
