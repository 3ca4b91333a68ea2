#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <random>
#include <string>
#include <thread>

#include "services/LocalNotificationService.h"

namespace dv {

// Reminders on a desktop: kept while the game runs and shown through the
// desktop's notification service when they fall due while the game is in the
// background (a reminder that falls due while the player is playing is
// dropped, as is every one still pending when the game quits). A thread of
// its own waits for the next due time, because a game in the background
// steps no frames.
//
// Ids are random 53-bit numbers, so an id saved by an earlier run never names
// a reminder of this one.
class DesktopNotificationService final : public LocalNotificationService {
public:
    using Show = std::function<void(const std::string& title, const std::string& message)>;

    // `show` runs on the service's thread.
    explicit DesktopNotificationService(Show show);
    ~DesktopNotificationService() override;

    int64_t Send(const NotificationRequest& request) override;
    void Cancel(int64_t id) override;
    void CancelAll() override;
    void SetInBackground(bool background) override;

    size_t Pending() const;

private:
    using Clock = std::chrono::steady_clock;
    struct Reminder {
        Clock::time_point due;
        std::string title;
        std::string message;
    };
    void Run();

    Show show_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::map<int64_t, Reminder> pending_;
    std::mt19937_64 ids_{std::random_device{}()};
    bool background_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

// Shows through libnotify (the freedesktop notification service); a desktop
// without one gets a log line instead.
DesktopNotificationService::Show LibnotifyShow();

}  // namespace dv
