// The pure rules of a level's play: the clock face, the analytics buckets, the sparkle paths.
#include <gtest/gtest.h>

#include "puzzle/level_play/clock_text.h"
#include "puzzle/level_play/level_bucket.h"
#include "puzzle/level_play/sparkle_path.h"

namespace {

struct ClockCase {
    float seconds;
    const char* shown;
};

class ClockTextTest : public ::testing::TestWithParam<ClockCase> {};

TEST_P(ClockTextTest, ShowsWholeMinutesAndSeconds) {
    // This compares the text itself as long as ClockText returns a string object. With two plain
    // char pointers EXPECT_EQ would compare addresses.
    EXPECT_EQ(ClockText(GetParam().seconds), GetParam().shown);
}

// Fractions of a second are dropped, not rounded: 599.99 s is 9 x 60 + 59.99 and shows 09:59. 3725
// s is 62 x 60 + 5, so 62:05. A time below zero shows as 00:00.
INSTANTIATE_TEST_SUITE_P(
    Clock, ClockTextTest,
    ::testing::Values(ClockCase{0.0f, "00:00"}, ClockCase{59.5f, "00:59"},
                      ClockCase{61.0f, "01:01"}, ClockCase{599.99f, "09:59"},
                      // Past the hour the minutes go on rather than start at 00.
                      ClockCase{3600.0f, "60:00"}, ClockCase{3725.0f, "62:05"},
                      ClockCase{-3.0f, "00:00"}));

struct BucketCase {
    int level;
    int bucket;
};

class LevelBucketTest : public ::testing::TestWithParam<BucketCase> {};

TEST_P(LevelBucketTest, RoundsHalvesToEven) {
    EXPECT_EQ(LevelBucket(GetParam().level), GetParam().bucket);
}

// Up to 100 a level is its own bucket; above that it is rounded to one leading digit. 149 gives
// 100, 251 gives 300. A tie goes to the even digit: 150 is 1.5 hundreds and goes up to 200, while
// 250 is 2.5 hundreds and goes down to 200.
INSTANTIATE_TEST_SUITE_P(Buckets, LevelBucketTest,
                         ::testing::Values(BucketCase{1, 1}, BucketCase{99, 99},
                                           BucketCase{100, 100}, BucketCase{149, 100},
                                           BucketCase{150, 200}, BucketCase{250, 200},
                                           BucketCase{251, 300}, BucketCase{999, 1000},
                                           BucketCase{1500, 2000}, BucketCase{2500, 2000},
                                           BucketCase{9999, 10000}, BucketCase{15000, 20000},
                                           BucketCase{25000, 20000}, BucketCase{99999, 100000},
                                           BucketCase{100000, 100000}));

TEST(SparklePath, BothHalvesStartInTheMiddleAndMeetAtTheSecondPoint) {
    // A square outline drawn as 4 corners plus its first two points again.
    const SparklePath even = SparklePathFor(6);
    // The middle is 6 / 2 = 3. Position 5 is the second corner drawn again, the same point as
    // position 1, so the two halves end together there. Position 0 is left out because position 4
    // repeats it.
    EXPECT_EQ(even.start, 3);
    EXPECT_EQ(even.first, (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(even.second, (std::vector<int>{3, 4, 5}));

    // With an odd count the middle is still 7 / 2 = 3, so the second half gets one position more
    // than the first.
    const SparklePath odd = SparklePathFor(7);
    EXPECT_EQ(odd.start, 3);
    EXPECT_EQ(odd.first, (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(odd.second, (std::vector<int>{3, 4, 5, 6}));
}

TEST(SparklePath, NothingToRunAlongWithoutALine) {
    // Fewer than two positions make no line. Both halves are then empty, and the value of start is
    // not pinned down.
    for (const int positions : {0, 1}) {
        const SparklePath path = SparklePathFor(positions);
        EXPECT_TRUE(path.first.empty());
        EXPECT_TRUE(path.second.empty());
    }
}

}  // namespace
