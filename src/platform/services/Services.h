#pragma once
// The outside services the game talks to, each behind a seam that the run owner
// fills with the real implementation (app/GameRun) and a test with its doubles.
// While none is installed a quiet stand-in answers: notifications are dropped
// with a log line, events silently, the social SDK stays uninitialised, the
// store sells nothing, addresses are recorded unopened and there is no screen.

#include "platform/engine/Seam.h"
#include "platform/services/AnalyticsService.h"
#include "platform/services/NotificationService.h"
#include "platform/services/PurchaseService.h"
#include "platform/services/ScreenGrabber.h"
#include "platform/services/SystemOpener.h"

namespace vs {

class Services {
public:
    /// The service that answers now (the newest installed, else the stand-in).
    [[nodiscard]] static INotificationService& Notifications();
    [[nodiscard]] static IAnalyticsService& Analytics();
    [[nodiscard]] static ISocialService& Social();
    /// The in-app purchase store (stand-in: a test store with no products).
    [[nodiscard]] static IPurchaseService& Purchases();
    /// The system's address opener (stand-in: records, opens nothing).
    [[nodiscard]] static ISystemOpener& Opener();
    /// The screen's picture (stand-in: no screen).
    [[nodiscard]] static IScreenGrabber& Screen();

    /// Installs a service (not owned) until the returned token ends; the service
    /// must outlive the token.
    [[nodiscard]] static SeamToken Install(INotificationService& service);
    [[nodiscard]] static SeamToken Install(IAnalyticsService& service);
    [[nodiscard]] static SeamToken Install(ISocialService& service);
    [[nodiscard]] static SeamToken Install(IPurchaseService& service);
    [[nodiscard]] static SeamToken Install(ISystemOpener& service);
    [[nodiscard]] static SeamToken Install(IScreenGrabber& service);
};

}  // namespace vs
