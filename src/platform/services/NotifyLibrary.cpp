/*
 * Fills a table of libnotify and GLib functions by name through EntryPointsOnce, trying two
 * library file names.
 */
#include "platform/services/NotifyLibrary.h"

#include "platform/dynlib/LazyLibrary.h"

namespace vs {

const NotifyLibrary* NotifyLibrary::Get() {
    return EntryPointsOnce<NotifyLibrary>(
        {"libnotify.so.4", "libnotify.so"}, "Desktop notifications", [](LazyLibrary& library, NotifyLibrary& table) {
            // The chain stops at the first name that cannot be bound and gives false, so a partly
            // filled table does not count as success.
            return library.Bind(table.init, "notify_init") && library.Bind(table.uninit, "notify_uninit") &&
                   library.Bind(table.notificationNew, "notify_notification_new") &&
                   library.Bind(table.notificationShow, "notify_notification_show") &&
                   library.Bind(table.objectUnref, "g_object_unref") && library.Bind(table.errorFree, "g_error_free");
        });
}

}  // namespace vs
