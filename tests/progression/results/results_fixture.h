/*
 * Gives the results tests a running game and a dialog they can fill without template files. SetUp
 * installs the texts, starts the game and then adds the scene's controllers, in that order. A test
 * next calls Play to select a level and start its run, then Results to build the dialog, and shows
 * the outcome on it. The static helpers look parts up by name and read player and levels from the
 * current game manager, so they also work after a restart.
 */
#pragma once
// A running game of six levels with the pack rules, a level run and the results dialog built
// in code with the parts the results fill in, plus a small localisation table.
#include <string>
#include <string_view>

#include "platform/engine/rendering/particle_system.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/text.h"
#include "platform/services/program_services.h"
#include "progression/levels/level_controller.h"
#include "progression/lives/lifes_controller.h"
#include "progression/results/level_completed.h"
#include "tests/velmora/game_fixture.h"
#include "tests/velmora/localisation/localisation_fixture.h"
#include "velmora/game_structure/levels/level_manager.h"
#include "velmora/game_structure/levels/object_model/level.h"
#include "velmora/game_structure/players/object_model/player.h"
#include "velmora/preferences/preferences_factory.h"
#include "velmora/ui/dialogs/components/dialog_instance.h"

namespace ResultsTest {

using Velmora::GameStructure::Levels::LevelManager;
using Velmora::GameStructure::Levels::ObjectModel::Level;
using Velmora::Localisation::LocaliseText;
using Velmora::Preferences::PreferencesFactory;

// Level 2 has four pieces and lies in the first pack: stars under 130, 75 and 43 seconds.
inline constexpr int kFourPieceLevel = 2;

class ResultsTest : public VelmoraTest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The first row names the columns, and each further row gives a key and its English text.
        host.resources["Default/Localisation"] =
            "KEY,English\n"
            "LevelCompleted.Time,{0:02}:{1:02}\n"
            "LevelCompleted.Nice,Nice\nLevelCompleted.Good,Good\nLevelCompleted.Done,Done\n"
            "GameOver.TargetCoins,{0} coins to go\nGameOver.TargetCoinsGot,Got them\n";
        LocaliseText::SetHost(&host);
        StartGame(WithLevels(6));
        StartScene();
    }
    [[nodiscard]] ProgramServices& Program() { return world->Service<ProgramServices>(); }
    // The scene's controllers the results work with.
    void StartScene() {
        world->CreateObject("LevelController").AddComponent<LevelController>();
        world->CreateObject("LifesController").AddComponent<LifesController>();
        // Points to the manager made last. A test that loads another scene has to call StartScene
        // again before Play, which starts the level through this pointer.
        run = &world->CreateObject("LevelManager").AddComponent<LevelManager>();
    }

    // The selected level, its run started as the play controller starts it.
    Level& Play(int number) {
        // The selection comes first, so that the run starts on this level and not on the one
        // selected before.
        GameManager::Instance()->Levels->SetSelected(number);
        run->StartLevel();
        return *GameManager::Instance()->Levels->Selected();
    }
    // A new dialog, as each level end opens one; the one before is gone by then.
    LevelCompleted& Results() {
        if (LevelCompleted* before = LevelCompleted::Instance()) {
            world->Destroy(before->Owner());
            // Destruction needs a frame to complete. Without it the old dialog could still be the
            // instance when the new one is built.
            Frames(1);
        }
        Engine::GameObject& root = world->CreateObject("LevelCompleted");
        // The root stays inactive until all parts hang below it, so the components wake with the
        // whole tree in place. Active from the start, they could look for children that don't
        // exist yet.
        root.SetActive(false);
        root.AddComponent<Velmora::UI::Dialogs::Components::DialogInstance>();
        auto& results = root.AddComponent<LevelCompleted>();
        Engine::GameObject& dialog = Child(root, "Dialog");
        Engine::GameObject& stars = Child(dialog, "Stars");
        // Each star holds both pictures under the same two names, so a state is found by looking
        // up its star first.
        for (const char* name : {"Star1", "Star2", "Star3"}) {
            Engine::GameObject& star = Child(stars, name);
            Child(star, "NotWon").AddComponent<Engine::Image>();
            Child(star, "Won").AddComponent<Engine::Image>();
        }
        Child(stars, "StarWon");
        Child(stars, "CoinsParticle").AddComponent<Engine::ParticleSystem>();
        for (const char* name : {"TimeResult", "CoinsResult", "CompleteText", "TargetCoins"})
            Child(dialog, name).AddComponent<Engine::Text>();
        Child(dialog, "Coins");
        // Container and button are separate because they are hidden for different reasons: the
        // container once the reward is paid, the button when there is no network.
        Child(Child(dialog, "DoubleButtonContainer"), "DoubleButton");
        Child(dialog, "Boy").AddComponent<Engine::Image>();
        root.SetActive(true);
        return results;
    }
    static Engine::GameObject& Child(Engine::GameObject& parent, const std::string& name) {
        return parent.GetWorld().CreateObject(name, &parent);
    }

    // The name must be one of the parts built in Results, since the found object is dereferenced
    // directly.
    [[nodiscard]] static Engine::GameObject& Part(const LevelCompleted& results,
                                                  std::string_view name) {
        return *results.Owner().FindInChildren(name);
    }
    // Only for parts that carry a Text, such as TimeResult or CoinsResult.
    [[nodiscard]] static std::string TextOf(const LevelCompleted& results, std::string_view name) {
        return Part(results, name).GetComponent<Engine::Text>()->GetText();
    }
    // False as well when a parent is hidden: DoubleButton doesn't show while its container is off.
    [[nodiscard]] static bool Shows(const LevelCompleted& results, std::string_view name) {
        return Part(results, name).ActiveInHierarchy();
    }
    [[nodiscard]] static Velmora::GameStructure::PlayerItem& Player() {
        return *GameManager::Instance()->Player();
    }
    [[nodiscard]] static Level& LevelNumber(int number) {
        return *GameManager::Instance()->Levels->GetItem(number);
    }
    // Counts 60 frames to the second and rounds to the nearest: 0.33 s gives 19.8, plus 0.5 is
    // 20.3, so 20 frames, where plain truncation would run 19.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    Velmora::Localisation::FakeLocalisationHost host;
    // Not owned: the component belongs to the object created in StartScene.
    LevelManager* run = nullptr;
};

}  // namespace ResultsTest
