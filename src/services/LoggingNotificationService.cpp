/*
 * Writes reminders to the log in place of a device. Ids count up from 1 for each service object,
 * and cancelling changes no state because nothing is pending.
 */
#include "services/LoggingNotificationService.h"

#include "engine/Log.h"

namespace dv {

int64_t LoggingNotificationService::Send(const NotificationRequest& request) {
    const int64_t id = nextId_++;
    log::Info("reminder {} in {:.0f} s: {} / {}", id, request.delaySeconds, request.title, request.message);
    return id;
}

void LoggingNotificationService::Cancel(int64_t id) {
    log::Debug("reminder {} cancelled", id);
}

void LoggingNotificationService::CancelAll() {
    log::Debug("every reminder cancelled");
}

}  // namespace dv
