/*
 * Supplies the concrete class that PreferencesFactory creates and hands out as an IPreferences
 * reference. It has no fields of its own, and apart from one constant answer its methods forward
 * to shared static state, so a second instance would see the same values.
 */
#pragma once
#include <string>
#include <string_view>

#include "velmora/preferences/i_preferences.h"

namespace Velmora::Preferences {

// The store of this game: the JSON document through its secure layer.
class SecureJsonPrefsHandler final : public IPreferences {
public:
    // Constant: the secure layer is built in, whatever mode is switched on at the moment.
    [[nodiscard]] bool SupportsSecurePrefs() const override { return true; }
    [[nodiscard]] bool UseSecurePrefs() const override;
    void SetUseSecurePrefs(bool value) override;
    [[nodiscard]] bool AutoConvertUnsecurePrefs() const override;
    void SetAutoConvertUnsecurePrefs(bool value) override;
    void SetPassPhrase(std::string_view passPhrase) override;
    void DeleteAll() override;
    // No default arguments in the overrides: defaults follow the static type of the call, so they
    // apply only through IPreferences.
    void DeleteKey(std::string_view key, SecureChoice useSecurePrefs) override;
    [[nodiscard]] float GetFloat(std::string_view key, float defaultValue,
                                 SecureChoice useSecurePrefs) override;
    [[nodiscard]] int GetInt(std::string_view key, int defaultValue,
                             SecureChoice useSecurePrefs) override;
    [[nodiscard]] std::string GetString(std::string_view key, std::string_view defaultValue,
                                        SecureChoice useSecurePrefs) override;
    [[nodiscard]] bool HasKey(std::string_view key, SecureChoice useSecurePrefs) override;
    bool Save() override;
    void SetFloat(std::string_view key, float value, SecureChoice useSecurePrefs) override;
    void SetInt(std::string_view key, int value, SecureChoice useSecurePrefs) override;
    void SetString(std::string_view key, std::string_view value,
                   SecureChoice useSecurePrefs) override;
};

}  // namespace Velmora::Preferences
