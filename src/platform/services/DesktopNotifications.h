#pragma once
// Local notifications on the desktop: a scheduled reminder waits on a worker
// thread and, when it is due and has not been cancelled (the game cancels its
// reminders whenever it comes back to the foreground), is shown through the
// desktop's notification service. Without one, a log line records it.

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/services/NotificationService.h"

namespace vs {

class DesktopNotifications final : public INotificationService {
public:
    /// `appName` is what the desktop shows as the sender.
    explicit DesktopNotifications(std::string appName = "Voltstack");
    ~DesktopNotifications() override;
    DesktopNotifications(const DesktopNotifications&) = delete;
    DesktopNotifications& operator=(const DesktopNotifications&) = delete;

    void Schedule(const LocalNotification& notification) override;
    void CancelAll() override;

    /// The notifications waiting to be shown.
    [[nodiscard]] std::vector<LocalNotification> Pending() const;

private:
    struct Entry {
        std::chrono::steady_clock::time_point due;
        LocalNotification notification;
    };
    void Run();
    void Show(const LocalNotification& notification);

    std::string m_AppName;
    mutable std::mutex m_Mutex;
    std::condition_variable m_Wake;
    std::vector<Entry> m_Pending;
    bool m_Stop = false;
    bool m_NotifyReady = false;
    bool m_NotifyTried = false;
    std::thread m_Worker;
};

}  // namespace vs
