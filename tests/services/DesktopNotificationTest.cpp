// Desktop reminders: shown when due only while the game is in the background,
// cancelled ones never, and ids that an earlier run cannot have handed out.
#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "services/DesktopNotificationService.h"

namespace dv {
namespace {

using namespace std::chrono_literals;

// The service may show a reminder on a thread of its own while the test reads, so both sides take
// the mutex and Titles hands out a copy. Declare it before the service, whose callback refers to
// it.
struct Shown {
    std::mutex mutex;
    std::vector<std::string> titles;
    std::vector<std::string> Titles() {
        std::lock_guard lock(mutex);
        return titles;
    }
};

NotificationRequest In(double seconds, std::string title) {
    NotificationRequest r;
    r.title = std::move(title);
    r.message = "m";
    r.delaySeconds = seconds;
    return r;
}

TEST(DesktopNotifications, ADueReminderShowsOnceAndOnlyWhileTheGameIsAway) {
    Shown shown;
    DesktopNotificationService service([&](const std::string& title, const std::string&) {
        std::lock_guard lock(shown.mutex);
        shown.titles.push_back(title);
    });
    service.SetInBackground(true);
    service.Send(In(0.1, "away"));
    const int64_t cancelled = service.Send(In(0.1, "cancelled"));
    // A negative delay is due at once, so it comes ahead of "away" although it was sent later.
    service.Send(In(-5, "already due"));
    service.Cancel(cancelled);
    std::this_thread::sleep_for(400ms);
    EXPECT_EQ(shown.Titles(), (std::vector<std::string>{"already due", "away"}));

    service.SetInBackground(false);
    // These two fall due after 0.1 s with the game in front. Going to the background after 0.3 s
    // must not bring them up late, so the total stays at 2.
    service.Send(In(0.1, "while playing"));
    service.Send(In(0.1, "all cancelled"));
    std::this_thread::sleep_for(300ms);
    service.SetInBackground(true);
    service.Send(In(0.2, "switched off"));
    service.CancelAll();
    std::this_thread::sleep_for(400ms);
    EXPECT_EQ(shown.Titles().size(), 2u);
    EXPECT_EQ(service.Pending(), 0u);
}

TEST(DesktopNotifications, IdsOfTwoRunsDoNotMeet) {
    std::set<int64_t> first;
    {
        DesktopNotificationService run([](const std::string&, const std::string&) {});
        // An hour's delay keeps every reminder pending throughout. The set drops duplicates, so
        // its size of 500 at the end also proves the ids unique within one run.
        for (int i = 0; i < 500; ++i) first.insert(run.Send(In(3600, "t")));
    }
    DesktopNotificationService next([](const std::string&, const std::string&) {});
    for (int i = 0; i < 500; ++i) EXPECT_FALSE(first.count(next.Send(In(3600, "t"))));
    EXPECT_EQ(first.size(), 500u);
}

}  // namespace
}  // namespace dv
