/*
 * Pairs each kind of reminder with the id the notification service gave it, kept in the saved
 * game. Scheduling cancels the kind's earlier reminder, sends the new one and saves its id;
 * cancelling looks the id up and forgets it. Pausing or resuming the application is passed on to
 * the same service.
 */
#include "services/LocalNotificationController.h"

#include "data/DataManager.h"
#include "data/TextFormat.h"
#include "data/names/DataText.h"
#include "engine/Clock.h"
#include "engine/ComponentRegistry.h"
#include "services/LocalNotificationService.h"
#include "services/GameServices.h"

namespace dv {

void LocalNotificationController::ScheduleLocalNotification(LocalNotificationType type, Ticks at,
                                                            const std::optional<std::string>& param) {
    DataManager& data = DataManager::Instance();
    if (!data.SettingData().Notification()) return;
    const auto kind = static_cast<size_t>(type);
    NotificationRequest request;
    request.title = std::string(Text(DATA_TEXT::NOTIFICATION_TITLE.at(kind)));
    request.message = std::string(Text(DATA_TEXT::NOTIFICATION_CONTENT.at(kind)));
    if (param) request.message = FormatText(request.message, *param);
    // Must come before the new id is saved: Set replaces the old id, which is needed to cancel
    // that reminder.
    CancelNotification(type);
    GameServices& services = GameServices::Current();
    // The service takes a delay, not a moment: a 600 s wait begun 60 s ago leaves 540 s, and a
    // moment already past gives a negative delay.
    request.delaySeconds = SecondsFromTicks(at - services.clock.NowTicks());
    request.smallIconColor = {0.f, 0.6f, 1.f, 1.f};
    request.smallIcon = type == LocalNotificationType::BreakTierRockTimeout ? NotificationIcon::Clock
                                                                            : NotificationIcon::Star;
    const int64_t id = services.notifications.Send(request);
    data.SavegameData().LocalNotificationDictionary.Set(static_cast<int>(type), id);
}

void LocalNotificationController::ScheduleBreakRock(Ticks startTime, float durationSeconds) {
    ScheduleLocalNotification(LocalNotificationType::BreakTierRockTimeout,
                              startTime + TicksFromSeconds(durationSeconds));
}

void LocalNotificationController::CancelNotification(LocalNotificationType type) {
    auto& ids = DataManager::Instance().SavegameData().LocalNotificationDictionary;
    const int key = static_cast<int>(type);
    const int64_t* id = ids.Find(key);
    if (!id) return;
    // Copied out first, because Erase removes the entry the pointer refers to.
    const int64_t cancelled = *id;
    ids.Erase(key);
    GameServices::Current().notifications.Cancel(cancelled);
}

void LocalNotificationController::CancelAllNotification() {
    // An id left in the saved game may be cancelled again later, which the service ignores as
    // unknown.
    GameServices::Current().notifications.CancelAll();
}

DV_REGISTER_COMPONENT(LocalNotificationController);

void LocalNotificationController::OnApplicationPause(bool paused) {
    GameServices::Current().notifications.SetInBackground(paused);
}

}  // namespace dv
