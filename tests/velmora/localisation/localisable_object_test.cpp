/*
 * Checks how an object with variants per language picks one: the first entry for the language
 * decides, and the default steps in when no entry matches and the caller asks for it. The fixture
 * gives one sprite three entries and loads a small table, and the tests then vary the language
 * through the store or as an argument. The JSON tests work without the store and cover accepted
 * forms and the rule that a failed read changes nothing.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "tests/velmora/localisation/localisation_fixture.h"
#include "velmora/localisation/object_model/localisable_sprite.h"
#include "velmora/localisation/object_model/localisable_template.h"

namespace Velmora::Localisation::ObjectModel {
namespace {

using Services::SystemLanguage;

// English is the current language.
class LocalisableObjectTest : public LocalisationTest {
protected:
    void SetUp() override {
        LocalisationTest::SetUp();
        // The table must be in the host before LoadDictionary reads it. Its single row is not used
        // by these tests; the languages in its header are what they need.
        SetMaster("KEY,English,German,French\nA,a,b,c\n");
        LocaliseText::LoadDictionary();
        flag.Default = "Flags/Default";
        // German appears twice to show that order decides. French has an entry without an object,
        // which is not the same as having no entry, as with English and Spanish.
        flag.LocalisedObjects = {{SystemLanguage::German, "Flags/German"},
                                 {SystemLanguage::French, std::nullopt},
                                 {SystemLanguage::German, "Flags/SecondGerman"}};
    }

    LocalisableSprite flag;
};

TEST_F(LocalisableObjectTest, NoEntryForTheLanguageFallsBackOnlyWhenAsked) {
    // English has no entry, so the flag decides the result: true gives the default, false gives
    // nothing.
    EXPECT_EQ(flag.GetSprite(true), "Flags/Default");
    EXPECT_EQ(flag.GetSprite(false), std::nullopt);
    EXPECT_EQ(flag.GetSprite(SystemLanguage::Spanish, true), "Flags/Default");
}

TEST_F(LocalisableObjectTest, TheFirstMatchingEntryWinsEvenWithoutAnObject) {
    LocaliseText::SetLanguage("German");
    EXPECT_EQ(flag.GetSprite(true), "Flags/German");
    EXPECT_EQ(flag.GetSprite("French", true), std::nullopt) << "not the default";
    // The overload that takes the enum must agree with the one that takes a name.
    EXPECT_EQ(flag.GetSprite(SystemLanguage::French, true), std::nullopt);
}

TEST_F(LocalisableObjectTest, LanguageNamesAreComparedExactly) {
    EXPECT_EQ(flag.GetSprite("German", false), "Flags/German");
    // The lower-case name is a miss, and with no fallback asked for it gives nothing.
    EXPECT_EQ(flag.GetSprite("german", false), std::nullopt);
}

TEST_F(LocalisableObjectTest, NoCurrentLanguageMatchesNoEntry) {
    // This leaves the store without a current language, which the overloads that take no language
    // must treat as a miss and not as an error.
    LocaliseText::ClearDictionaries();
    EXPECT_EQ(flag.GetSprite(true), "Flags/Default");
    EXPECT_EQ(flag.GetSprite(false), std::nullopt);
}

TEST(LocalisableObjectJsonTest, ReadsNamesAndLanguagesByNameOrNumber) {
    LocalisableTemplate intro;
    // The number 14 is read as French. Object may be left out or null, and the count of three
    // shows that such entries are kept and not skipped.
    ASSERT_TRUE(intro.ReadJson(nlohmann::json::parse(R"({
        "Default": "Tutorial/Intro",
        "LocalisedObjects": [
            {"Language": "German", "Object": "Tutorial/IntroGerman"},
            {"Language": 14},
            {"Language": "Spanish", "Object": null}]})")));
    EXPECT_EQ(intro.Default, "Tutorial/Intro");
    // An ASSERT, because the indexing below would run past the end of a shorter list.
    ASSERT_EQ(intro.LocalisedObjects.size(), 3u);
    EXPECT_EQ(intro.LocalisedObjects[0].Object, "Tutorial/IntroGerman");
    EXPECT_EQ(intro.LocalisedObjects[1].Language, SystemLanguage::French);
    EXPECT_EQ(intro.LocalisedObjects[1].Object, std::nullopt);
    EXPECT_EQ(intro.GetTemplate(SystemLanguage::German, true), "Tutorial/IntroGerman");
}

TEST(LocalisableObjectJsonTest, AValueOfTheWrongShapeChangesNothing) {
    LocalisableSprite sprite;
    sprite.Default = "Kept";
    // One sprite takes all the texts in turn, so anything left behind by a failed read would show
    // in the checks. The fault may sit deep inside an entry, as with the language 99, and the list
    // must still stay empty.
    for (const char* text :
         {R"("Flags/German")", R"({"Default": 3})", R"({"LocalisedObjects": {}})",
          R"({"LocalisedObjects": [{"Language": "Klingon"}]})",
          R"({"LocalisedObjects": [{"Language": 99}]})",
          R"({"LocalisedObjects": [{"Object": "NoLanguage"}]})",
          R"({"LocalisedObjects": [{"Language": "German", "Object": 1}]})"}) {
        EXPECT_FALSE(sprite.ReadJson(nlohmann::json::parse(text))) << text;
        EXPECT_EQ(sprite.Default, "Kept") << text;
        EXPECT_TRUE(sprite.LocalisedObjects.empty()) << text;
    }
}

}  // namespace
}  // namespace Velmora::Localisation::ObjectModel
