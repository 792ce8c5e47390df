/*
 * Checks how numbered placeholders are filled from a list of arguments and which ones are left as
 * written. A table of cases runs against the same three arguments, and separate tests cover the
 * cap on widths and precisions and the form that takes a vector of strings. Throughout, a faulty
 * pattern is expected to come back as text and not as an error.
 */
#include "velmora/localisation/composite_format.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Velmora::Localisation {
namespace {

struct FormatCase {
    // Becomes part of the generated test's name, so it must be unique in the table and made of
    // letters and digits.
    const char* Name;
    const char* Text;
    const char* Expected;
};

// Google Test finds this by argument-dependent lookup and prints the pattern for a case in place
// of the raw bytes of the struct.
void PrintTo(const FormatCase& c, std::ostream* out) {
    *out << c.Text;
}

class CompositeFormatTest : public ::testing::TestWithParam<FormatCase> {};

// Arguments {0} = "Ana", {1} = 7, {2} = 2.5.
TEST_P(CompositeFormatTest, FillsWhatItCanAndKeepsTheRestAsWritten) {
    EXPECT_EQ(CompositeFormatValues(GetParam().Text, std::string("Ana"), 7, 2.5),
              GetParam().Expected);
}

// In "{1:>3}" the 7 is set to the right of three columns, giving two spaces and a 7. In "{1:{0}}"
// the outer braces stay as text while the inner {0} is filled, giving "{1:Ana}". A precision of
// 256 is still allowed, and 2.5 simply needs fewer digits.
INSTANTIATE_TEST_SUITE_P(
    Texts, CompositeFormatTest,
    ::testing::Values(FormatCase{"Positional", "{0} has {1} coins", "Ana has 7 coins"},
                      FormatCase{"OutOfOrderAndRepeated", "{1}-{0}-{1}", "7-Ana-7"},
                      FormatCase{"DoubledBraces", "{{0}} is {0}", "{0} is Ana"},
                      FormatCase{"DoubledClosingBrace", "a }} b", "a } b"},
                      FormatCase{"Specifier", "[{1:>3}] {2:.2f}", "[  7] 2.50"},
                      FormatCase{"MissingArgumentStaysAsWritten", "{0} and {3}", "Ana and {3}"},
                      FormatCase{"HugeIndexStaysAsWritten", "{99999999999999999999}",
                                 "{99999999999999999999}"},
                      FormatCase{"SpecifierThatDoesNotFit", "{0:d}", "{0:d}"},
                      FormatCase{"LoneBraces", "{ {0 } 0}", "{ {0 } 0}"},
                      FormatCase{"NotANumber", "{name}", "{name}"},
                      FormatCase{"EmptyPlaceholder", "{}", "{}"},
                      FormatCase{"UnclosedAtTheEnd", "x {0", "x {0"},
                      FormatCase{"NestedSpecifierIsText", "{1:{0}}", "{1:Ana}"},
                      FormatCase{"NoPlaceholders", "Plain text", "Plain text"},
                      FormatCase{"FillDigitAndWidth", "{1:0>4}", "0007"},
                      FormatCase{"PrecisionAtTheCap", "{2:.256}", "2.5"}),
    [](const auto& testCase) { return std::string(testCase.param.Name); });

// A translator's typo must not make a text of hundreds of megabytes.
TEST(CompositeFormatTest, HugeWidthsAndPrecisionsAreCapped) {
    // The four widths pass the cap in different ways: far too large, too large for a 64-bit
    // integer, one above it, and 300 behind leading zeros. Each must give kMaxWidth characters
    // that still contain the argument.
    const std::string capped(static_cast<std::size_t>(kMaxWidth), ' ');
    for (const char* text :
         {"{0:300000000}", "{0:>99999999999999999999}", "{0:257}", "{0:^00000000000000000300}"}) {
        const std::string formatted = CompositeFormatValues(text, std::string("Ana"));
        EXPECT_EQ(formatted.size(), capped.size()) << text;
        EXPECT_NE(formatted.find("Ana"), std::string::npos) << text;
    }
    // The cap limits the digits after the point, so "2." comes on top: 2 + kMaxWidth characters.
    EXPECT_EQ(CompositeFormatValues("{0:.300000000f}", 2.5).size(),
              std::string("2.").size() + kMaxWidth);
    EXPECT_EQ(CompositeFormatValues("{0:256}", std::string("Ana")).size(), 256U)
        << "the cap itself is kept";
}

TEST(CompositeFormatTextsTest, TakesTextArgumentsAndCopesWithNone) {
    const std::vector<std::string> arguments = {"3", "Ra"};
    EXPECT_EQ(CompositeFormat("{1} x{0}", arguments), "Ra x3");
    // Index 0 is already out of range for an empty list, so the placeholder stays like any other
    // missing argument.
    EXPECT_EQ(CompositeFormat("{0}", std::vector<std::string>{}), "{0}");
}

}  // namespace
}  // namespace Velmora::Localisation
