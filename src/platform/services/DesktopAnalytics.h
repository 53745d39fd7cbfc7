#pragma once
// Desktop stand-ins for the analytics service and the social SDK: every call
// becomes a line of analytics.jsonl in the data folder.

#include <memory>

#include "platform/services/AnalyticsService.h"
#include "platform/services/EventLogFile.h"

namespace vs {

class DesktopAnalytics final : public IAnalyticsService {
public:
    explicit DesktopAnalytics(std::shared_ptr<EventLogFile> file) : m_File(std::move(file)) {}

    void SetLogEnabled(bool enabled) override { m_LogEnabled = enabled; }
    void Start(std::string_view iosKey, std::string_view androidKey) override;
    void SetVersionName(std::string_view version) override;
    void LogEvent(std::string_view eventName, const EventParams& parameters) override;

private:
    std::shared_ptr<EventLogFile> m_File;
    bool m_LogEnabled = false;
};

/// Initialises at once (a desktop has no SDK to wait for).
class DesktopSocial final : public ISocialService {
public:
    explicit DesktopSocial(std::shared_ptr<EventLogFile> file) : m_File(std::move(file)) {}

    [[nodiscard]] bool IsInitialized() const override { return m_Initialized; }
    void Init(std::function<void()> onInitComplete) override;
    void ActivateApp() override;
    void LogAppEvent(std::string_view eventName, const EventParams& parameters) override;
    void LogPurchase(float priceAmount, std::string_view priceCurrency, const EventParams& parameters) override;

private:
    std::shared_ptr<EventLogFile> m_File;
    bool m_Initialized = false;
};

/// The file name of the event log in the data folder.
inline constexpr const char* kAnalyticsFileName = "analytics.jsonl";

}  // namespace vs
