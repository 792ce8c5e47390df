/*
 * Builds a complete game around the level selection scene and gives tests short ways to prepare it
 * and look inside. Open creates a persistent game manager, fills in the player, loads the scene
 * and then hooks the boost controller, so that market and dialog requests land in the fixture's
 * own members. StorePacks writes preferences and belongs before Open; UnlockLevels and the lookups
 * need the game or scene that Open creates. The world uses the resources, the registry and the
 * localisation host, so it is torn down before them.
 */
#pragma once
// The game's real "Levels" scene over a game manager with a list of levels, on the game's
// real resources and localisation, with the coin market and the dialogs it asks for recorded
// (or opened, when a test says so).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/component_registry.h"
#include "platform/engine/game_resources_folder.h"
#include "platform/engine/register_components.h"
#include "platform/engine/resources.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/text.h"
#include "platform/engine/world.h"
#include "progression/boosts/boost_controller.h"
#include "progression/level_selection/create_custom_level_buttons.h"
#include "progression/level_selection/custom_level_button.h"
#include "progression/level_selection/custom_scroll_snap.h"
#include "progression/level_selection/levels_list_controller.h"
#include "progression/levels/level_controller.h"
#include "progression/register_progression.h"
#include "tests/support/global_stores.h"
#include "tests/velmora/game_fixture.h"
#include "tests/velmora/localisation/components/localised_game_fixture.h"
#include "velmora/game_structure/players/object_model/player.h"
#include "velmora/preferences/preferences_factory.h"
#include "velmora/ui/dialogs/components/dialog_manager.h"

namespace LevelSelectionTest {

using Velmora::Preferences::PreferencesFactory;

class LevelSelection : public ::testing::Test {
protected:
    using GameManager = Velmora::GameStructure::GameManager;
    using Store = Velmora::Localisation::LocaliseText;

    LevelSelection() {
        Engine::RegisterEngineComponents(registry);
        Velmora::RegisterComponents(registry);
        RegisterProgressionComponents(registry);
    }
    void SetUp() override {
        Store::SetHost(&host);
        Store::SetAllowedLanguages({"English"});
    }
    // Members are destroyed in reverse order, which would end `host`, `dialogs` and the other
    // members declared after `world` before the world itself. Resetting it here lets its
    // components shut down while everything they refer to still exists.
    void TearDown() override { world.reset(); }

    // A game of `levels` levels whose player has these stars, coins and lives, then the scene.
    void Open(int levels, int stars, int coins, int lives = 3) {
        Engine::GameObject& object = world->CreateObject("GameManager");
        // Kept inactive while its fields are filled in, because the manager sets itself up on
        // activation and would otherwise start with default values.
        object.SetActive(false);
        game = &object.AddComponent<GameManager>();
        game->AutoCreateLevels = true;
        game->NumberOfAutoCreatedLevels = levels;
        game->DisplayChangeCheckDelay = 0.0f;
        object.SetActive(true);
        // Without this, the manager and the dialogs below it would be lost when the scene is
        // loaded.
        world->DontDestroyOnLoad(object);
        // As the start scene leaves it: the dialogs live below the persistent game manager.
        world->CreateObject("Dialogs", &object)
            .AddComponent<Velmora::UI::Dialogs::Components::DialogManager>();
        // Set before the scene loads, because the scene decides about packs and coins from the
        // player's values as it starts.
        Player().SetScore(stars);
        Player().SetCoins(coins);
        Player().SetLives(lives);
        world->LoadScene("Levels");
        // The hooks are attached only after the load, so anything requested earlier is not
        // recorded.
        if (auto* boosts = BoostController::Instance()) {
            boosts->OpenMarket = [this] { ++marketOpenings; };
            if (recordBoostDialogs)
                boosts->ShowDialog = [this](const DialogRequest& request) {
                    dialogs.push_back(request.Template);
                };
        }
        Frames(2);
    }
    // Call before Open. It replaces the whole record; {2} is stored as
    // [{"number":2,"unlocked":true}].
    static void StorePacks(const std::vector<int>& packs) {
        nlohmann::json record = nlohmann::json::array();
        for (int pack : packs) record.push_back({{"number", pack}, {"unlocked", true}});
        PreferencesFactory::SetString("UnlockedPacks", record.dump());
    }
    // Opens levels 1 to `last`, which must exist in the list, and marks their unlock animation as
    // already shown. The buttons are not redrawn; a test that looks at them calls SetupDisplay.
    void UnlockLevels(int last) {
        for (int number = 1; number <= last; ++number) {
            auto* level = game->Levels->GetItem(number);
            level->IsUnlocked = true;
            level->IsUnlockedAnimationShown = true;
            level->UpdatePlayerPrefs();
        }
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) world->Frame();
    }
    [[nodiscard]] Velmora::GameStructure::PlayerItem& Player() const { return *game->Player(); }
    // Null when the pack has no page. The "Levels" object itself must exist, so the scene has to
    // be loaded.
    [[nodiscard]] Engine::GameObject* Page(int pack) const {
        Engine::GameObject* levels = world->Find("Levels", Engine::Inactive::Include);
        return levels->FindChild("LevelsPage-" + std::to_string(pack));
    }
    [[nodiscard]] Engine::GameObject* Overlay(int pack) const {
        Engine::GameObject* page = Page(pack);
        Engine::GameObject* overlay =
            page != nullptr ? page->FindChild("UnlockLevelsPack") : nullptr;
        // Destruction is only requested at first and carried out later, so an overlay on its way
        // out already counts as gone.
        return overlay != nullptr && !overlay->IsDestroyRequested() ? overlay : nullptr;
    }
    [[nodiscard]] static std::string TextAt(Engine::GameObject& parent, std::string_view path) {
        Engine::GameObject* child = parent.FindChild(path);
        return child != nullptr ? child->GetComponent<Engine::Text>()->GetText() : "<none>";
    }
    [[nodiscard]] static float Alpha(Engine::GameObject& page) {
        return page.GetComponent<Engine::CanvasGroup>()->Alpha();
    }
    [[nodiscard]] CustomLevelButton& Button(int level) const {
        // Levels count from 1 and the list from 0. The index is unchecked, so `level` must lie
        // between 1 and the number of buttons.
        return *world->FindComponent<CreateCustomLevelButtons>()
                    ->Buttons()[static_cast<std::size_t>(level - 1)]
                    ->GetComponent<CustomLevelButton>();
    }

    // The order of these members matters: the stores need the folder's path, and the world needs
    // the resources and the registry.
    VelmoraTest::TemporaryFolder data{"data"};
    TestSupport::GlobalStoresGuard stores{data.Path()};
    Engine::Resources resources{Engine::GameResourcesFolder()};
    Engine::ComponentRegistry registry;
    std::unique_ptr<Engine::World> world = std::make_unique<Engine::World>(resources, registry, 7);
    VelmoraTest::GameLocalisationHost host{resources};
    GameManager* game = nullptr;
    int marketOpenings = 0;
    // Off: the boost controller's dialogs open as in the game.
    bool recordBoostDialogs = true;
    std::vector<std::string> dialogs;
};

}  // namespace LevelSelectionTest
