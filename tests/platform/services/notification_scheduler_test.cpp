#include "platform/services/notification_scheduler.h"

#include <gtest/gtest.h>

namespace Services {
namespace {

using namespace std::chrono_literals;

TEST(DesktopNotificationScheduler, SchedulingAnIdAgainReplacesItsNotification) {
    DesktopNotificationScheduler scheduler;
    scheduler.Schedule({6, 30min, "Tangram", "Lives full"});
    scheduler.Schedule({1003, 72h, "Tangram", "Come back"});
    scheduler.Schedule({6, 60min, "Tangram", "Lives full again"});
    ASSERT_EQ(scheduler.Pending().size(), 2U);
    EXPECT_EQ(scheduler.Pending().at(6),
              (LocalNotification{6, 60min, "Tangram", "Lives full again"}));
}

TEST(DesktopNotificationScheduler, CancelRemovesOnlyItsIdAndCancelAllEverything) {
    DesktopNotificationScheduler scheduler;
    scheduler.Schedule({6, 30min, "T", "a"});
    scheduler.Schedule({2002, 24h, "T", "b"});
    scheduler.Cancel(6);
    scheduler.Cancel(7);
    ASSERT_EQ(scheduler.Pending().size(), 1U);
    EXPECT_TRUE(scheduler.Pending().contains(2002));
    scheduler.CancelAll();
    EXPECT_TRUE(scheduler.Pending().empty());
}

}  // namespace
}  // namespace Services
