/*
 * Offers the preferences as static calls, so callers need no object and share a single store. The
 * value calls mirror IPreferences one for one, default arguments included, and the flag calls
 * build on the integer ones. Setters and deletions wait for Save(); only CheckAndSetFlag() saves
 * by itself.
 */
#pragma once
// The one way the game reaches its persisted values.
#include <string>
#include <string_view>

#include "velmora/preferences/i_preferences.h"

namespace Velmora::Preferences {

class PreferencesFactory {
public:
    using SecureChoice = IPreferences::SecureChoice;

    // Deleted because there is no per-object state; the members are static.
    PreferencesFactory() = delete;

    [[nodiscard]] static bool SupportsSecurePrefs();
    [[nodiscard]] static bool UseSecurePrefs();
    // Does not convert what is already stored; it decides which layer later calls without a choice
    // use.
    static void SetUseSecurePrefs(bool value);
    [[nodiscard]] static bool AutoConvertUnsecurePrefs();
    static void SetAutoConvertUnsecurePrefs(bool value);
    static void SetPassPhrase(std::string_view passPhrase);
    static void DeleteAll();
    static void DeleteKey(std::string_view key, SecureChoice useSecurePrefs = {});
    [[nodiscard]] static float GetFloat(std::string_view key, float defaultValue = 0.0f,
                                        SecureChoice useSecurePrefs = {});
    [[nodiscard]] static int GetInt(std::string_view key, int defaultValue = 0,
                                    SecureChoice useSecurePrefs = {});
    [[nodiscard]] static std::string GetString(std::string_view key,
                                               std::string_view defaultValue = {},
                                               SecureChoice useSecurePrefs = {});
    [[nodiscard]] static bool HasKey(std::string_view key, SecureChoice useSecurePrefs = {});
    static bool Save();
    static void SetFloat(std::string_view key, float value, SecureChoice useSecurePrefs = {});
    static void SetInt(std::string_view key, int value, SecureChoice useSecurePrefs = {});
    static void SetString(std::string_view key, std::string_view value,
                          SecureChoice useSecurePrefs = {});

    // A one-time flag that becomes available only once `setAfterKey` (when not empty) is set:
    // true, and the flag stored and saved, the first time both hold.
    static bool CheckAndSetFlag(std::string_view key, std::string_view setAfterKey = {});
    // Follows the store-wide secure setting, so a flag set in one mode may read as unset in the
    // other.
    [[nodiscard]] static bool IsFlagSet(std::string_view key);
    // Not saved.
    static void SetFlag(std::string_view key);
    // Needs a Save() to last; a cleared flag can be claimed again through CheckAndSetFlag().
    static void ClearFlag(std::string_view key);

private:
    static IPreferences& Instance();
};

}  // namespace Velmora::Preferences
