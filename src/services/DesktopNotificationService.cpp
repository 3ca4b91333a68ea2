/*
 * Keeps pending reminders in a map that callers and one worker thread share under a single mutex.
 * Send adds an entry and wakes the worker, which waits for the earliest due time, takes that entry
 * out and either shows or drops it. The destructor stops and joins the worker, so a notification
 * being shown is finished first.
 */
#include "services/DesktopNotificationService.h"

#include <libnotify/notify.h>

#include <algorithm>

#include "engine/Log.h"

namespace dv {

// The thread is the last member declared, so the mutex, map and flags exist before Run uses them.
DesktopNotificationService::DesktopNotificationService(Show show)
    : show_(std::move(show)), thread_([this] { Run(); }) {}

DesktopNotificationService::~DesktopNotificationService() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock, so the worker cannot test the flag, miss the wake-up and then sleep
        // on.
        stopping_ = true;
        if (!pending_.empty())
            log::Info("reminders: {} not shown, the game quit before they fell due", pending_.size());
    }
    wake_.notify_all();
    thread_.join();
}

int64_t DesktopNotificationService::Send(const NotificationRequest& request) {
    const auto delay = std::chrono::duration<double>(std::max(0.0, request.delaySeconds));
    std::lock_guard lock(mutex_);
    int64_t id = 0;
    // Dropping 11 of 64 bits and adding 1 gives ids from 1 to 2^53, never 0; a clash with a
    // pending id draws again.
    do id = static_cast<int64_t>(ids_() >> 11) + 1;
    while (pending_.count(id));
    pending_[id] = {Clock::now() + std::chrono::duration_cast<Clock::duration>(delay), request.title,
                    request.message};
    log::Info("reminder {} in {:.0f} s: {} / {}", id, delay.count(), request.title, request.message);
    wake_.notify_all();
    return id;
}

void DesktopNotificationService::Cancel(int64_t id) {
    std::lock_guard lock(mutex_);
    pending_.erase(id);
}

void DesktopNotificationService::CancelAll() {
    std::lock_guard lock(mutex_);
    pending_.clear();
}

void DesktopNotificationService::SetInBackground(bool background) {
    std::lock_guard lock(mutex_);
    background_ = background;
}

size_t DesktopNotificationService::Pending() const {
    std::lock_guard lock(mutex_);
    return pending_.size();
}

void DesktopNotificationService::Run() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        const auto next =
            std::min_element(pending_.begin(), pending_.end(),
                             [](const auto& a, const auto& b) { return a.second.due < b.second.due; });
        if (next == pending_.end()) {
            wake_.wait(lock);
            continue;
        }
        if (Clock::now() < next->second.due) {
            wake_.wait_until(lock, next->second.due);
            continue;
        }
        const Reminder due = std::move(next->second);
        pending_.erase(next);
        if (!background_) {
            log::Info("reminder due while playing, not shown: {}", due.title);
            continue;
        }
        // The reminder is already out of the map, so the lock can be released during the desktop
        // call. Send and Cancel are not held up, but a Cancel for this reminder now comes too
        // late.
        lock.unlock();
        show_(due.title, due.message);
        lock.lock();
    }
}

DesktopNotificationService::Show LibnotifyShow() {
    return [](const std::string& title, const std::string& message) {
        // Runs once, at the first reminder; if it fails, every later one goes to the log.
        static const bool ready = notify_init("Deepvein");
        NotifyNotification* note =
            ready ? notify_notification_new(title.c_str(), message.c_str(), nullptr) : nullptr;
        GError* error = nullptr;
        if (!note || !notify_notification_show(note, &error)) {
            log::Info("reminder not shown by the desktop ({}): {} / {}",
                      error ? error->message : "no notification service", title, message);
        }
        if (error) g_error_free(error);
        if (note) g_object_unref(G_OBJECT(note));
    };
}

}  // namespace dv
