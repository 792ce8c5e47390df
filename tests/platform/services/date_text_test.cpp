/*
 * Checks that times are written as month/day/year with a 24-hour clock and that only this exact
 * form is read back. One table runs each time in both directions, and a second one lists texts
 * that must give nullopt. Local and universal times share the text form but have separate parsers.
 */
#include "platform/services/date_text.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace Services {
namespace {

using namespace std::chrono;
using namespace std::chrono_literals;

// The name becomes part of the test's name, so it must be unique and made of letters and digits.
struct FormatCase {
    const char* name;
    LocalTime time;
    const char* text;
};

class DateTextFormat : public testing::TestWithParam<FormatCase> {};

TEST_P(DateTextFormat, WritesTwoDigitFieldsAndReadsThemBack) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(FormatDateText(c.time), c.text);
    // The text has no fraction, so reading it back gives the time floored to seconds. Before 1970
    // flooring differs from truncation: half a second before the epoch floors to 23:59:59, where
    // truncation would give midnight.
    EXPECT_EQ(ParseDateText(c.text), floor<seconds>(c.time));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DateTextFormat,
    testing::Values(
        FormatCase{"Afternoon", local_days{2018y / March / 7} + 14h + 5min + 9s,
                   "03/07/2018 14:05:09"},
        FormatCase{"FractionDropped", local_days{2018y / March / 7} + 14h + 5min + 9s + 999ms,
                   "03/07/2018 14:05:09"},
        FormatCase{"Midnight", LocalTime{local_days{2020y / February / 29}}, "02/29/2020 00:00:00"},
        FormatCase{"LastSecondOfTheYear", local_days{2017y / December / 31} + 23h + 59min + 59s,
                   "12/31/2017 23:59:59"},
        FormatCase{"BeforeTheEpoch", local_days{1969y / December / 31} + 23h + 59min + 59s + 500ms,
                   "12/31/1969 23:59:59"},
        FormatCase{"ShortYear", LocalTime{local_days{999y / January / 1}}, "01/01/0999 00:00:00"}),
    [](const testing::TestParamInfo<FormatCase>& param) { return param.param.name; });

TEST(DateText, UniversalTimesAreWrittenAndReadAlike) {
    const UniversalTime time = sys_days{2018y / March / 7} + 14h + 5min + 9s;
    EXPECT_EQ(FormatDateText(time), "03/07/2018 14:05:09");
    EXPECT_EQ(ParseUniversalDateText("03/07/2018 14:05:09"), time);
    // The seconds are required here too.
    EXPECT_EQ(ParseUniversalDateText("03/07/2018 14:05"), std::nullopt);
}

class DateTextRejects : public testing::TestWithParam<const char*> {};

TEST_P(DateTextRejects, AnyOtherFormOrAMissingDate) {
    EXPECT_EQ(ParseDateText(GetParam()), std::nullopt) << GetParam();
}

// The texts fail for different reasons: wrong field widths or separators, extra characters, a sign
// or letter in place of a digit, and values out of range. Month and day are checked against the
// calendar, so 02/29 fails in 2019, and neither hour 24 nor second 60 is accepted.
INSTANTIATE_TEST_SUITE_P(
    Texts, DateTextRejects,
    testing::Values("", "3/7/2018 14:05:09", "03/07/18 14:05:09", "03-07-2018 14:05:09",
                    "03/07/2018T14:05:09", "03/07/2018 14:05:09 ", " 03/07/2018 14:05:09",
                    "03/07/2018 2:05:09 PM", "03/07/2018 14:05", "O3/07/2018 14:05:09",
                    "+3/07/2018 14:05:09", "00/07/2018 14:05:09", "13/07/2018 14:05:09",
                    "03/00/2018 14:05:09", "02/29/2019 14:05:09", "04/31/2018 14:05:09",
                    "03/07/2018 24:00:00", "03/07/2018 14:60:09", "03/07/2018 14:05:60"));

}  // namespace
}  // namespace Services
