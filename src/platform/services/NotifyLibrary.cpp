#include "platform/services/NotifyLibrary.h"

#include "platform/dynlib/LazyLibrary.h"

namespace vs {

const NotifyLibrary* NotifyLibrary::Get() {
    static const NotifyLibrary* const library = []() -> const NotifyLibrary* {
        static LazyLibrary shared({"libnotify.so.4", "libnotify.so"}, "Desktop notifications");
        static NotifyLibrary found;
        const bool complete = shared.Bind(found.init, "notify_init") && shared.Bind(found.uninit, "notify_uninit") &&
                              shared.Bind(found.notificationNew, "notify_notification_new") &&
                              shared.Bind(found.notificationShow, "notify_notification_show") &&
                              shared.Bind(found.objectUnref, "g_object_unref") &&
                              shared.Bind(found.errorFree, "g_error_free");
        return complete ? &found : nullptr;
    }();
    return library;
}

}  // namespace vs
