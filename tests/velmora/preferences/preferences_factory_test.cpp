/*
 * Drives the static factory and checks its effects in the stores behind it and in the saved file.
 * Values and settings pass through to the secure JSON store, while flags are ordinary entries
 * holding the integer 1. CheckAndSetFlag joins test, write and save in one call, whereas SetFlag
 * changes memory only.
 */
#include "velmora/preferences/preferences_factory.h"

#include <gtest/gtest.h>

#include "tests/velmora/preferences/preferences_fixture.h"
#include "velmora/preferences/json_prefs.h"
#include "velmora/preferences/secure_player_json_prefs.h"

namespace Velmora::Preferences {
namespace {

using PreferencesFactoryTest = PreferencesTest;

TEST_F(PreferencesFactoryTest, ReachesTheSecureJsonStore) {
    EXPECT_TRUE(PreferencesFactory::SupportsSecurePrefs());
    PreferencesFactory::SetUseSecurePrefs(true);
    PreferencesFactory::SetAutoConvertUnsecurePrefs(true);
    PreferencesFactory::SetPassPhrase("Secret");
    EXPECT_TRUE(SecurePlayerJSONPrefs::UseSecurePrefs());
    EXPECT_TRUE(PreferencesFactory::AutoConvertUnsecurePrefs());

    PreferencesFactory::SetInt("Coins", 12);
    // The last argument turns secure storage off for this call alone, so JSONPrefs finds the value
    // under its readable key. The read below has to pass false as well.
    PreferencesFactory::SetFloat("EffectAudioVolume", 0.5f, false);
    PreferencesFactory::SetString("Name", "Ana");
    EXPECT_EQ(SecurePlayerJSONPrefs::GetRawEncryptedPrefsEntry("Coins").has_value(), true);
    EXPECT_EQ(JSONPrefs::GetFloat("EffectAudioVolume"), 0.5f);
    EXPECT_EQ(PreferencesFactory::GetInt("Coins"), 12);
    EXPECT_EQ(PreferencesFactory::GetString("Name"), "Ana");
    EXPECT_EQ(PreferencesFactory::GetFloat("EffectAudioVolume", 0, false), 0.5f);
    EXPECT_TRUE(PreferencesFactory::HasKey("Name"));

    PreferencesFactory::DeleteKey("Name");
    EXPECT_FALSE(PreferencesFactory::HasKey("Name"));
    ASSERT_TRUE(PreferencesFactory::Save());
    PreferencesFactory::DeleteAll();
    EXPECT_EQ(JSONPrefs::String(), "{}");
    // DeleteAll empties memory only; the file keeps the entries from the Save before it.
    EXPECT_NE(FileText(), "{}");
}

TEST_F(PreferencesFactoryTest, AFlagAfterAnotherIsSetOnceAndOnlyAfterIt) {
    // B needs A to be set first, so the call refuses and writes no flag.
    EXPECT_FALSE(PreferencesFactory::CheckAndSetFlag("B", "A"));
    EXPECT_FALSE(PreferencesFactory::IsFlagSet("B"));

    PreferencesFactory::SetFlag("A");
    EXPECT_EQ(FileText(), "{}") << "setting a flag does not save";
    EXPECT_TRUE(PreferencesFactory::CheckAndSetFlag("B", "A"));
    // Saving writes the whole object, so A, set earlier without a save, reaches the file together
    // with B.
    EXPECT_EQ(FileText(), R"({"A":1,"B":1})") << "checking and setting saves";
    EXPECT_FALSE(PreferencesFactory::CheckAndSetFlag("B", "A"));
    EXPECT_TRUE(PreferencesFactory::IsFlagSet("B"));
}

TEST_F(PreferencesFactoryTest, AFlagWithoutPrerequisiteNeedsOnlyItselfUnset) {
    EXPECT_TRUE(PreferencesFactory::CheckAndSetFlag("Intro"));
    EXPECT_FALSE(PreferencesFactory::CheckAndSetFlag("Intro"));
    PreferencesFactory::ClearFlag("Intro");
    EXPECT_FALSE(PreferencesFactory::IsFlagSet("Intro"));
    // An empty prerequisite counts as none, and a cleared flag can be set again.
    EXPECT_TRUE(PreferencesFactory::CheckAndSetFlag("Intro", ""));
}

TEST_F(PreferencesFactoryTest, OnlyTheValueOneCountsAsASetFlag) {
    PreferencesFactory::SetInt("Flag", 2);
    EXPECT_FALSE(PreferencesFactory::IsFlagSet("Flag"));
    // A stored 2 does not count as set, so the call succeeds as if the flag were new.
    EXPECT_TRUE(PreferencesFactory::CheckAndSetFlag("Flag"));
}

}  // namespace
}  // namespace Velmora::Preferences
