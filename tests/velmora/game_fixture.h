#pragma once
// A world over a temporary resources folder, with its own empty preferences folder, in which a
// test starts a game manager configured as it needs and records the messages of the bus.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/component_registry.h"
#include "platform/engine/data_folder.h"
#include "platform/engine/resources.h"
#include "platform/engine/world.h"
#include "tests/support/global_stores.h"
#include "tests/support/temporary_folder.h"
#include "velmora/game_structure/game_manager.h"
#include "velmora/preferences/json_prefs.h"
#include "velmora/preferences/preferences_factory.h"
#include "velmora/preferences/secure_player_json_prefs.h"
#include "velmora/register_components.h"

namespace VelmoraTest {

using TestSupport::TemporaryFolder;

// Records every message of the classes it listens to, as "Name: text form".
class MessageRecorder {
public:
    template <class T>
    void Listen() {
        subscriptions_.push_back(
            Velmora::GameStructure::GameManager::SafeSubscribe<T>(this, &MessageRecorder::Record));
    }
    bool Record(const Velmora::Messaging::BaseMessage& message) {
        Texts.push_back(std::string(message.Name()) + ": " + message.ToString());
        return true;
    }
    std::vector<std::string> Texts;

private:
    std::vector<Velmora::Messaging::Subscription> subscriptions_;
};

class GameTest : public ::testing::Test {
protected:
    using GameManager = Velmora::GameStructure::GameManager;
    using Configure = std::function<void(GameManager&)>;

    GameTest() { Velmora::RegisterComponents(registry); }

    void TearDown() override { world.reset(); }

    // A game manager on its own object, configured before it sets itself up.
    GameManager& StartGame(const Configure& configure = {}) {
        Engine::GameObject& object = world->CreateObject("GameManager");
        object.SetActive(false);
        auto& manager = object.AddComponent<GameManager>();
        if (configure) configure(manager);
        object.SetActive(true);
        return manager;
    }
    // Levels 1..count auto-created, the way this game configures it.
    static Configure WithLevels(int count, bool loadData = false) {
        return [count, loadData](GameManager& manager) {
            manager.AutoCreateLevels = true;
            manager.NumberOfAutoCreatedLevels = count;
            manager.LoadLevelDatafromResources = loadData;
        };
    }
    // As after quitting and starting the program again: the old world goes (saving on its way)
    // and the preferences document is read again from the file.
    GameManager& RestartGame(const Configure& configure = {}) {
        world = std::make_unique<Engine::World>(resources, registry, 7);
        Velmora::Preferences::JSONPrefs::SetDataFolder(data.Path());
        return StartGame(configure);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) world->Frame();
    }
    [[nodiscard]] static bool Stored(std::string_view key) {
        return Velmora::Preferences::PreferencesFactory::HasKey(key);
    }
    [[nodiscard]] static int StoredInt(std::string_view key) {
        return Velmora::Preferences::PreferencesFactory::GetInt(key, -12345);
    }
    [[nodiscard]] std::string FileText() const {
        return Engine::ReadWholeFile(data.Path() / "playerprefs.json").value_or("<no file>");
    }

    TemporaryFolder content{"resources"};
    TemporaryFolder data{"data"};
    TestSupport::GlobalStoresGuard stores{data.Path()};
    Engine::Resources resources{content.Path()};
    Engine::ComponentRegistry registry;
    std::unique_ptr<Engine::World> world = std::make_unique<Engine::World>(resources, registry, 7);
    MessageRecorder recorder;
};

}  // namespace VelmoraTest
