#pragma once
// A world over the game's real resources in which a test starts the game's own game manager,
// configured as the start scene configures it, on a clock and a notification scheduler the test
// holds, with the engine's preferences and the game's document in an empty folder.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/component_registry.h"
#include "platform/engine/data_folder.h"
#include "platform/engine/engine_preferences.h"
#include "platform/engine/game_resources_folder.h"
#include "platform/engine/register_components.h"
#include "platform/engine/resources.h"
#include "platform/engine/world.h"
#include "platform/services/corrected_clock.h"
#include "platform/services/notification_scheduler.h"
#include "platform/services/program_services.h"
#include "shell/game_manager/custom_game_manager.h"
#include "shell/register_shell.h"
#include "tests/support/global_stores.h"
#include "tests/velmora/game_fixture.h"
#include "velmora/localisation/localise_text.h"
#include "velmora/preferences/json_prefs.h"
#include "velmora/preferences/preferences_factory.h"
#include "velmora/preferences/secure_player_json_prefs.h"
#include "velmora/register_components.h"

namespace ShellTest {

using namespace std::chrono_literals;
using Velmora::Preferences::PreferencesFactory;

// 03/07/2018 10:00:00 universal time; the test zone is universal time too.
inline const Services::UniversalTime kMorning =
    std::chrono::sys_days{std::chrono::year{2018} / 3 / 7} + 10h;

class CustomGameTest : public ::testing::Test {
protected:
    using Configure = std::function<void(CustomGameManager&)>;

    CustomGameTest() {
        Engine::RegisterEngineComponents(registry);
        Velmora::RegisterComponents(registry);
        RegisterShellComponents(registry);
    }
    void TearDown() override { world.reset(); }

    // As the start scene sets it up: the program's services first, then the manager.
    CustomGameManager& StartGame(const Configure& configure = {}) {
        // The document is read from the folder again, as a program starting reads it.
        Velmora::Preferences::JSONPrefs::SetDataFolder(data.Path());
        auto& services = world->Service<ProgramServices>();
        services.UseClock(&clock);
        services.UseNotifications(&notifications);
        services.UseEnginePreferences(&enginePreferences);
        Engine::GameObject& object = world->CreateObject("GameManager");
        object.SetActive(false);
        auto& manager = object.AddComponent<CustomGameManager>();
        manager.AutoCreateLevels = true;
        manager.NumberOfAutoCreatedLevels = 20;
        manager.SupportedLanguages = {"English", "German", "French", "Spanish"};
        manager.DisplayChangeCheckDelay = 0.0f;
        if (configure) configure(manager);
        object.SetActive(true);
        return manager;
    }
    // Quitting (the old world saves on its way) and starting the program again.
    CustomGameManager& RestartGame(const Configure& configure = {}) {
        world.reset();
        Velmora::Localisation::LocaliseText::ClearDictionaries();
        world = std::make_unique<Engine::World>(resources, registry, 7);
        return StartGame(configure);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world->Frame();
    }
    [[nodiscard]] std::string FileText() const {
        return Engine::ReadWholeFile(data.Path() / "playerprefs.json").value_or("<no file>");
    }

    VelmoraTest::TemporaryFolder data{"shell"};
    // Values a test stores before the start land in the folder the game will read.
    TestSupport::GlobalStoresGuard stores{data.Path()};
    Engine::DataFolder engineFolder{data.Path()};
    Engine::EnginePreferences enginePreferences{engineFolder};
    Services::SettableCorrectedClock clock{kMorning};
    Services::DesktopNotificationScheduler notifications;
    Engine::Resources resources{Engine::GameResourcesFolder()};
    Engine::ComponentRegistry registry;
    std::unique_ptr<Engine::World> world = std::make_unique<Engine::World>(resources, registry, 7);
};

}  // namespace ShellTest
