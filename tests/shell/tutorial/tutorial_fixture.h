#pragma once
// A level in play with the tutorial beside it: the level play controller with both layouts
// (each with its clock and the scarab's button), a board with one hint piece and its player
// piece in the tray, and the tutorial's overlay, character panels and step sub-panels built the
// way the scene template lays them out. A hundred levels, so that every story level exists.
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/register_components.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/text.h"
#include "platform/engine/view/gesture_system.h"
#include "puzzle/level_play/game_controller.h"
#include "puzzle/level_play/register_puzzle.h"
#include "puzzle/pieces/piece.h"
#include "puzzle/pieces/piece_messages.h"
#include "puzzle/placement/drag_controller.h"
#include "shell/tutorial/tutorial_controller.h"
#include "tests/support/level_play_scene.h"
#include "tests/velmora/game_fixture.h"
#include "velmora/game_structure/levels/object_model/level.h"

namespace TutorialTest {

class TutorialFixture : public VelmoraTest::GameTest {
protected:
    static constexpr int kLevels = 100;

    TutorialFixture() {
        Engine::RegisterEngineComponents(registry);
        RegisterPuzzleComponents(registry);
        world = std::make_unique<Engine::World>(resources, registry, 7);
    }

    void SetUp() override {
        GameTest::SetUp();
        world->GetScreen().Resize(720, 1280);
        StartGame(WithLevels(kLevels));
        portrait_ = &Layout("Portrait", "PiecesContainerPortraitCenter");
        landscape_ = &Layout("Landscape", "PiecesContainerLandscapeCenter");
        BuildLevelScene();
    }

    void BuildLevelScene() {
        controller = &TestSupport::BuildLevelPlay(*world, *portrait_, *landscape_);
        controller->seams.ShowLevelResults = [this](bool, float) { ++results; };
        controller->Owner().SetActive(true);
        BuildTutorial();
        Frames(1);
    }

    // What a new play of a level brings: the board, its controller and the tutorial built anew,
    // as the level's scene loads again.
    void LoadTheLevelSceneAgain() {
        for (const char* name : {"Hint", "DragController", "GameController", "Tutorial"})
            world->Destroy(*world->Find(name, Engine::Inactive::Include));
        Frames(1);
        BuildLevelScene();
    }

    Engine::GameObject& Layout(const std::string& name, const std::string& centre) {
        Engine::GameObject& layout = world->CreateObject(name);
        world->CreateObject(centre, &layout);
        Engine::GameObject& hud = world->CreateObject("Hud", &layout);
        world->CreateObject("Timer", &hud).AddComponent<Engine::Text>();
        world->CreateObject("sand", &hud).AddComponent<Engine::Image>();
        world->CreateObject("Boost-scrab", &world->CreateObject("Boosts", &hud));
        return layout;
    }

    void BuildTutorial() {
        Engine::GameObject& root = world->CreateObject("Tutorial");
        root.SetActive(false);
        Engine::GameObject& overlay = world->CreateObject("Content", &root);
        overlay.SetActive(false);
        world->CreateObject("Hole", &overlay).SetActive(false);
        tutorial = &root.AddComponent<TutorialController>();
        tutorial->portraitMummy = Mummy("PortraitMummy", overlay);
        tutorial->landscapeMummy = Mummy("LandscapeMummy", overlay);
        tutorial->content = overlay;
        for (const char* step : {"Tutorial1", "Tutorial2", "Tutorial3", "Tutorial5"}) {
            Engine::GameObject& panel = world->CreateObject(step, &root);
            panel.SetActive(false);
            for (const char* half : {"Landscape", "Portrait"}) {
                Engine::GameObject& shown = world->CreateObject(half, &panel);
                world->CreateObject("Dots", &shown);
                world->CreateObject("Finger", &shown);
            }
        }
        root.SetActive(true);
    }

    Engine::GameObject& Mummy(const char* name, Engine::GameObject& overlay) {
        Engine::GameObject& mummy = world->CreateObject(name, &overlay);
        mummy.SetActive(false);
        for (const char* figure : {"Boy", "Boy-2", "Boy-3", "Boy-4"})
            world->CreateObject(figure, &mummy).SetActive(false);
        Engine::GameObject& bubble = world->CreateObject("Dialog", &mummy);
        world->CreateObject("Text", &bubble).AddComponent<Engine::Text>();
        return mummy;
    }

    void PlayLevel(int level) {
        GameManager::Instance()->Levels->SetSelected(level);
        controller->PuzzleGeneratedCallback();
    }
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }
    // The course's first step comes a second after the puzzle is ready.
    void WaitForTheCourse() { Seconds(GameController::kTutorialDelay + 0.1); }

    [[nodiscard]] Engine::GameObject& PlayerPiece() const {
        return *controller->activePieces().front();
    }
    template <class Message>
    void Post() {
        GameManager::SafeQueueMessage(Message(PlayerPiece()));
        Frames(1);
    }
    // What the board does when the last piece drops into its place.
    void Solve() {
        DragController& board = *DragController::Instance();
        board.SetAsCorrectPiece(PlayerPiece());
        board.CheckComplete();
    }
    void PressBack() {
        world->Service<Engine::GestureSystem>().Handle(Input::BackPressed{});
        Frames(1);
    }

    [[nodiscard]] std::string Said() const {
        return tutorial->GetMummy()
            ->FindInChildren("Text")
            ->GetComponent<Engine::Text>()
            ->GetText();
    }
    // The one figure shown on the panel of the current layout; empty when none is.
    [[nodiscard]] std::string Figure() const {
        std::string shown;
        for (const char* figure : {"Boy", "Boy-2", "Boy-3", "Boy-4"})
            if (tutorial->GetMummy()->FindChild(figure)->ActiveSelf()) shown += figure;
        return shown;
    }
    [[nodiscard]] bool Shown(const char* path) const {
        return world->Find("Tutorial")->FindChild(path)->ActiveInHierarchy();
    }

    GameController* controller = nullptr;
    TutorialController* tutorial = nullptr;
    int results = 0;

private:
    Engine::GameObject* portrait_ = nullptr;
    Engine::GameObject* landscape_ = nullptr;
};

}  // namespace TutorialTest
