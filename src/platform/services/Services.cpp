#include "platform/services/Services.h"

#include "platform/log/Log.h"

namespace vs {
namespace {

class NullNotifications final : public INotificationService {
public:
    void Schedule(const LocalNotification& n) override {
        log::Info("NOTIFY", "no notification service: \"{}\" due at {} dropped", n.title, n.fireTime.ToString());
    }
    void CancelAll() override {}
};

class NullAnalytics final : public IAnalyticsService {
public:
    void SetLogEnabled(bool) override {}
    void Start(std::string_view, std::string_view) override {}
    void SetVersionName(std::string_view) override {}
    void LogEvent(std::string_view, const EventParams&) override {}
};

class NullSocial final : public ISocialService {
public:
    [[nodiscard]] bool IsInitialized() const override { return false; }
    void Init(std::function<void()>) override {}
    void ActivateApp() override {}
    void LogAppEvent(std::string_view, const EventParams&) override {}
    void LogPurchase(float, std::string_view, const EventParams&) override {}
};

struct Installed {
    INotificationService* notifications = nullptr;
    IAnalyticsService* analytics = nullptr;
    ISocialService* social = nullptr;
};

Installed& Slots() {
    static Installed slots;
    return slots;
}

}  // namespace

INotificationService& Services::Notifications() {
    static NullNotifications standIn;
    return Slots().notifications ? *Slots().notifications : standIn;
}

IAnalyticsService& Services::Analytics() {
    static NullAnalytics standIn;
    return Slots().analytics ? *Slots().analytics : standIn;
}

ISocialService& Services::Social() {
    static NullSocial standIn;
    return Slots().social ? *Slots().social : standIn;
}

void Services::SetNotifications(INotificationService* service) { Slots().notifications = service; }
void Services::SetAnalytics(IAnalyticsService* service) { Slots().analytics = service; }
void Services::SetSocial(ISocialService* service) { Slots().social = service; }

}  // namespace vs
