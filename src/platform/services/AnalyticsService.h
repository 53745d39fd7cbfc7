#pragma once
// The analytics service and the social SDK's app events and purchase records.
// Event parameters are string pairs.

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace vs {

using EventParams = std::map<std::string, std::string>;

class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;
    virtual void SetLogEnabled(bool enabled) = 0;
    /// Starts the client with the application keys of the two mobile platforms.
    virtual void Start(std::string_view iosKey, std::string_view androidKey) = 0;
    virtual void SetVersionName(std::string_view version) = 0;
    virtual void LogEvent(std::string_view eventName, const EventParams& parameters) = 0;
};

class ISocialService {
public:
    virtual ~ISocialService() = default;
    [[nodiscard]] virtual bool IsInitialized() const = 0;
    /// Initialises the SDK; `onInitComplete` runs once it is ready (perhaps at once).
    virtual void Init(std::function<void()> onInitComplete) = 0;
    /// Reports the application as activated.
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(std::string_view eventName, const EventParams& parameters) = 0;
    virtual void LogPurchase(float priceAmount, std::string_view priceCurrency,
                             const EventParams& parameters) = 0;
};

}  // namespace vs
