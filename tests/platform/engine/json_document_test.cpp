// Parsing outside JSON with a limit on its nesting.
#include "platform/engine/json_document.h"

#include <gtest/gtest.h>

#include <string>

namespace EngineTest {
namespace {

// Wraps the inside in as many arrays as depth says: Nested(2) gives [[1]], which is 2 levels deep.
std::string Nested(int depth, const std::string& inside = "1") {
    return std::string(static_cast<std::size_t>(depth), '[') + inside +
           std::string(static_cast<std::size_t>(depth), ']');
}

TEST(JsonDocument, IsReadUpToTheLimitAndRefusedPastIt) {
    struct Case {
        std::string text;
        int limit;
        // Compared as a prefix, so "nested deeper than" fits whatever limit follows; an empty one
        // also demands a value.
        const char* problem;  // empty when read
    };
    // Objects and arrays count alike: {"a": {"b": [1]}} is 3 deep, read at limit 3 and refused at
    // 2. A hundred thousand unclosed braces must be reported as too deep and not as broken JSON,
    // so depth takes precedence.
    for (const Case& test : {
             Case{Nested(8), 8, ""},
             Case{Nested(9), 8, "nested deeper than 8 levels"},
             Case{R"({"a": {"b": [1]}})", 3, ""},
             Case{R"({"a": {"b": [1]}})", 2, "nested deeper than 2 levels"},
             Case{Nested(2, R"("[[[[{{{{")"), 2, ""},   // brackets in a string
             Case{Nested(2, R"("a\"[[[[\\")"), 2, ""},  // escaped quotes stay inside
             Case{Nested(Engine::kJsonDepthLimit), Engine::kJsonDepthLimit, ""},
             Case{Nested(100000), Engine::kJsonDepthLimit, "nested deeper than 256 levels"},
             Case{std::string(100000, '{'), Engine::kJsonDepthLimit, "nested deeper than"},
             Case{"[1, 2", 8, "not valid JSON"},
             Case{"", 8, "not valid JSON"},
             Case{"\"\xff\"", 8, "not valid JSON"},
         }) {
        const Engine::JsonDocument document = Engine::ParseJsonDocument(test.text, test.limit);
        const std::string shown = test.text.substr(0, 40);
        EXPECT_EQ(document.value.has_value(), *test.problem == '\0') << shown;
        EXPECT_TRUE(document.problem.starts_with(test.problem))
            << shown << ": " << document.problem;
    }
}

TEST(JsonDocument, ClosingBracketsBeforeOpeningOnesDoNotHideTheDepth) {
    // If the four closing brackets were subtracted below zero, the five opening ones would only
    // reach 1; the count has to stay at zero until the first opening.
    EXPECT_EQ(Engine::JsonNestingDepth("]]]]" + Nested(5), 100), 5);
    EXPECT_FALSE(Engine::ParseJsonDocument("]]]]" + Nested(5), 4).value);
}

}  // namespace
}  // namespace EngineTest
