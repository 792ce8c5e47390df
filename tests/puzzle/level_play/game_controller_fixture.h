/*
 * Starts a game around one GameController and gives tests the means to move it on by frames and
 * read what it shows. The constructor makes a world whose registry knows the needed components,
 * and SetUp starts the game, builds both layouts, has the controller built on them and runs one
 * frame. From there the controller waits, paused, until Play tells it that the puzzle is ready.
 * The pointers to controller and layouts are set in SetUp and refer to objects in the world, so
 * they mean nothing before it has run.
 */
#pragma once
// A level play controller in a running game, without the puzzle builder: both layouts with
// their clock, sand bar, star marks and tray centres, a board with one hint piece and its
// player piece in the tray. Tests put the level into play with PuzzleGeneratedCallback.
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/register_components.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/text.h"
#include "platform/services/program_services.h"
#include "puzzle/level_play/game_controller.h"
#include "puzzle/level_play/register_puzzle.h"
#include "puzzle/pieces/piece.h"
#include "puzzle/placement/drag_controller.h"
#include "tests/support/level_play_scene.h"
#include "tests/support/recording_analytics.h"
#include "tests/velmora/game_fixture.h"
#include "velmora/game_structure/players/object_model/player.h"

namespace LevelPlayTest {

class GameControllerTest : public VelmoraTest::GameTest {
protected:
    // The components are registered before the new world is made from the same registry, so
    // objects created in it later can carry them.
    GameControllerTest() {
        Engine::RegisterEngineComponents(registry);
        RegisterPuzzleComponents(registry);
        world = std::make_unique<Engine::World>(resources, registry, 7);
    }

    void SetUp() override {
        GameTest::SetUp();
        // Taller than wide, so tests begin in the portrait layout.
        world->GetScreen().Resize(720, 1280);
        // Put in place before the game starts and the controller is built, so that the events they
        // send on starting are recorded as well.
        world->Service<ProgramServices>().UseAnalytics(&analytics);
        StartGame(WithLevels(16));
        portrait = &Layout("Portrait", "PiecesContainerPortraitCenter");
        landscape = &Layout("Landscape", "PiecesContainerLandscapeCenter");
        controller = &TestSupport::BuildLevelPlay(*world, *portrait, *landscape);
        // Switched on only after the whole scene is built. The frame that follows lets the
        // controller start before the test's body runs.
        controller->Owner().SetActive(true);
        Frames(1);
    }

    // The child names matter: the parts are looked up by them, here in Clock and MarkScale too.
    // The star marks are numbered from 1.
    Engine::GameObject& Layout(const std::string& name, const std::string& centre) {
        Engine::GameObject& layout = world->CreateObject(name);
        world->CreateObject(centre, &layout);
        world->CreateObject("Timer", &layout).AddComponent<Engine::Text>();
        world->CreateObject("sand", &layout).AddComponent<Engine::Image>();
        for (int star = 1; star <= 3; ++star)
            world->CreateObject(std::string(GameController::kStarMarkPrefix) + std::to_string(star),
                                &layout);
        return layout;
    }

    // Playing, as once the puzzle is ready.
    void Play() {
        controller->PuzzleGeneratedCallback();
        ASSERT_FALSE(controller->isPaused());
    }
    // Runs 60 frames for a second. Adding 0.5 before the cut rounds to the nearest frame, so 1.1 s
    // gives 66 frames even if the product comes out slightly below 66.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }

    [[nodiscard]] std::string Clock(const Engine::GameObject& layout) const {
        return layout.FindChild("Timer")->GetComponent<Engine::Text>()->GetText();
    }
    [[nodiscard]] static float MarkScale(const Engine::GameObject& layout, int star) {
        return layout
            .FindChild(std::string(GameController::kStarMarkPrefix) + std::to_string(star))
            ->LocalScale()
            .x;
    }
    [[nodiscard]] Velmora::GameStructure::Players::ObjectModel::Player& Player() const {
        return *GameManager::Instance()->Player();
    }

    TestSupport::RecordingAnalytics analytics;
    GameController* controller = nullptr;
    Engine::GameObject* portrait = nullptr;
    Engine::GameObject* landscape = nullptr;
};

}  // namespace LevelPlayTest
