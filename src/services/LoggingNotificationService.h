#pragma once

#include "services/LocalNotificationService.h"

namespace dv {

// The desktop stand-in: a desktop has no notification tray the game can
// count on, so reminders are written to the log and never shown.
class LoggingNotificationService final : public LocalNotificationService {
public:
    int64_t Send(const NotificationRequest& request) override;
    void Cancel(int64_t id) override;
    void CancelAll() override;

private:
    int64_t nextId_ = 1;
};

}  // namespace dv
