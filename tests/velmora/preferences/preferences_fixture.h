#pragma once
// Each test gets its own empty data folder and the store's built-in settings.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/engine/data_folder.h"
#include "velmora/preferences/json_prefs.h"
#include "velmora/preferences/secure_player_json_prefs.h"

namespace Velmora::Preferences {

class PreferencesTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = std::filesystem::temp_directory_path() /
                 ("velmora-prefs-" + std::to_string(::getpid()) + "-" + test->test_suite_name() +
                  "-" + test->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        JSONPrefs::SetDataFolder(folder);
        SecurePlayerJSONPrefs::RestoreDefaultSettings();
    }

    void TearDown() override {
        SecurePlayerJSONPrefs::RestoreDefaultSettings();
        std::filesystem::remove_all(folder);
    }

    // As after a restart of the game: the document is read again from the file.
    void Restart() const { JSONPrefs::SetDataFolder(folder); }

    [[nodiscard]] std::string FileText() const {
        return Engine::ReadWholeFile(folder / "playerprefs.json").value_or("<no file>");
    }

    std::filesystem::path folder;
};

}  // namespace Velmora::Preferences
