/*
 * Passes the IPreferences calls on to the static functions of SecurePlayerJSONPrefs with their
 * arguments unchanged. The handler holds no data, so the switches, the pass phrase and the
 * document behind them are shared with any code that calls those functions directly. Nothing is
 * checked or converted on the way; that is left to the layer below.
 */
#include "velmora/preferences/secure_json_prefs_handler.h"

#include "velmora/preferences/secure_player_json_prefs.h"

namespace Velmora::Preferences {

using Secure = SecurePlayerJSONPrefs;

bool SecureJsonPrefsHandler::UseSecurePrefs() const {
    return Secure::UseSecurePrefs();
}

void SecureJsonPrefsHandler::SetUseSecurePrefs(bool value) {
    // Changes the mode for the whole process, not for this object alone.
    Secure::SetUseSecurePrefs(value);
}

bool SecureJsonPrefsHandler::AutoConvertUnsecurePrefs() const {
    return Secure::AutoConvertUnsecurePrefs();
}

void SecureJsonPrefsHandler::SetAutoConvertUnsecurePrefs(bool value) {
    Secure::SetAutoConvertUnsecurePrefs(value);
}

void SecureJsonPrefsHandler::SetPassPhrase(std::string_view passPhrase) {
    Secure::SetPassPhrase(passPhrase);
}

void SecureJsonPrefsHandler::DeleteAll() {
    // The secure layer empties the one shared document, so plain entries go too.
    Secure::DeleteAll();
}

void SecureJsonPrefsHandler::DeleteKey(std::string_view key, SecureChoice useSecurePrefs) {
    Secure::DeleteKey(key, useSecurePrefs);
}

float SecureJsonPrefsHandler::GetFloat(std::string_view key, float defaultValue,
                                       SecureChoice useSecurePrefs) {
    // The choice is passed on still unresolved; an empty one is replaced by the store-wide setting
    // inside the secure layer, at the time of the call.
    return Secure::GetFloat(key, defaultValue, useSecurePrefs);
}

int SecureJsonPrefsHandler::GetInt(std::string_view key, int defaultValue,
                                   SecureChoice useSecurePrefs) {
    return Secure::GetInt(key, defaultValue, useSecurePrefs);
}

std::string SecureJsonPrefsHandler::GetString(std::string_view key, std::string_view defaultValue,
                                              SecureChoice useSecurePrefs) {
    return Secure::GetString(key, defaultValue, useSecurePrefs);
}

bool SecureJsonPrefsHandler::HasKey(std::string_view key, SecureChoice useSecurePrefs) {
    return Secure::HasKey(key, useSecurePrefs);
}

bool SecureJsonPrefsHandler::Save() {
    // False comes up unchanged from the file write.
    return Secure::Save();
}

void SecureJsonPrefsHandler::SetFloat(std::string_view key, float value,
                                      SecureChoice useSecurePrefs) {
    Secure::SetFloat(key, value, useSecurePrefs);
}

void SecureJsonPrefsHandler::SetInt(std::string_view key, int value, SecureChoice useSecurePrefs) {
    Secure::SetInt(key, value, useSecurePrefs);
}

void SecureJsonPrefsHandler::SetString(std::string_view key, std::string_view value,
                                       SecureChoice useSecurePrefs) {
    Secure::SetString(key, value, useSecurePrefs);
}

}  // namespace Velmora::Preferences
