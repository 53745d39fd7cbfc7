#pragma once
// The outside services the game talks to, each behind a seam that the run owner
// fills with the real implementation (app/GameRun) and a test with its doubles.
// While none is installed a quiet stand-in answers: notifications are dropped
// with a log line, events silently, and the social SDK stays uninitialised.

#include "platform/engine/Seam.h"
#include "platform/services/AnalyticsService.h"
#include "platform/services/NotificationService.h"

namespace vs {

class Services {
public:
    /// The service that answers now (the newest installed, else the stand-in).
    [[nodiscard]] static INotificationService& Notifications();
    [[nodiscard]] static IAnalyticsService& Analytics();
    [[nodiscard]] static ISocialService& Social();

    /// Installs a service (not owned) until the returned token ends; the service
    /// must outlive the token.
    [[nodiscard]] static SeamToken Install(INotificationService& service);
    [[nodiscard]] static SeamToken Install(IAnalyticsService& service);
    [[nodiscard]] static SeamToken Install(ISocialService& service);
};

}  // namespace vs
