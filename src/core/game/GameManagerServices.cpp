// The gateway to the outside services: the daily reminder, analytics and the
// social SDK; and the boost buttons.

#include <cstdint>

#include "core/game/AnalyticsEvents.h"
#include "core/game/GameManager.h"
#include "core/prefs/Key.h"
#include "core/prefs/PrefsExt.h"
#include "core/seams/Seams.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "platform/services/Services.h"
#include "platform/time/Clock.h"

namespace vs {
namespace {

// Passes reminders, events, purchases and app activation on to the platform services, after
// checking the settings and states that gate them. Scheduling starts by cancelling what is
// pending, so repeated calls do not pile up reminders. Social calls wait for IsInitialized: before
// that, an event goes to analytics alone and a purchase is not reported.
constexpr std::int64_t kSecondsPerHour = 3600;

}  // namespace

// Picks the next noon or 18:00 strictly after now, which keeps the delay above zero. At 09:30 it
// gives 12:00 today, at exactly 12:00 it gives 18:00, and from 18:00 on it gives 36 hours after
// today's midnight, which is noon tomorrow.
DateTime GameManager::NextReminderTime(DateTime now) {
    const DateTime today = now.Date();
    if (now.Hour() < 12) {
        return today.AddSeconds(12 * kSecondsPerHour);
    }
    if (now.Hour() < 18) {
        return today.AddSeconds(18 * kSecondsPerHour);
    }
    return today.AddSeconds((24 + 12) * kSecondsPerHour);
}

void GameManager::ScheduleLocalNotification() {
    CancelAllLocalNotifications();
    if (!isNotificationEnabled()) {
        log::Info("NOTIFY", "Notification is disabled!");
        return;
    }
    log::Info("NOTIFY", "Prepareing notification..");
    // The reminder follows the player's own day, so it reads the device clock.
    const DateTime now = Clock::LocalNow();
    LocalNotification reminder;
    reminder.fireTime = NextReminderTime(now);
    // Both times come from the same local reading, so at 17:30 the delay is 1800 seconds.
    reminder.delaySeconds = static_cast<double>(reminder.fireTime.seconds - now.seconds);
    const ITexts& texts = Seams::Get().texts.Get();
    reminder.title = texts.Localize("alert_title");
    reminder.body = texts.Localize("alert_body");
    reminder.smallIconColor = Color{1.0f, 0.3f, 0.15f, 1.0f};
    Services::Notifications().Schedule(reminder);
}

void GameManager::CancelAllLocalNotifications() {
    Services::Notifications().CancelAll();
}

bool GameManager::isNotificationEnabled() {
    // The stored flag is the refusal, so it is inverted here and again in EnableNotification.
    return !PrefsExt::GetBool(Key::NONOTIFY);
}

void GameManager::EnableNotification(bool enable) {
    PrefsExt::SetBool(Key::NONOTIFY, !enable);
    PrefsExt::Save();
    // Turning reminders on schedules nothing yet; the next Backup with quit does that.
    if (!enable) {
        CancelAllLocalNotifications();
    }
}

void GameManager::LogEvent(std::string_view eventName) {
    LogEvent(eventName, EventParams{});
}

void GameManager::LogEvent(std::string_view eventName, const EventParams& parameters) {
    Services::Analytics().LogEvent(eventName, parameters);
    ISocialService& social = Services::Social();
    if (social.IsInitialized()) {
        social.LogAppEvent(eventName, parameters);
    }
}

void GameManager::LogPurchase(float priceAmount, std::string_view priceCurrency, const EventParams& iapParams) {
    ISocialService& social = Services::Social();
    if (social.IsInitialized()) {
        social.LogPurchase(priceAmount, priceCurrency, iapParams);
    }
}

void GameManager::InitFlurry() {
    IAnalyticsService& analytics = Services::Analytics();
    analytics.SetLogEnabled(true);
    const std::pair<std::string, std::string> keys = Seams::Get().ads->AnalyticsKeys();
    analytics.Start(keys.first, keys.second);
    analytics.SetVersionName(std::to_string(VERSION));
    analytics.LogEvent(AnalyticsEvents::SCENE_START, {});
}

void GameManager::FacebookInit() {
    ISocialService& social = Services::Social();
    if (social.IsInitialized()) {
        social.ActivateApp();
        return;
    }
    // Activation has to wait for the callback, since the SDK is not ready when Init is called.
    social.Init([] { Services::Social().ActivateApp(); });
}

void GameManager::FacebookResume() {
    FacebookInit();
}

void GameManager::ShowBoostButtons() {
    // The flag is stored per stage, even when the scene has no boost buttons to show.
    PrefsExt::For(Stage()).SetBool(Key::SHOW_BOOSTBTNS, true);
    for (const Ref<GameObject>& button : m_BoostButtons) {
        if (button) button->SetActive(true);
    }
}

}  // namespace vs
