#include "platform/services/Services.h"

#include "platform/log/Log.h"
#include "platform/services/SimulatedStore.h"

namespace vs {
namespace {

// Keeps no reminder; the log line is the only trace of it.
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

class NoScreen final : public IScreenGrabber {
public:
    bool Begin(const std::filesystem::path& file) override {
        log::Warning("SHARE", "no screen to save as {}", file.string());
        return false;
    }
    // Failed rather than Idle or Writing, so that code polling for the end of a grab gets a final
    // state.
    [[nodiscard]] Progress State() const override { return Progress::Failed; }
};

Seam<IPurchaseService>& PurchaseSeam() {
    static SimulatedStore standIn{StoreCatalogue{}};
    static Seam<IPurchaseService> seam(standIn);
    return seam;
}

Seam<ISystemOpener>& OpenerSeam() {
    static RecordingOpener standIn;
    static Seam<ISystemOpener> seam(standIn);
    return seam;
}

Seam<IScreenGrabber>& ScreenSeam() {
    static NoScreen standIn;
    static Seam<IScreenGrabber> seam(standIn);
    return seam;
}

Seam<INotificationService>& NotificationSeam() {
    static NullNotifications standIn;
    static Seam<INotificationService> seam(standIn);
    return seam;
}

Seam<IAnalyticsService>& AnalyticsSeam() {
    static NullAnalytics standIn;
    static Seam<IAnalyticsService> seam(standIn);
    return seam;
}

Seam<ISocialService>& SocialSeam() {
    static NullSocial standIn;
    static Seam<ISocialService> seam(standIn);
    return seam;
}

}  // namespace

INotificationService& Services::Notifications() {
    return NotificationSeam().Get();
}
IAnalyticsService& Services::Analytics() {
    return AnalyticsSeam().Get();
}
ISocialService& Services::Social() {
    return SocialSeam().Get();
}

IPurchaseService& Services::Purchases() {
    return PurchaseSeam().Get();
}
ISystemOpener& Services::Opener() {
    return OpenerSeam().Get();
}
IScreenGrabber& Services::Screen() {
    return ScreenSeam().Get();
}
// The interface type of the argument picks the overload and so the seam. An object that implements
// two of these interfaces needs a cast to say which one is meant.
SeamToken Services::Install(IPurchaseService& service) {
    return PurchaseSeam().Install(service);
}
SeamToken Services::Install(ISystemOpener& service) {
    return OpenerSeam().Install(service);
}
SeamToken Services::Install(IScreenGrabber& service) {
    return ScreenSeam().Install(service);
}
SeamToken Services::Install(INotificationService& service) {
    return NotificationSeam().Install(service);
}
SeamToken Services::Install(IAnalyticsService& service) {
    return AnalyticsSeam().Install(service);
}
SeamToken Services::Install(ISocialService& service) {
    return SocialSeam().Install(service);
}

}  // namespace vs
