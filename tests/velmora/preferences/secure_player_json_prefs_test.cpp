/*
 * Checks the scrambled preferences store against fixed stored texts, against itself and against
 * the plain JSON store beneath it. Values go in through the secure calls, and the tests then look
 * at what is read back or at the raw text that JSONPrefs holds. Both classes are used through
 * static calls, so pass phrase, store-wide secure mode, conversion setting and entries are shared
 * state that a test must set before the reads and writes that depend on it. The parameterised
 * tests at the end repeat the conversion rules for both ways of asking for secure mode.
 */
#include "velmora/preferences/secure_player_json_prefs.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "tests/velmora/preferences/preferences_fixture.h"
#include "velmora/preferences/json_prefs.h"
#include "velmora/preferences/preferences_settings.h"

namespace Velmora::Preferences {
namespace {

using Secure = SecurePlayerJSONPrefs;
using ItemType = Secure::ItemType;

class SecurePrefsTest : public PreferencesTest {
protected:
    void SetUp() override {
        PreferencesTest::SetUp();
        // Comes after the base set-up. The stored texts expected for Coins, Volume and Name were
        // worked out for this pass phrase, so changing it here breaks them.
        Secure::SetPassPhrase("Secret");
    }
};

// Stored texts worked out independently of this code; files written by earlier versions of the
// game hold exactly these.
TEST_F(SecurePrefsTest, StoresKeysAndValuesInTheFixedFormat) {
    EXPECT_EQ(Secure::EncryptKey("Coins"), "EAoKHBY=");
    EXPECT_EQ(Secure::DecryptKey("EAoKHBY="), "Coins");

    // The last argument asks for secure storage in this call alone; the store-wide mode is not
    // switched on in this test.
    Secure::SetInt("Coins", -7, true);
    Secure::SetFloat("Volume", 0.25f, true);
    Secure::SetString("Name", "Ra \xc3\xa9", true);
    EXPECT_EQ(Secure::GetRawEncryptedPrefsEntry("Coins"), "AQCqmpyN");
    EXPECT_EQ(Secure::GetRawEncryptedPrefsEntry("Volume"), "AgBTZeNM");
    EXPECT_EQ(Secure::GetRawEncryptedPrefsEntry("Name"), "AwABBEOxzA==");
}

// The pass phrase is cut to one byte per UTF-16 unit: € is U+20AC and gives AC, and the surrogate
// pair D83D DE00 gives 3D and 00. Its five bytes meet the five letters of the text once each.
// Using the UTF-8 bytes instead would make entries already stored unreadable.
TEST_F(SecurePrefsTest, UsesTheLowBytesOfThePassPhrasesUtf16Units) {
    // é, €, a character outside the basic plane (two units) and x: E9 AC 3D 00 78.
    EXPECT_EQ(Secure::XorEncrypt("Lives", "\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80x"), "pcVLZQs=");
}

// The start index skips input bytes, not pass phrase bytes. From index 2, five of the seven bytes
// remain and meet a, b, a, b, a, so the byte 5 is combined with a again. The same step from index
// 0 then gives back bytes 3 to 7.
TEST_F(SecurePrefsTest, TheScrambleUndoesItselfFromTheStartIndex) {
    const Secure::Bytes bytes{1, 2, 3, 4, 5, 6, 7};
    Secure::Bytes scrambled = Secure::XorEncryptDecrypt(bytes, "ab", 2);
    ASSERT_EQ(scrambled.size(), 5u);
    EXPECT_EQ(scrambled[0], 3 ^ 'a') << "the pass phrase restarts at the start index";
    EXPECT_EQ(scrambled[1], 4 ^ 'b');
    EXPECT_EQ(scrambled[2], 5 ^ 'a');
    EXPECT_EQ(Secure::XorEncryptDecrypt(scrambled, "ab", 0),
              Secure::Bytes(bytes.begin() + 2, bytes.end()));
    // A start index beyond the seven bytes yields an empty result, not an error.
    EXPECT_TRUE(Secure::XorEncryptDecrypt(bytes, "ab", 9).empty());
    EXPECT_EQ(Secure::XorEncryptDecrypt(bytes, "", 0),
              Secure::XorEncryptDecrypt(bytes, DefaultPassPhrase, 0));
}

TEST_F(SecurePrefsTest, XorTextTransformsRefuseEmptyOrUndecodableText) {
    EXPECT_FALSE(Secure::XorEncrypt("", "key").has_value());
    EXPECT_FALSE(Secure::XorDecrypt("", "key").has_value());
    EXPECT_FALSE(Secure::XorDecrypt("not base64!", "key").has_value());
    EXPECT_EQ(Secure::XorDecrypt(*Secure::XorEncrypt("Lifes.DateOfLoose", "key"), "key"),
              "Lifes.DateOfLoose");
}

// The type is kept inside the stored text, so GetItemType needs no hint from the caller.
// DecryptValue refuses a Float asked for as an Int even though both take four bytes.
TEST_F(SecurePrefsTest, ValuesDecodeOnlyAsTheirOwnType) {
    std::string stored = Secure::EncryptValue(Secure::Bytes{9, 8, 7, 6}, ItemType::Float);
    EXPECT_EQ(Secure::GetItemType(stored), ItemType::Float);
    EXPECT_EQ(Secure::DecryptValue(stored, ItemType::Float), (Secure::Bytes{9, 8, 7, 6}));
    EXPECT_FALSE(Secure::DecryptValue(stored, ItemType::Int).has_value());
    EXPECT_FALSE(Secure::DecryptValue("", ItemType::Float).has_value());
    EXPECT_FALSE(Secure::DecryptValue("AQ==", ItemType::Int).has_value()) << "no mode byte";
    EXPECT_EQ(Secure::GetItemType("???"), ItemType::None);
    EXPECT_EQ(Secure::GetItemType(""), ItemType::None);
}

TEST_F(SecurePrefsTest, RoundTripsEveryTypeAndLeavesNothingReadableInTheFile) {
    Secure::SetUseSecurePrefs(true);
    Secure::SetInt("Coins", INT_MIN);
    Secure::SetInt("Stars", 12345);
    Secure::SetFloat("Volume", -0.5f);
    Secure::SetString("PlayerName", "Zo\xc3\xab");
    Secure::SetBool("Tutorial", true);
    ASSERT_TRUE(Secure::Save());
    // Without the restart the reads below could be answered from memory and would prove nothing
    // about the file.
    Restart();

    EXPECT_EQ(Secure::GetInt("Coins"), INT_MIN);
    EXPECT_EQ(Secure::GetInt("Stars"), 12345);
    EXPECT_EQ(Secure::GetFloat("Volume"), -0.5f);
    EXPECT_EQ(Secure::GetString("PlayerName"), "Zo\xc3\xab");
    EXPECT_TRUE(Secure::GetBool("Tutorial"));
    EXPECT_FALSE(Secure::GetBool("Missing"));
    for (std::string_view readable :
         {"Coins", "Stars", "Volume", "PlayerName", "Tutorial", "12345"})
        EXPECT_EQ(FileText().find(readable), std::string::npos) << readable;
}

// The raw text shows one member, so the second write replaced the first. Its value is the four
// bytes of 2, lowest byte first.
TEST_F(SecurePrefsTest, TheSameKeyAlwaysMapsToTheSameStoredKey) {
    Secure::SetInt("Coins", 1, true);
    Secure::SetInt("Coins", 2, true);
    EXPECT_EQ(JSONPrefs::String(),
              R"({"EAoKHBY=":")" + Secure::EncryptValue(Secure::Bytes{2, 0, 0, 0}, ItemType::Int) +
                  "\"}");
}

// The phrase scrambles the key as well as the value, so under another phrase Coins is looked up
// elsewhere and counts as absent. The old entry is not harmed and reads as 30 again once the
// phrase is back.
TEST_F(SecurePrefsTest, AnotherPassPhraseCannotReadEarlierEntries) {
    Secure::SetInt("Coins", 30, true);
    Secure::SetPassPhrase("Different");
    EXPECT_EQ(Secure::GetInt("Coins", -1, true), -1);
    EXPECT_FALSE(Secure::HasKey("Coins", true));
    Secure::SetPassPhrase("Secret");
    EXPECT_EQ(Secure::GetInt("Coins", -1, true), 30);
}

TEST_F(SecurePrefsTest, AnEmptyPassPhraseMeansTheBuiltInOne) {
    Secure::RestoreDefaultSettings();
    EXPECT_FALSE(Secure::IsPassPhraseSet());
    std::string withDefault = Secure::EncryptKey("Coins");
    Secure::SetPassPhrase("");
    EXPECT_TRUE(Secure::IsPassPhraseSet());
    EXPECT_EQ(Secure::EncryptKey("Coins"), withDefault);
    EXPECT_EQ(Secure::DecryptKey(withDefault), "Coins");
    EXPECT_EQ(DefaultPassPhrase.size(), 12u);
    // What saves scrambled with the built-in pass phrase hold, worked out by hand; the longer
    // key runs through every character of it.
    EXPECT_EQ(withDefault, "Fx5eTR4=");
    // Seventeen characters against a phrase of twelve: the phrase is used in full and starts again
    // for the last five.
    EXPECT_EQ(Secure::EncryptKey("Lifes.DateOfLoose"), "GBaZXw06jtRHUy4bHZ8HAVb=");
}

TEST_F(SecurePrefsTest, AnEntryOfAnotherTypeReadsAsTheDefault) {
    Secure::SetInt("Coins", 5, true);
    EXPECT_EQ(Secure::GetString("Coins", "none", true), "none");
    EXPECT_EQ(Secure::GetFloat("Coins", -1.0f, true), -1.0f);
    // Goes through the plain store but under the scrambled key, so that the secure read does find
    // an entry, one whose text cannot be decoded.
    JSONPrefs::SetString(Secure::EncryptKey("Damaged"), "@@@@");
    EXPECT_EQ(Secure::GetInt("Damaged", 3, true), 3);
}

TEST_F(SecurePrefsTest, APerCallChoiceOverridesTheStoreWideMode) {
    Secure::SetUseSecurePrefs(true);
    Secure::SetString("Language", "Spanish", false);
    Secure::SetFloat("EffectAudioVolume", 0.5f, false);
    EXPECT_EQ(JSONPrefs::String(), R"({"Language":"Spanish","EffectAudioVolume":0.5})");
    EXPECT_EQ(Secure::GetString("Language", "", false), "Spanish");
    // With no choice given, the store-wide secure mode applies and the plain entry is not
    // considered.
    EXPECT_EQ(Secure::GetString("Language", "none"), "none");
}

// Secure reads with conversion of plain values, whether the secure mode is chosen store-wide or
// per call.
class AutoConvertTest : public SecurePrefsTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        SecurePrefsTest::SetUp();
        // Written directly to the plain store, as values saved before secure mode was in use would
        // be.
        JSONPrefs::SetInt("Coins", 40);
        JSONPrefs::SetString("Language", "Dutch");
        Secure::SetAutoConvertUnsecurePrefs(true);
        Secure::SetUseSecurePrefs(StoreWide());
    }
    [[nodiscard]] bool StoreWide() const { return GetParam(); }
    // In the store-wide case the choice stays empty, so the call falls back to the mode set in
    // SetUp; otherwise the call itself asks for secure mode.
    [[nodiscard]] Secure::SecureChoice Secured() const {
        return StoreWide() ? Secure::SecureChoice{} : Secure::SecureChoice{true};
    }
};

TEST_P(AutoConvertTest, APlainValueIsReturnedOnceAndFromThenOnStoredSecurely) {
    EXPECT_EQ(Secure::GetInt("Coins", 0, Secured()), 40);
    EXPECT_FALSE(JSONPrefs::HasKey("Coins"));
    EXPECT_TRUE(Secure::GetRawEncryptedPrefsEntry("Coins").has_value());
    EXPECT_EQ(Secure::GetInt("Coins", 0, Secured()), 40);

    // With conversion off a plain value could no longer be found, so 40 must now come from the
    // secure entry.
    Secure::SetAutoConvertUnsecurePrefs(false);
    EXPECT_EQ(Secure::GetInt("Coins", 0, Secured()), 40) << "now a secure entry of its own";
}

// A read as the wrong type must not convert or delete the plain text: the later read as a string
// still finds it.
TEST_P(AutoConvertTest, APlainValueOfAnotherKindIsLeftAlone) {
    EXPECT_EQ(Secure::GetInt("Language", -1, Secured()), -1);
    EXPECT_EQ(JSONPrefs::GetString("Language"), "Dutch");
    EXPECT_EQ(Secure::GetString("Language", "", Secured()), "Dutch");
}

TEST_P(AutoConvertTest, HasKeyAndDeleteKeyCoverThePlainKeyToo) {
    EXPECT_TRUE(Secure::HasKey("Coins", Secured()));
    Secure::SetInt("Coins", 41, Secured());
    EXPECT_TRUE(JSONPrefs::HasKey("Coins")) << "a secure write leaves the plain key";
    // Both entries exist at this point, plain 40 and secure 41. Removing just the secure one would
    // let the next converting read bring 40 back.
    Secure::DeleteKey("Coins", Secured());
    EXPECT_FALSE(JSONPrefs::HasKey("Coins"));
    EXPECT_FALSE(Secure::HasKey("Coins", Secured()));
}

TEST_P(AutoConvertTest, WithoutConversionPlainKeysAreInvisibleToSecureCalls) {
    Secure::SetAutoConvertUnsecurePrefs(false);
    EXPECT_FALSE(Secure::HasKey("Coins", Secured()));
    EXPECT_EQ(Secure::GetInt("Coins", -1, Secured()), -1);
    Secure::DeleteKey("Coins", Secured());
    EXPECT_EQ(JSONPrefs::GetInt("Coins"), 40);
}

INSTANTIATE_TEST_SUITE_P(Modes, AutoConvertTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& param) {
                             return param.param ? "StoreWide" : "PerCall";
                         });

}  // namespace
}  // namespace Velmora::Preferences
