/*
 * Checks a text that is either a key to look up in the tables or a fixed string used as it stands.
 * Both kinds answer the same GetValue and Format calls, so a caller need not know which it holds.
 * The fixture puts a table in the host without loading it, which leaves the loading to the first
 * lookup. The JSON test compares whole values and needs no table.
 */
#include "velmora/localisation/object_model/localisable_text.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/velmora/localisation/localisation_fixture.h"

namespace Velmora::Localisation::ObjectModel {
namespace {

class LocalisableTextTest : public LocalisationTest {
protected:
    void SetUp() override {
        LocalisationTest::SetUp();
        // "Empty" is a key that exists but has no text in either language.
        SetMaster("KEY,English,German\nLevel.Name,Level {0},Stufe {0}\nEmpty,,\n");
    }
};

TEST_F(LocalisableTextTest, ALocalisedTextLooksItsKeyUp) {
    const LocalisableText name = LocalisableText::CreateLocalised("Level.Name");
    EXPECT_EQ(name.GetValue(), "Level {0}");
    EXPECT_EQ(name.GetValue("German"), "Stufe {0}");
    // The table has no French column, so a request for it by name gives nothing. An unknown key in
    // the current language, as below, comes back as the key itself.
    EXPECT_EQ(name.GetValue("French"), std::nullopt);
    EXPECT_EQ(name.FormatValues(7), "Level 7");
    EXPECT_EQ(name.FormatValue(std::vector<std::string>{"7"}), "Level 7");
    EXPECT_EQ(LocalisableText::CreateLocalised("Unknown.Key").GetValue(), "Unknown.Key");
}

TEST_F(LocalisableTextTest, AFixedTextIsItselfInEveryLanguage) {
    const LocalisableText fixed = LocalisableText::CreateNonLocalised("Level.Name {0}");
    // GetValue leaves the placeholder in place; filling it is the work of FormatValues.
    EXPECT_EQ(fixed.GetValue(), "Level.Name {0}");
    EXPECT_EQ(fixed.GetValue("French"), "Level.Name {0}");
    EXPECT_EQ(fixed.FormatValues(3), "Level.Name 3") << "formatted itself, not looked up";
    EXPECT_EQ(host.reads, 0) << "a fixed text never loads the tables";
}

TEST_F(LocalisableTextTest, OnlyALocalisedTextWithoutDataHasNoKey) {
    EXPECT_TRUE(LocalisableText::CreateLocalised().IsLocalisedWithNoKey());
    // The question is whether a key was given, not whether it leads to any text, so a key with
    // blank texts still counts.
    EXPECT_FALSE(LocalisableText::CreateLocalised("Empty").IsLocalisedWithNoKey());
    EXPECT_FALSE(LocalisableText::CreateNonLocalised("").IsLocalisedWithNoKey());
}

TEST(LocalisableTextJsonTest, ReadsTheTwoFormsOfData) {
    using nlohmann::json;
    // A bare string is a fixed text and an object is a localised one, whose key is read from
    // "Key".
    EXPECT_EQ(LocalisableText::FromJson(json("Pharaoh")),
              LocalisableText::CreateNonLocalised("Pharaoh"));
    EXPECT_EQ(LocalisableText::FromJson(json{{"Key", "Character.Name"}}),
              LocalisableText::CreateLocalised("Character.Name"));
    EXPECT_EQ(LocalisableText::FromJson(json::object()), LocalisableText::CreateLocalised());
    // Data of the wrong type still gives a value: a key that is not a string counts as no key, and
    // a bare number becomes an empty fixed text.
    EXPECT_EQ(LocalisableText::FromJson(json{{"Key", 5}}), LocalisableText::CreateLocalised());
    EXPECT_EQ(LocalisableText::FromJson(json(12)), LocalisableText::CreateNonLocalised(""));
}

}  // namespace
}  // namespace Velmora::Localisation::ObjectModel
