/*
 * Checks the set of services each world hands to the program. Crash reporter, clock, notification
 * scheduler and reachability probe can each be replaced from outside; for reporter and clock, null
 * brings the default back, and an empty probe means no network. Advertising and engine preferences
 * may be missing altogether. The last part follows video endings through a list of listeners that
 * changes while it is being notified.
 */
#include "platform/services/program_services.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/engine/component_registry.h"
#include "platform/engine/log.h"
#include "platform/engine/resources.h"
#include "platform/engine/world.h"

namespace {

using namespace std::chrono_literals;

// Keeps name and reason joined by a bar, so that one comparison covers both and their order.
class RecordingReporter final : public Services::CrashReporter {
public:
    void RecordCustomException(std::string_view name, std::string_view reason) override {
        recorded.push_back(std::string(name) + "|" + std::string(reason));
    }
    std::vector<std::string> recorded;
};

class ProgramServicesTest : public testing::Test {
protected:
    // Asks the world again on each call, and what one call installs is seen by the next. The
    // method shares its name with the namespace, but a name before "::" is looked up among
    // namespaces and types only, so Services::UniversalTime still works in the tests.
    ProgramServices& Services() { return world.Service<ProgramServices>(); }

    Engine::Resources resources{"."};
    Engine::ComponentRegistry registry;
    // Declared after the two objects it is built from, so they exist before it and are destroyed
    // after it.
    Engine::World world{resources, registry, 3};
};

TEST_F(ProgramServicesTest, TheDesktopCrashReporterLogsTheExceptionAsAnError) {
    Engine::LogCapture log;
    Services().CrashReporter().RecordCustomException("Lives StartCountdown", "no controller");
    EXPECT_EQ(log.CountContaining("Custom exception Lives StartCountdown: no controller"), 1);
}

TEST_F(ProgramServicesTest, AnInstalledCrashReporterReceivesReportsUntilNoneGivesTheDesktopBack) {
    RecordingReporter reporter;
    // The reporter is a local variable handed over by address: the services use it but do not own
    // it.
    Services().UseCrashReporter(&reporter);
    Services().CrashReporter().RecordCustomException("A", "first");
    Services().UseCrashReporter(nullptr);
    Engine::LogCapture log;
    Services().CrashReporter().RecordCustomException("B", "second");
    EXPECT_EQ(reporter.recorded, (std::vector<std::string>{"A|first"}));
    EXPECT_TRUE(log.Contains("Custom exception B: second"));
}

TEST_F(ProgramServicesTest, EachWorldHasItsOwnServices) {
    RecordingReporter reporter;
    Services().UseCrashReporter(&reporter);
    // Built after the reporter was installed in the first world, so a setting shared between
    // worlds would show up here.
    Engine::World other{resources, registry, 4};
    Engine::LogCapture log;
    other.Service<ProgramServices>().CrashReporter().RecordCustomException("C", "elsewhere");
    EXPECT_TRUE(reporter.recorded.empty());
    EXPECT_TRUE(log.Contains("Custom exception C: elsewhere"));
}

TEST_F(ProgramServicesTest, AnInstalledClockIsTheOneReadUntilNoneGivesTheDevicesBack) {
    const Services::UniversalTime then{std::chrono::sys_days{std::chrono::year{2001} / 1 / 1}};
    Services::SettableCorrectedClock clock{then};
    Services().UseClock(&clock);
    EXPECT_EQ(Services().Clock().UtcNow(), then);
    Services().UseClock(nullptr);
    // Adds 24 years of 365 days, which leads from 1 January 2001 to 26 December 2024. The device's
    // real clock has to be later than that for the test to pass.
    EXPECT_GT(Services().Clock().UtcNow(), then + 24 * 365 * 24h);
}

TEST_F(ProgramServicesTest, TheWorldsOwnSchedulerServesUntilAnotherIsInstalled) {
    Services().Notifications().Schedule({6, 30min, "Tangram", "Lives full"});
    Services::DesktopNotificationScheduler tray;
    Services().UseNotifications(&tray);
    Services().Notifications().Schedule({7, 1h, "Tangram", "Come back"});
    // Only the second notification is here: installing a scheduler does not move over what the
    // former one holds.
    EXPECT_EQ(tray.Pending().size(), 1U);
    EXPECT_TRUE(tray.Pending().contains(7));
}

TEST_F(ProgramServicesTest, WithoutAdvertisingOrAProbeNoVideoPlaysAndNoNetworkIsThere) {
    // Null is the normal answer without advertising, so callers have to check before they use
    // either service.
    EXPECT_EQ(Services().VideoAdService(), nullptr);
    EXPECT_EQ(Services().RewardedVideoAds(), nullptr);
    EXPECT_FALSE(Services().IsReachable());
    bool online = true;
    Services().UseReachability([&online] { return online; });
    EXPECT_TRUE(Services().IsReachable());
    // The probe is asked on every call and its answer not kept: changing the variable is enough,
    // without installing the probe again.
    online = false;
    EXPECT_FALSE(Services().IsReachable());
    Services().UseReachability({});
    EXPECT_FALSE(Services().IsReachable());
}

// Hears each ending; the first one it hears, it removes itself and the next listener.
class Listener final : public VideoAds::IVideoAdListener {
public:
    // Building a listener does not register it; that takes a call of Add.
    Listener(VideoAds::VideoEndings& endings, std::vector<std::string>& heard, std::string name)
        : endings_(endings), heard_(heard), name_(std::move(name)) {}
    void OnVideoEnded(std::string_view placement, VideoAds::ShowResult result) override {
        heard_.push_back(name_ + ":" + std::string(placement) + ":" +
                         std::to_string(static_cast<int>(result)));
        // Changes the list from inside Notify, which is the case under test. Clearing leaveWith
        // afterwards limits this to the first ending heard.
        if (leaveWith != nullptr) {
            endings_.Remove(*this);
            endings_.Remove(*leaveWith);
            leaveWith = nullptr;
        }
    }
    Listener* leaveWith = nullptr;

private:
    VideoAds::VideoEndings& endings_;
    std::vector<std::string>& heard_;
    std::string name_;
};

TEST_F(ProgramServicesTest, AVideoEndingReachesEachListenerStillThereOnce) {
    VideoAds::VideoEndings& endings = Services().VideoEndings();
    std::vector<std::string> heard;
    Listener first(endings, heard, "first");
    Listener second(endings, heard, "second");
    Listener third(endings, heard, "third");
    endings.Add(first);
    // Added twice on purpose: it must hear an ending once, and its single Remove must take it off
    // entirely.
    endings.Add(first);
    endings.Add(second);
    endings.Add(third);
    first.leaveWith = &second;
    // The first listener hears this and removes itself and the second, which has not had its turn
    // and must now be passed over; the third still hears it. The next ending reaches the third
    // alone, and the last one nobody.
    endings.Notify("rewardedVideo", VideoAds::ShowResult::Finished);
    endings.Notify("rewardedVideo", VideoAds::ShowResult::Skipped);
    endings.Remove(third);
    endings.Notify("rewardedVideo", VideoAds::ShowResult::Failed);
    EXPECT_EQ(heard, (std::vector<std::string>{"first:rewardedVideo:2", "third:rewardedVideo:2",
                                               "third:rewardedVideo:1"}));
}

TEST_F(ProgramServicesTest, EngineValuesReadAsZeroWithoutEnginePreferences) {
    EXPECT_EQ(Services().EnginePreferences(), nullptr);
    // Zero therefore cannot be told apart from a stored zero; a caller who needs to know has to
    // look at EnginePreferences.
    EXPECT_EQ(Services().EngineInt("ManualChangedLanguage"), 0);
}

}  // namespace
