// The results' title stays on the ribbon's one line: a long one is set smaller, by characters
// rather than bytes.
#include "progression/results/level_title.h"

#include <gtest/gtest.h>

namespace {

struct TitleCase {
    const char* title;
    float size;
};

class TitleFontSizeOf : public ::testing::TestWithParam<TitleCase> {};

TEST_P(TitleFontSizeOf, ATitle) {
    EXPECT_FLOAT_EQ(TitleFontSize(GetParam().title, 54.0f), GetParam().size) << GetParam().title;
}

INSTANTIATE_TEST_SUITE_P(
    Table, TitleFontSizeOf,
    ::testing::Values(TitleCase{"Level 7", 54.0f}, TitleCase{"Level 17 · Ca", 54.0f},
                      TitleCase{"Level 17 · Cat", 54.0f * 13.0f / 14.0f},
                      TitleCase{"Level 17 · Sailboat", 54.0f * 13.0f / 19.0f},
                      // 22 characters in 24 bytes: the dot and the umlaut take two each.
                      TitleCase{"Level 20 · Schildkröte", 54.0f * 13.0f / 22.0f}));

}  // namespace
