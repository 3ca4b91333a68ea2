#pragma once

#include <optional>
#include <string>

#include "engine/Ticks.h"
#include "shell/BaseController.h"

namespace dv {

enum class LocalNotificationType {
    EnoughOpenNewMineShaft = 0,
    BreakTierRockTimeout = 1,
    DailyNotification = 2
};

// Schedules the game's reminders with the device and remembers, in the saved
// game, the id scheduled for each kind, so a kind is never scheduled twice.
class LocalNotificationController : public BaseController {
public:
    // At `at` (UTC ticks); `param` fills the {0} of the kind's text. Nothing
    // while the player has turned notifications off. A moment already past is
    // handed to the device as due at once.
    void ScheduleLocalNotification(LocalNotificationType type, Ticks at,
                                   const std::optional<std::string>& param = std::nullopt);
    void ScheduleBreakRock(Ticks startTime, float durationSeconds);
    void CancelNotification(LocalNotificationType type);
    // Every reminder of the app, including ones whose ids an earlier saved
    // game held; the saved ids stay.
    void CancelAllNotification();
    void RegisterForNotifications() {}

protected:
    // Tells the device's service, which on a desktop shows reminders only while the game is away.
    void OnApplicationPause(bool paused) override;
};

}  // namespace dv
