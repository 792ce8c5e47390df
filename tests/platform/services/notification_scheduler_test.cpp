/*
 * Checks two schedulers and the desktop display they serve. DesktopNotificationScheduler holds its
 * pending notifications by id; StoredNotificationScheduler also keeps them in a file of the data
 * folder, with the time each is due. Time moves only through a settable clock, and due
 * notifications go to a recording display when ShowDue is called. A restart is played by building
 * another scheduler on the same folder. The last tests cover LibnotifyDisplay without a session
 * bus and its choice of icon.
 */
#include "platform/services/notification_scheduler.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/data_folder.h"
#include "platform/engine/log.h"
#include "platform/services/libnotify_display.h"
#include "tests/support/temporary_folder.h"

namespace Services {
namespace {

using namespace std::chrono_literals;

TEST(DesktopNotificationScheduler, SchedulingAnIdAgainReplacesItsNotification) {
    DesktopNotificationScheduler scheduler;
    scheduler.Schedule({6, 30min, "Tangram", "Lives full"});
    scheduler.Schedule({1003, 72h, "Tangram", "Come back"});
    // Same id as the first, with a new delay and text: the later call wins whole, and the count
    // stays at two.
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
    // Cancelling an id that was never scheduled has no effect and is no error.
    scheduler.Cancel(7);
    ASSERT_EQ(scheduler.Pending().size(), 1U);
    EXPECT_TRUE(scheduler.Pending().contains(2002));
    scheduler.CancelAll();
    EXPECT_TRUE(scheduler.Pending().empty());
}

// Shows what it is handed, or answers that no service is there.
class RecordingDisplay final : public NotificationDisplay {
public:
    bool Show(const LocalNotification& notification) override {
        shown.push_back(notification.Title);
        // The title is noted even when the answer is false, so shown lists what was handed over,
        // not what a user would have seen.
        return answers;
    }
    std::vector<std::string> shown;
    bool answers = true;
};

// 03/07/2018 10:00:00.
const UniversalTime kMorning = std::chrono::sys_days{std::chrono::year{2018} / 3 / 7} + 10h;

class StoredNotificationSchedulerTest : public ::testing::Test {
protected:
    // A scheduler of the program started again on the same data folder.
    StoredNotificationScheduler Run() {
        // Every call reads the folder afresh but shares clock and display, so what a new scheduler
        // knows of earlier ones can come only from the file.
        return StoredNotificationScheduler(folder, clock, display);
    }

    [[nodiscard]] std::string FileText() const {
        // Gives a marker text instead of failing when the file cannot be read.
        return Engine::ReadWholeFile(data.Path() / "notifications.json").value_or("<none>");
    }

    // The scheduler is built from the folder, clock and display, so these members have to outlive
    // the local schedulers of a test, which they do as parts of the fixture.
    TestSupport::TemporaryFolder data{"notifications"};
    Engine::DataFolder folder{data.Path()};
    SettableCorrectedClock clock{kMorning};
    RecordingDisplay display;
};

TEST_F(StoredNotificationSchedulerTest, WhatIsPendingIsThereInTheNextRunAndCancelsByIdThere) {
    {
        // The block ends the first run before the second one reads the file.
        StoredNotificationScheduler first = Run();
        // Filled by position: a member put in the middle of LocalNotification would shift the
        // values after it.
        LocalNotification lives{6,         30min,      "Tangram",     "Lives full", "Lives full",
                                "Tangram", 0xFFFFFFFF, "anp_tangram", true,         true,
                                true,      true};
        first.Schedule(lives);
        first.Schedule({2002, 48h, "Tangram", "Prize"});
        first.Schedule({1003, 72h, "Tangram", "Come back"});
    }
    clock.Advance(10min);
    {
        StoredNotificationScheduler second = Run();
        ASSERT_EQ(second.Pending().size(), 3U);
        const StoredNotificationScheduler::Entry& lives = second.Pending().at(6);
        // Ten minutes have passed since scheduling. Had the delay been stored and started again,
        // the time here would be kMorning + 40min.
        EXPECT_EQ(lives.Fire, kMorning + 30min) << "the time is kept, not the delay";
        EXPECT_EQ(lives.Notification.LargeIcon, "anp_tangram");
        EXPECT_TRUE(lives.Notification.Sound);
        second.Cancel(6);
    }
    StoredNotificationScheduler third = Run();
    EXPECT_FALSE(third.Pending().contains(6));
    EXPECT_TRUE(third.Pending().contains(2002));
    third.CancelAll();
    // The third scheduler is still alive, so the empty list must have been written by CancelAll
    // itself and not on destruction.
    EXPECT_TRUE(Run().Pending().empty());
}

TEST_F(StoredNotificationSchedulerTest, DueNotificationsAreShownOnceInTheOrderOfTheirTimes) {
    StoredNotificationScheduler scheduler = Run();
    // Scheduled before the earlier one, so the order of the calls cannot be what puts "first" in
    // front below.
    scheduler.Schedule({2, 2h, "second", ""});
    scheduler.Schedule({1, 1h, "first", ""});
    scheduler.Schedule({3, 5h, "later", ""});
    EXPECT_EQ(scheduler.ShowDue(), 0);
    // The clock now stands exactly at the time of the second notification, and that counts as due;
    // the one at 5h stays pending.
    clock.Advance(2h);
    EXPECT_EQ(scheduler.ShowDue(), 2);
    EXPECT_EQ(display.shown, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(scheduler.ShowDue(), 0) << "each is shown once";
    EXPECT_EQ(Run().Pending().size(), 1U) << "a shown one is gone from the file too";
}

TEST_F(StoredNotificationSchedulerTest, ADueNotificationWithoutAServiceIsLogged) {
    display.answers = false;
    StoredNotificationScheduler scheduler = Run();
    scheduler.Schedule({6, 1min, "Tangram", "Your lives are full"});
    clock.Advance(1min);
    // Starts capturing only now, so the text found below was logged by ShowDue and not while
    // scheduling.
    const Engine::LogCapture log;
    // A notification the display refuses still counts as handled: it is logged, removed and not
    // tried again.
    EXPECT_EQ(scheduler.ShowDue(), 1);
    EXPECT_TRUE(log.Contains("Your lives are full")) << ::testing::PrintToString(log.Lines());
    EXPECT_TRUE(scheduler.Pending().empty());
}

TEST_F(StoredNotificationSchedulerTest, AFileThatIsNoListIsKeptAsideAndTheSchedulerStartsEmpty) {
    // Valid JSON, but a number where the list belongs, so it is the shape that is rejected and not
    // the syntax.
    data.Write("notifications.json", "{\"notifications\": 7}");
    {
        const Engine::LogCapture log;
        StoredNotificationScheduler scheduler = Run();
        EXPECT_TRUE(scheduler.Pending().empty());
        EXPECT_TRUE(log.Contains("kept aside")) << ::testing::PrintToString(log.Lines());
        scheduler.Schedule({6, 1h, "Tangram", "Lives"});
    }
    // The old file is found by its ending, as the test does not depend on its full name. Exactly
    // one must be there, beside the new file that Schedule wrote.
    int corrupt = 0;
    for (const auto& file : std::filesystem::directory_iterator(data.Path()))
        corrupt += file.path().extension() == ".corrupt" ? 1 : 0;
    EXPECT_EQ(corrupt, 1);
    EXPECT_EQ(Run().Pending().size(), 1U);
}

TEST_F(StoredNotificationSchedulerTest, BrokenEntriesAreDroppedAndTheOthersKept) {
    data.Write("notifications.json",
               R"({"notifications": [{"id": "six", "fire": 1}, {"fire": 5}, 3,
                   {"id": 2002, "fire": 1520416800000, "title": "Prize", "sound": "yes"}]})");
    // Three entries fall away: one whose id is a text, one without an id, and a bare number. The
    // last one stays although it has no message, so only some members are required.
    StoredNotificationScheduler scheduler = Run();
    ASSERT_EQ(scheduler.Pending().size(), 1U);
    const StoredNotificationScheduler::Entry& prize = scheduler.Pending().at(2002);
    EXPECT_EQ(prize.Notification.Title, "Prize");
    EXPECT_FALSE(prize.Notification.Sound) << "a flag of the wrong type reads as off";
}

TEST_F(StoredNotificationSchedulerTest, AFolderInTheFilesPlaceIsLeftAloneAndNeverWrittenOver) {
    // A folder cannot be read as a file, nor replaced by one without loss, so the scheduler works
    // from memory alone in this case.
    std::filesystem::create_directories(data.Path() / "notifications.json");
    StoredNotificationScheduler scheduler = Run();
    scheduler.Schedule({6, 1h, "Tangram", "Lives"});
    EXPECT_EQ(scheduler.Pending().size(), 1U) << "pending while the game runs";
    EXPECT_TRUE(std::filesystem::is_directory(data.Path() / "notifications.json"));
}

TEST(LibnotifyDisplay, WithoutASessionBusNothingIsShown) {
    const char* old = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    // A copy, because the pointer from getenv may no longer be valid once setenv has changed the
    // variable.
    const std::string kept = old != nullptr ? old : "";
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/tangram-bus", 1);
    {
        // The display lives only inside this block, while the address leads nowhere. The check is
        // an EXPECT, so a failure still goes on to the lines that restore the variable.
        LibnotifyDisplay display("Tangram", "/nonexistent");
        EXPECT_FALSE(display.Show({6, 0ms, "Tangram", "Your lives are full"}));
    }
    if (old != nullptr)
        ::setenv("DBUS_SESSION_BUS_ADDRESS", kept.c_str(), 1);
    else
        ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
}

TEST(LibnotifyDisplay, TheLargeIconIsTheGamesFileWhenThereIsOne) {
    TestSupport::TemporaryFolder icons{"icons"};
    icons.Write("anp_tangram.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>");
    const LibnotifyDisplay display("Tangram", icons.Path());
    // A name with a file in the icon folder becomes that file's full path, one without a file is
    // passed on unchanged, and an empty name falls back to "tangram".
    EXPECT_EQ(display.IconFor("anp_tangram"), (icons.Path() / "anp_tangram.svg").string());
    EXPECT_EQ(display.IconFor("anp_other"), "anp_other") << "a theme's icon name";
    EXPECT_EQ(display.IconFor(""), "tangram");
}

}  // namespace
}  // namespace Services
