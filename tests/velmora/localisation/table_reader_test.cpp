/*
 * Checks how ReadTableRows splits a table's text into rows of cells. A grammar suite gives it one
 * short text per case and compares the whole result, while two plain tests cover the styles of
 * line end and rows whose length differs from the header's.
 */
#include "velmora/localisation/table_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Velmora::Localisation {
namespace {

using Rows = std::vector<TableRow>;

struct GrammarCase {
    const char* Name;
    std::string Text;
    Rows Expected;
};

// GoogleTest calls this to label a failing case by its name, in place of a dump of the struct's
// bytes.
void PrintTo(const GrammarCase& c, std::ostream* out) {
    *out << c.Name;
}

class TableGrammarTest : public ::testing::TestWithParam<GrammarCase> {};

TEST_P(TableGrammarTest, ReadsTheRowsCellByCell) {
    EXPECT_EQ(ReadTableRows(GetParam().Text), GetParam().Expected);
}

// A quote opens a quoted cell just as its first character, and the closing one ends the cell at
// once: k,'ab'cd,e gives k, ab, cd and e. A comma closes a cell but opens none, so "a,b," has two
// cells while "a,,b" has three. An unclosed quote takes in commas and line ends up to the end of
// the text, less a final line end.
INSTANTIATE_TEST_SUITE_P(
    Cells, TableGrammarTest,
    ::testing::Values(
        GrammarCase{"Unquoted", "KEY,English\nA,Hello", {{"KEY", "English"}, {"A", "Hello"}}},
        GrammarCase{"TrailingCommaAddsNoCell", "a,b,", {{"a", "b"}}},
        GrammarCase{"TrailingCommaBeforeLineEnd", "a,b,\nc", {{"a", "b"}, {"c"}}},
        GrammarCase{"DoubleCommaGivesAnEmptyCell", "a,,b", {{"a", "", "b"}}},
        GrammarCase{"LeadingCommaGivesAnEmptyKey", ",x", {{"", "x"}}},
        GrammarCase{"SpacesBelongToTheCell", " a , b", {{" a ", " b"}}},
        GrammarCase{"QuoteAfterASpaceIsText", "a, \"b\"", {{"a", " \"b\""}}},
        GrammarCase{
            "DoubleQuotedWithCommaAndLineEnds", "k,\"x, y\r\nz\"\nn", {{"k", "x, y\r\nz"}, {"n"}}},
        GrammarCase{"DoubledDoubleQuote", "k,\"say \"\"hi\"\"\"", {{"k", "say \"hi\""}}},
        GrammarCase{"ApostropheQuoted", "k,'it''s',z", {{"k", "it's", "z"}}},
        GrammarCase{"ApostropheInsideDoubleQuotes", "k,\"'quoted'\"", {{"k", "'quoted'"}}},
        GrammarCase{"DoubleQuoteInsideApostrophes", "k,'a \"b\" c'", {{"k", "a \"b\" c"}}},
        GrammarCase{"EmptyQuotedCell", "k,\"\",x", {{"k", "", "x"}}},
        GrammarCase{"TextAfterClosingQuoteStartsACell", "k,'ab'cd,e", {{"k", "ab", "cd", "e"}}},
        GrammarCase{
            "LineEndAfterClosingQuoteEndsTheRow", "k,'ab'\r\nm,n", {{"k", "ab"}, {"m", "n"}}},
        GrammarCase{"UnclosedQuoteRunsToTheEnd", "k,'ab,\ncd", {{"k", "ab,\ncd"}}},
        GrammarCase{"UnclosedQuoteDropsAFinalSeparator", "k,\"ab\n", {{"k", "ab"}}},
        GrammarCase{"EmptyLinesAreSkipped", "\n\na\n\n\nb\n", {{"a"}, {"b"}}},
        GrammarCase{"ByteOrderMarkIsSkipped", "\xEF\xBB\xBFKEY,English", {{"KEY", "English"}}},
        GrammarCase{"ByteOrderMarkOnlyAtTheStart", "a,\xEF\xBB\xBF", {{"a", "\xEF\xBB\xBF"}}},
        GrammarCase{"Utf8TextPassesThrough", "k,Größe,ñandú", {{"k", "Größe", "ñandú"}}},
        GrammarCase{"Nothing", "", {}}),
    [](const auto& testCase) { return std::string(testCase.param.Name); });

TEST(TableLineEndsTest, BothStylesGiveTheSameRowsAndNoLineEndInTheLastText) {
    const Rows lf = ReadTableRows("KEY,English,German\nA,One,Eins\nB,Two,Zwei\n");
    const Rows crlf = ReadTableRows("KEY,English,German\r\nA,One,Eins\r\nB,Two,Zwei\r\n");
    const Rows expected = {
        {"KEY", "English", "German"}, {"A", "One", "Eins"}, {"B", "Two", "Zwei"}};
    EXPECT_EQ(lf, expected);
    EXPECT_EQ(crlf, expected);
    // The carriage return must not stay in the last cell, or the text would be "One" with an
    // unseen character behind it.
    EXPECT_EQ(ReadTableRows("A,One\r"), (Rows{{"A", "One"}})) << "a lone carriage return";
}

// Rows come back unpadded and uncut: Short has 2 cells and Long 5 under a header of 4. A caller
// must therefore check a row's size before indexing it.
TEST(TableRowLengthTest, RowsKeepTheirOwnLength) {
    const Rows rows = ReadTableRows("KEY,English,German,French\nShort,Hi\nLong,a,b,c,d");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1].size(), 2u) << "a row shorter than the header is not padded";
    EXPECT_EQ(rows[2].size(), 5u) << "a row longer than the header is read as it is";
}

}  // namespace
}  // namespace Velmora::Localisation
