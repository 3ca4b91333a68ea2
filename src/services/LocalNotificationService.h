#pragma once

#include <cstdint>
#include <string>

#include "engine/Color.h"

namespace dv {

enum class NotificationIcon { Clock, Star };

struct NotificationRequest {
    std::string title;
    std::string message;
    double delaySeconds = 0;  // zero or less: due at once
    Color smallIconColor;
    NotificationIcon smallIcon = NotificationIcon::Star;
};

// The device's local notifications: shown with the app's icon after a delay,
// even while the game is closed.
class LocalNotificationService {
public:
    virtual ~LocalNotificationService() = default;

    // Answers the id to cancel it by.
    virtual int64_t Send(const NotificationRequest& request) = 0;
    // An id that is unknown or already shown is ignored.
    virtual void Cancel(int64_t id) = 0;
    virtual void CancelAll() = 0;
    // The game went to the background or came back; a phone's service needs
    // not know, a desktop's shows reminders only while the game is away.
    virtual void SetInBackground(bool /*background*/) {}
};

}  // namespace dv
