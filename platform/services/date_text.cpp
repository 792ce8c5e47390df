/*
 * Writes times as fixed-width text and reads them back. Parsing checks the text against a shape,
 * then reads the fields at fixed positions, and last checks their ranges. The universal versions
 * reuse the local ones by carrying over the count since the epoch, without any zone conversion.
 */
#include "platform/services/date_text.h"

#include <fmt/format.h>

#include <array>
#include <cstddef>

namespace Services {

namespace {

using namespace std::chrono;

// A 0 stands for any digit; every other character must match exactly.
constexpr std::string_view kShape = "00/00/0000 00:00:00";

// The number written at [first, first + count) of a text already checked against kShape.
int Field(std::string_view text, std::size_t first, std::size_t count) {
    int value = 0;
    // For "2018" the value runs 2, 20, 201, 2018.
    for (const char digit : text.substr(first, count)) value = value * 10 + (digit - '0');
    return value;
}

bool HasShape(std::string_view text) {
    if (text.size() != kShape.size()) return false;
    for (std::size_t index = 0; index < text.size(); ++index) {
        const bool digit = text[index] >= '0' && text[index] <= '9';
        if (kShape[index] == '0' ? !digit : text[index] != kShape[index]) return false;
    }
    return true;
}

}  // namespace

std::string FormatDateText(LocalTime time) {
    // floor rounds towards the past, so a time before 1970 still gets its own day and a time of
    // day that is not negative.
    const local_days day = floor<days>(time);
    const year_month_day date{day};
    const hh_mm_ss clock{floor<seconds>(time - day)};
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", unsigned(date.month()),
                       unsigned(date.day()), int(date.year()), clock.hours().count(),
                       clock.minutes().count(), clock.seconds().count());
}

std::string FormatDateText(UniversalTime time) {
    return FormatDateText(LocalTime(time.time_since_epoch()));
}

std::optional<LocalTime> ParseDateText(std::string_view text) {
    if (!HasShape(text)) return std::nullopt;
    const year_month_day date{year(Field(text, 6, 4)), month(unsigned(Field(text, 0, 2))),
                              day(unsigned(Field(text, 3, 2)))};
    const hours hour(Field(text, 11, 2));
    const minutes minute(Field(text, 14, 2));
    const seconds second(Field(text, 17, 2));
    // The shape alone lets 02/30/2018 and 24:00:00 through; they are rejected here, before the
    // date is turned into a day count.
    if (!date.ok() || hour >= 24h || minute >= 60min || second >= 60s) return std::nullopt;
    return local_days(date) + hour + minute + second;
}

std::optional<UniversalTime> ParseUniversalDateText(std::string_view text) {
    const std::optional<LocalTime> time = ParseDateText(text);
    if (!time) return std::nullopt;
    return UniversalTime(time->time_since_epoch());
}

}  // namespace Services
