// Reminders of a tier-rock break, scheduled once and cancelled by kind.
#include <gtest/gtest.h>

#include "data/names/DataText.h"
#include "services/LocalNotificationController.h"
#include "shell/ShellStage.h"

namespace dv::test {
namespace {

TEST(BreakRockReminder, IsDueWhenTheBreakEndsAndGoesWhenTheRockIsUnlocked) {
    ShellStage stage;
    stage.Boot();
    stage.Frame();
    LocalNotificationController& reminders = *stage.Game().LocalNotificationController;
    const Ticks started = stage.clock.NowTicks() - TicksFromSeconds(600);  // ten minutes into the break

    reminders.ScheduleBreakRock(started, 3600);
    ASSERT_EQ(stage.notifications.sent.size(), 1u);
    const auto& sent = stage.notifications.sent[0];
    EXPECT_EQ(sent.request.title, Text(DATA_TEXT::NOTIFICATION_BREAK_TIER_ROCK_TITLE));
    EXPECT_EQ(sent.request.message, Text(DATA_TEXT::NOTIFICATION_BREAK_TIER_ROCK_CONTENT));
    EXPECT_DOUBLE_EQ(sent.request.delaySeconds, 3000);
    EXPECT_EQ(sent.request.smallIcon, NotificationIcon::Clock);
    const int kind = static_cast<int>(LocalNotificationType::BreakTierRockTimeout);
    EXPECT_EQ(*stage.Save().LocalNotificationDictionary.Find(kind), sent.id);

    reminders.CancelNotification(LocalNotificationType::BreakTierRockTimeout);
    EXPECT_EQ(stage.notifications.cancelled, std::vector<int64_t>{sent.id});
    EXPECT_FALSE(stage.Save().LocalNotificationDictionary.Contains(kind));
    // Nothing left of that kind: a second cancel asks the device for nothing.
    reminders.CancelNotification(LocalNotificationType::BreakTierRockTimeout);
    EXPECT_EQ(stage.notifications.cancelled.size(), 1u);
}

}  // namespace
}  // namespace dv::test
