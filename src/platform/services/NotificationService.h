#pragma once
// Local notifications: one reminder scheduled with a delay, shown by the
// system while the game is in the background, cancelled when it returns.

#include <string>

#include "platform/math/Color.h"
#include "platform/time/DateTime.h"

namespace vs {

struct LocalNotification {
    double delaySeconds = 0.0;  ///< from the moment it is scheduled
    DateTime fireTime;          ///< the device-clock moment it is due (for records and logs)
    std::string title;
    std::string body;
    Color smallIconColor;
    std::string smallIcon = "bell";
};

class INotificationService {
public:
    virtual ~INotificationService() = default;
    /// Schedules one notification; earlier ones stay unless cancelled.
    virtual void Schedule(const LocalNotification& notification) = 0;
    /// Cancels every scheduled notification that has not been shown.
    virtual void CancelAll() = 0;
};

}  // namespace vs
