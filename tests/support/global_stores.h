#pragma once
// The game's process-wide stores fresh for one test: the secure-save settings back at their
// defaults, the localisation tables cleared with no host and every language allowed, and the
// preferences document read from the test's own folder. They are reset when the guard is made
// and again when it goes, so that no test sees what another left behind.
#include <filesystem>

#include "velmora/localisation/localise_text.h"
#include "velmora/preferences/json_prefs.h"
#include "velmora/preferences/secure_player_json_prefs.h"

namespace TestSupport {

class GlobalStoresGuard {
public:
    explicit GlobalStoresGuard(const std::filesystem::path& dataFolder) {
        Reset();
        Velmora::Preferences::JSONPrefs::SetDataFolder(dataFolder);
    }
    ~GlobalStoresGuard() { Reset(); }
    GlobalStoresGuard(const GlobalStoresGuard&) = delete;
    GlobalStoresGuard& operator=(const GlobalStoresGuard&) = delete;

private:
    static void Reset() {
        Velmora::Preferences::SecurePlayerJSONPrefs::RestoreDefaultSettings();
        Velmora::Localisation::LocaliseText::SetHost(nullptr);
        Velmora::Localisation::LocaliseText::ClearDictionaries();
        Velmora::Localisation::LocaliseText::SetAllowedLanguages({});
    }
};

}  // namespace TestSupport
