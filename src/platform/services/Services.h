#pragma once
// The outside services the game talks to, installed by the front end. Until
// one is installed (and in tests that install none) a quiet stand-in answers:
// notifications are dropped with a log line, events silently, and the social
// SDK stays uninitialised.

#include "platform/services/AnalyticsService.h"
#include "platform/services/NotificationService.h"

namespace vs {

class Services {
public:
    [[nodiscard]] static INotificationService& Notifications();
    [[nodiscard]] static IAnalyticsService& Analytics();
    [[nodiscard]] static ISocialService& Social();

    /// Installs a service (not owned; nullptr: back to the stand-in). Whoever
    /// installs one removes it before destroying it.
    static void SetNotifications(INotificationService* service);
    static void SetAnalytics(IAnalyticsService* service);
    static void SetSocial(ISocialService* service);
};

}  // namespace vs
