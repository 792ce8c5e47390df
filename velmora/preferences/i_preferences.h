/*
 * Separates callers of the preferences from the class that stores them, through pure virtual calls
 * alone. The store-wide switches and the pass phrase belong first, since they decide how later
 * keyed calls find their entries. Changes made by the setters and deletions are kept by calling
 * Save(), whose result is the only sign of failure.
 */
#pragma once
// The typed key/value store behind PreferencesFactory. In every keyed operation a given
// `useSecurePrefs` chooses the secure layer for that call; absent, the store-wide setting does.
#include <optional>
#include <string>
#include <string_view>

namespace Velmora::Preferences {

class IPreferences {
public:
    using SecureChoice = std::optional<bool>;

    virtual ~IPreferences() = default;

    [[nodiscard]] virtual bool SupportsSecurePrefs() const = 0;
    [[nodiscard]] virtual bool UseSecurePrefs() const = 0;
    virtual void SetUseSecurePrefs(bool value) = 0;
    [[nodiscard]] virtual bool AutoConvertUnsecurePrefs() const = 0;
    virtual void SetAutoConvertUnsecurePrefs(bool value) = 0;
    virtual void SetPassPhrase(std::string_view passPhrase) = 0;
    // Takes no secure choice: plain and secure entries go together.
    virtual void DeleteAll() = 0;
    virtual void DeleteKey(std::string_view key, SecureChoice useSecurePrefs = {}) = 0;
    // Getters are not const because a read may change the store, such as moving a plain value into
    // the secure layer.
    [[nodiscard]] virtual float GetFloat(std::string_view key, float defaultValue = 0.0f,
                                         SecureChoice useSecurePrefs = {}) = 0;
    [[nodiscard]] virtual int GetInt(std::string_view key, int defaultValue = 0,
                                     SecureChoice useSecurePrefs = {}) = 0;
    [[nodiscard]] virtual std::string GetString(std::string_view key,
                                                std::string_view defaultValue = {},
                                                SecureChoice useSecurePrefs = {}) = 0;
    [[nodiscard]] virtual bool HasKey(std::string_view key, SecureChoice useSecurePrefs = {}) = 0;
    // False when the file could not be written.
    virtual bool Save() = 0;
    virtual void SetFloat(std::string_view key, float value, SecureChoice useSecurePrefs = {}) = 0;
    virtual void SetInt(std::string_view key, int value, SecureChoice useSecurePrefs = {}) = 0;
    virtual void SetString(std::string_view key, std::string_view value,
                           SecureChoice useSecurePrefs = {}) = 0;

protected:
    // Protected, so that only a derived class can construct or copy this part; copying through the
    // base would lose the derived one.
    IPreferences() = default;
    IPreferences(const IPreferences&) = default;
    IPreferences& operator=(const IPreferences&) = default;
};

}  // namespace Velmora::Preferences
