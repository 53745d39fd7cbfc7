/*
 * Keeps scheduled reminders in a list and shows each from one worker thread when its time comes.
 * Schedule and CancelAll change m_Pending under m_Mutex and signal m_Wake; Run sleeps until the
 * earliest due time, takes that entry out and passes it to Show with the lock released. The worker
 * starts with the first Schedule and runs until the destructor sets m_Stop.
 */
#include "platform/services/DesktopNotifications.h"

#include <algorithm>

#include "platform/log/Log.h"
#include "platform/services/NotifyLibrary.h"

namespace vs {

DesktopNotifications::DesktopNotifications(std::string appName) : m_AppName(std::move(appName)) {}

DesktopNotifications::~DesktopNotifications() {
    {
        std::lock_guard lock(m_Mutex);
        // Set under the lock, so the worker cannot miss it between testing m_Stop and going to
        // sleep. Reminders still waiting are dropped, not shown.
        m_Stop = true;
        m_Pending.clear();
    }
    m_Wake.notify_all();
    if (m_Worker.joinable()) {
        m_Worker.join();
    }
    // Show writes m_NotifyReady on the worker without the lock; it may be read here because the
    // join has ended that thread.
    if (m_NotifyReady) {
        NotifyLibrary::Get()->uninit();  // ready only once the library was found
    }
}

void DesktopNotifications::Schedule(const LocalNotification& notification) {
    // A negative delay counts as 0, so the reminder is due at once. The due time uses the steady
    // clock, so setting the device clock does not move it; fireTime is only logged here.
    const double delay = std::max(0.0, notification.delaySeconds);
    const auto due = std::chrono::steady_clock::now() +
                     std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                         std::chrono::duration<double>(delay));
    log::Info("NOTIFY", "reminder \"{}\" scheduled for {} (in {:.0f} s)", notification.title,
              notification.fireTime.ToString(), delay);
    {
        std::lock_guard lock(m_Mutex);
        m_Pending.push_back({due, notification});
        // Tested under the lock, so two first calls cannot both start a worker.
        if (!m_Worker.joinable()) {
            m_Worker = std::thread([this] { Run(); });
        }
    }
    // The new reminder may come before the one being waited for: a worker asleep for 60 s must
    // look again when one due in 10 s arrives.
    m_Wake.notify_all();
}

void DesktopNotifications::CancelAll() {
    {
        std::lock_guard lock(m_Mutex);
        m_Pending.clear();
    }
    m_Wake.notify_all();
}

std::vector<LocalNotification> DesktopNotifications::Pending() const {
    std::lock_guard lock(m_Mutex);
    std::vector<LocalNotification> out;
    for (const Entry& entry : m_Pending) out.push_back(entry.notification);
    return out;
}

void DesktopNotifications::Run() {
    std::unique_lock lock(m_Mutex);
    while (!m_Stop) {
        if (m_Pending.empty()) {
            m_Wake.wait(lock);
            continue;
        }
        // Entries are in order of scheduling, not of due time, hence the search. Of equal due
        // times the first scheduled wins.
        auto earliest = std::min_element(m_Pending.begin(), m_Pending.end(),
                                          [](const Entry& a, const Entry& b) { return a.due < b.due; });
        if (std::chrono::steady_clock::now() < earliest->due) {
            m_Wake.wait_until(lock, earliest->due);
            continue;  // woken early, cancelled or another one scheduled: look again
        }
        // Copied first, because erase ends the life of the entry. The lock is released around Show
        // so that a slow desktop service does not hold up Schedule, CancelAll or Pending.
        LocalNotification due = earliest->notification;
        m_Pending.erase(earliest);
        lock.unlock();
        Show(due);
        lock.lock();
    }
}

void DesktopNotifications::Show(const LocalNotification& notification) {
    // Only the worker thread touches libnotify.
    if (!m_NotifyTried) {
        // Set before the attempt, so a failed start is neither repeated nor warned about again.
        m_NotifyTried = true;
        const NotifyLibrary* library = NotifyLibrary::Get();
        m_NotifyReady = library && library->init(m_AppName.c_str());
        if (!m_NotifyReady) {
            log::Warning("NOTIFY", "no desktop notification service; reminders go to the log only");
        }
    }
    log::Info("NOTIFY", "reminder due: {} - {}", notification.title, notification.body);
    if (!m_NotifyReady) {
        return;
    }
    // Not null here: m_NotifyReady is true only if Get() returned a library.
    const NotifyLibrary& library = *NotifyLibrary::Get();
    NotifyNotification* shown =
        library.notificationNew(notification.title.c_str(), notification.body.c_str(), "appointment-soon");
    GError* error = nullptr;
    if (!library.notificationShow(shown, &error)) {
        log::Warning("NOTIFY", "the desktop refused the reminder: {}", error ? error->message : "unknown error");
    }
    if (error) {
        library.errorFree(error);
    }
    library.objectUnref(shown);
}

}  // namespace vs
