/*
 * Checks two clocks that report universal and local time: one follows the device's clock plus an
 * offset, the other stands still at a time it is given. The device clock is compared within one
 * second, because time passes between the readings, while the settable one is compared exactly.
 */
#include "platform/services/corrected_clock.h"

#include <gtest/gtest.h>
#include <time.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>

namespace Services {
namespace {

using namespace std::chrono;
using namespace std::chrono_literals;

// Local time minus universal time, as the clock reports the two.
milliseconds ZoneDifference(const CorrectedClock& clock) {
    const milliseconds local = clock.Now().time_since_epoch();
    return local - clock.UtcNow().time_since_epoch();
}

// Positive when the given time is ahead of the device. Flooring to milliseconds lets the
// difference convert without loss.
milliseconds FromDeviceTime(UniversalTime time) {
    return time - floor<milliseconds>(system_clock::now());
}

// Runs each test in a zone it chooses and gives the process its own zone back afterwards.
class DeviceCorrectedClockTest : public testing::Test {
protected:
    void SetUp() override {
        // The value is copied because a later setenv may invalidate the pointer from getenv.
        if (const char* zone = std::getenv("TZ")) savedZone_ = zone;
    }
    void TearDown() override {
        if (savedZone_) {
            setenv("TZ", savedZone_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        // Makes the C library read the restored zone again.
        tzset();
    }
    static void UseZone(const char* zone) { setenv("TZ", zone, 1); }

    DeviceCorrectedClock clock;

private:
    std::optional<std::string> savedZone_;
};

TEST_F(DeviceCorrectedClockTest, WithoutOffsetGivesTheDevicesTime) {
    EXPECT_EQ(clock.Offset(), 0ms);
    EXPECT_LT(abs(FromDeviceTime(clock.UtcNow())), 1s);
}

TEST_F(DeviceCorrectedClockTest, OffsetMovesUniversalAndLocalTime) {
    // With no zone difference, local time must show the same shift of -90 minutes as universal
    // time.
    UseZone("UTC0");
    clock.SetOffset(-90min);
    EXPECT_LT(abs(FromDeviceTime(clock.UtcNow()) + 90min), 1s);
    EXPECT_LT(abs(FromDeviceTime(UniversalTime(clock.Now().time_since_epoch())) + 90min), 1s);
}

TEST_F(DeviceCorrectedClockTest, LocalTimeFollowsTheDevicesZone) {
    UseZone("XYZ-02:30");  // POSIX signs: two and a half hours east of Greenwich
    EXPECT_LT(abs(ZoneDifference(clock) - 150min), 1s);
    // A plus sign means west, so local time is five hours behind and adding 5h gives about zero.
    UseZone("ABC+05");
    EXPECT_LT(abs(ZoneDifference(clock) + 5h), 1s);
}

TEST(SettableCorrectedClock, StandsStillUntilSetOrAdvanced) {
    const UniversalTime start = sys_days{2018y / March / 7} + 14h + 5min + 9s;
    // The second argument is the zone difference: 14:05:09 universal reads as 15:05:09 local.
    SettableCorrectedClock clock(start, 60min);
    EXPECT_EQ(clock.UtcNow(), start);
    EXPECT_EQ(clock.Now(), local_days{2018y / March / 7} + 15h + 5min + 9s);

    clock.Advance(1800s);
    EXPECT_EQ(clock.UtcNow(), start + 30min);
    EXPECT_EQ(ZoneDifference(clock), 60min);

    // Setting the time keeps the zone difference, so midnight reads as 01:00.
    clock.Set(sys_days{2019y / January / 1});
    EXPECT_EQ(clock.Now(), local_days{2019y / January / 1} + 1h);
}

}  // namespace
}  // namespace Services
