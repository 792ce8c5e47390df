/*
 * Connects the static localisation store to a running game, so that component tests see a language
 * change travel the whole way. SetUp gives the store its host, wakes the game manager and then
 * loads the dictionary. After that the store hands its messages to the host, the host queues them
 * on the manager's bus, and a world frame delivers them.
 */
#pragma once
// A world over the game's real resources (tables and templates) with a game manager, its
// preferences in an empty folder of their own, and the localisation store reading through the
// game manager and announcing changes on its bus, as the running game does.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/component_registry.h"
#include "platform/engine/game_resources_folder.h"
#include "platform/engine/register_components.h"
#include "platform/engine/resources.h"
#include "platform/engine/world.h"
#include "tests/support/global_stores.h"
#include "tests/velmora/game_fixture.h"
#include "velmora/game_structure/game_manager.h"
#include "velmora/localisation/localisation_host.h"
#include "velmora/localisation/localise_text.h"
#include "velmora/preferences/json_prefs.h"
#include "velmora/preferences/secure_player_json_prefs.h"
#include "velmora/register_components.h"

namespace VelmoraTest {

class GameLocalisationHost final : public Velmora::Localisation::ILocalisationHost {
public:
    // Keeps a reference, so the resources must outlive the host; the fixture declares them before
    // it.
    explicit GameLocalisationHost(Engine::Resources& resources) : resources_(resources) {}

    [[nodiscard]] std::optional<std::string> ResourceText(std::string_view name) const override {
        return resources_.Text(name);
    }
    [[nodiscard]] std::optional<std::string> GameResourceText(
        std::string_view name) const override {
        return GameManager::LoadResource<std::string>(name, true);
    }
    // A fixed answer keeps the starting language independent of the machine that runs the tests.
    [[nodiscard]] std::string SystemLanguageName() const override { return "English"; }
    void SafeQueueMessage(std::unique_ptr<Velmora::Messaging::BaseMessage> message) override {
        // Without a bus the message is dropped: the unique_ptr destroys it on return, and nobody
        // hears of the change.
        if (auto* bus = GameManager::Messenger()) bus->QueueMessage(std::move(message));
    }

private:
    using GameManager = Velmora::GameStructure::GameManager;
    Engine::Resources& resources_;
};

class LocalisedGameTest : public ::testing::Test {
protected:
    using GameManager = Velmora::GameStructure::GameManager;
    using Store = Velmora::Localisation::LocaliseText;

    static inline const std::vector<std::string> kLanguages{"English", "German", "French",
                                                            "Spanish"};

    LocalisedGameTest() {
        Engine::RegisterEngineComponents(registry);
        Velmora::RegisterComponents(registry);
    }

    void SetUp() override {
        Store::SetHost(&host);
        Engine::GameObject& object = world->CreateObject("GameManager");
        // Inactive until the supported languages are set, so the manager wakes with them.
        object.SetActive(false);
        game = &object.AddComponent<GameManager>();
        game->SupportedLanguages = kLanguages;
        game->DisplayChangeCheckDelay = 0.0f;
        object.SetActive(true);
        // Comes last because the store reads its tables through the host, and the host's game
        // lookup goes through the game manager.
        Store::LoadDictionary();
    }
    // Left to the destructor, the host would go before the world, as it is declared after it.
    // Resetting here ends the world and its game manager while the host still exists.
    void TearDown() override { world.reset(); }

    // The change is announced on the bus and delivered on the game manager's next frame.
    void ChangeLanguage(std::string_view language) {
        Store::SetLanguage(language);
        Frames(1);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world->Frame();
    }
    [[nodiscard]] static std::string TextIn(std::string_view key, std::string_view language) {
        // A missing text becomes a visible word, so it can be compared as a plain string and
        // stands out in a failure.
        return Store::Get(key, language).value_or("<none>");
    }

    // The order of these members matters: the folder must exist before the guard takes its path,
    // and the resources and registry before the world is built on them.
    TemporaryFolder data{"data"};
    TestSupport::GlobalStoresGuard stores{data.Path()};
    Engine::Resources resources{Engine::GameResourcesFolder()};
    Engine::ComponentRegistry registry;
    std::unique_ptr<Engine::World> world = std::make_unique<Engine::World>(resources, registry, 7);
    GameLocalisationHost host{resources};
    GameManager* game = nullptr;
};

}  // namespace VelmoraTest
