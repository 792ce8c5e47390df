/*
 * Forwards static calls to one process-wide store object and adds one-time flags on top.
 * Instance() is the sole place here that names the concrete class, so another store can be put in
 * there without touching callers. Flags are ordinary integer entries with the value 1, read and
 * written under the store-wide secure setting because no choice is passed.
 */
#include "velmora/preferences/preferences_factory.h"

#include "velmora/preferences/secure_json_prefs_handler.h"

namespace Velmora::Preferences {

IPreferences& PreferencesFactory::Instance() {
    // Built on the first call and shared by all later ones; a function-local static is initialised
    // once even if threads race for it.
    static SecureJsonPrefsHandler _instance;
    return _instance;
}

bool PreferencesFactory::SupportsSecurePrefs() {
    return Instance().SupportsSecurePrefs();
}

bool PreferencesFactory::UseSecurePrefs() {
    return Instance().UseSecurePrefs();
}

void PreferencesFactory::SetUseSecurePrefs(bool value) {
    Instance().SetUseSecurePrefs(value);
}

bool PreferencesFactory::AutoConvertUnsecurePrefs() {
    return Instance().AutoConvertUnsecurePrefs();
}

void PreferencesFactory::SetAutoConvertUnsecurePrefs(bool value) {
    Instance().SetAutoConvertUnsecurePrefs(value);
}

void PreferencesFactory::SetPassPhrase(std::string_view passPhrase) {
    Instance().SetPassPhrase(passPhrase);
}

void PreferencesFactory::DeleteAll() {
    Instance().DeleteAll();
}

void PreferencesFactory::DeleteKey(std::string_view key, SecureChoice useSecurePrefs) {
    Instance().DeleteKey(key, useSecurePrefs);
}

float PreferencesFactory::GetFloat(std::string_view key, float defaultValue,
                                   SecureChoice useSecurePrefs) {
    return Instance().GetFloat(key, defaultValue, useSecurePrefs);
}

int PreferencesFactory::GetInt(std::string_view key, int defaultValue,
                               SecureChoice useSecurePrefs) {
    return Instance().GetInt(key, defaultValue, useSecurePrefs);
}

std::string PreferencesFactory::GetString(std::string_view key, std::string_view defaultValue,
                                          SecureChoice useSecurePrefs) {
    return Instance().GetString(key, defaultValue, useSecurePrefs);
}

bool PreferencesFactory::HasKey(std::string_view key, SecureChoice useSecurePrefs) {
    return Instance().HasKey(key, useSecurePrefs);
}

bool PreferencesFactory::Save() {
    return Instance().Save();
}

void PreferencesFactory::SetFloat(std::string_view key, float value, SecureChoice useSecurePrefs) {
    Instance().SetFloat(key, value, useSecurePrefs);
}

void PreferencesFactory::SetInt(std::string_view key, int value, SecureChoice useSecurePrefs) {
    Instance().SetInt(key, value, useSecurePrefs);
}

void PreferencesFactory::SetString(std::string_view key, std::string_view value,
                                   SecureChoice useSecurePrefs) {
    Instance().SetString(key, value, useSecurePrefs);
}

bool PreferencesFactory::CheckAndSetFlag(std::string_view key, std::string_view setAfterKey) {
    // With key "b" after "a": false while "a" is unset, true on the first call once it is set,
    // false from then on until "b" is cleared. An empty setAfterKey skips this gate.
    if (!setAfterKey.empty() && !IsFlagSet(setAfterKey)) return false;
    if (IsFlagSet(key)) return false;
    SetFlag(key);
    Save();
    return true;
}

bool PreferencesFactory::IsFlagSet(std::string_view key) {
    // Only exactly 1 counts: an absent key reads as 0, and a stored 2 is unset too.
    return GetInt(key, 0) == 1;
}

void PreferencesFactory::SetFlag(std::string_view key) {
    SetInt(key, 1);
}

void PreferencesFactory::ClearFlag(std::string_view key) {
    // Removing the entry makes IsFlagSet() fall back to 0, so CheckAndSetFlag() can succeed again.
    DeleteKey(key);
}

}  // namespace Velmora::Preferences
