#pragma once
// The entry points of libnotify that desktop reminders use, looked up when the
// first reminder is shown: a run that never shows one never maps libnotify and
// the GLib and D-Bus libraries behind it.

#include <libnotify/notify.h>

namespace vs {

/// The functions, each of the type its header declares, all found or the library is absent.
struct NotifyLibrary {
    decltype(&notify_init) init = nullptr;
    decltype(&notify_uninit) uninit = nullptr;
    decltype(&notify_notification_new) notificationNew = nullptr;
    decltype(&notify_notification_show) notificationShow = nullptr;
    decltype(&g_object_unref) objectUnref = nullptr;
    decltype(&g_error_free) errorFree = nullptr;

    /// The library, opened on the first call from any thread; nullptr (logged
    /// once) when libnotify is missing or lacks one of the entry points.
    [[nodiscard]] static const NotifyLibrary* Get();
};

}  // namespace vs
