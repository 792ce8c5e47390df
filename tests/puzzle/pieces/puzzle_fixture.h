#pragma once
// The puzzle scene "Puzzle" of the game's resources (the solved tangram square as the
// silhouette, the seven player pieces in the tray) in a running game on a 720 x 1280 screen,
// played with raw pointer events as a player would.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/engine/game_resources_folder.h"
#include "platform/engine/register_components.h"
#include "platform/engine/view/camera.h"
#include "platform/engine/view/gesture_system.h"
#include "platform/input/raw_event.h"
#include "puzzle/level_play/register_puzzle.h"
#include "puzzle/pieces/draggable.h"
#include "puzzle/pieces/fix_rotations.h"
#include "puzzle/pieces/piece.h"
#include "puzzle/pieces/piece_messages.h"
#include "puzzle/placement/drag_controller.h"
#include "tests/velmora/game_fixture.h"

namespace PuzzleTest {

// Between the board and the tray: a piece released here is not judged.
inline constexpr Engine::Vector2 kBesideTheBoard{0.0f, -0.8f};

class PuzzleScene : public VelmoraTest::GameTest {
protected:
    PuzzleScene() {
        Engine::RegisterEngineComponents(registry);
        RegisterPuzzleComponents(registry);
        world = std::make_unique<Engine::World>(gameResources, registry, 7);
    }

    void SetUp() override {
        GameTest::SetUp();
        world->GetScreen().Resize(720, 1280);
        StartGame();
        recorder.Listen<PieceMovedMessage>();
        recorder.Listen<PieceRotatedMessage>();
        recorder.Listen<PieceCorrectPositionMessage>();
        world->LoadScene("Puzzle");
        controller = DragController::Instance();
        ASSERT_NE(controller, nullptr);
        Frames(1);
        controller->hooks.IsPaused = [this] { return paused; };
        controller->hooks.PuzzleSolved = [this, shown = controller->hooks.PuzzleSolved] {
            ++solvedReports;
            if (shown) shown();
        };
    }

    [[nodiscard]] Engine::GameObject& Object(const std::string& name) const {
        Engine::GameObject* found = world->Find(name, Engine::Inactive::Include);
        if (found == nullptr) throw std::runtime_error("no object " + name);
        return *found;
    }
    // The player piece, found under the tray or the board (its hint piece has the same name).
    [[nodiscard]] Engine::GameObject& Player(const std::string& name) const {
        for (Draggable* draggable : world->FindComponents<Draggable>(Engine::Inactive::Include))
            if (draggable->Owner().Name() == name) return draggable->Owner();
        throw std::runtime_error("no player piece " + name);
    }
    [[nodiscard]] Engine::GameObject& Hint(const std::string& name) const {
        for (const auto& hint : controller->hintPieces)
            if (hint && hint->Name() == name) return *hint;
        throw std::runtime_error("no hint piece " + name);
    }
    [[nodiscard]] static Draggable& Drag(const Engine::GameObject& piece) {
        return *piece.GetComponent<Draggable>();
    }
    [[nodiscard]] static int Order(const Engine::GameObject& piece) {
        return piece.GetComponent<Engine::SpriteRenderer>()->SortingOrder();
    }
    [[nodiscard]] static Engine::Color Colour(const Engine::GameObject& piece) {
        return piece.GetComponent<Engine::SpriteRenderer>()->GetColor();
    }
    [[nodiscard]] Engine::Vector2 Window(Engine::Vector2 point) const {
        return Engine::CameraView::Of(*world).WorldToWindow(point);
    }
    [[nodiscard]] bool IsCorrect(const Engine::GameObject& piece) const {
        return controller->IsCorrectPiece(piece);
    }

    // Raw pointer events at world points, each followed by one frame.
    void Send(const Input::RawEvent& event) {
        world->Service<Engine::GestureSystem>().Handle(event);
        world->Frame();
        now += 1.0 / 60.0;
    }
    void Press(Engine::Vector2 at) {
        Send(Input::PointerDown{Input::kMousePointer, Window(at), now});
    }
    void Move(Engine::Vector2 at) {
        Send(Input::PointerMoved{Input::kMousePointer, Window(at), now});
    }
    void Release(Engine::Vector2 at) {
        Send(Input::PointerUp{Input::kMousePointer, Window(at), now});
    }
    void Tap(Engine::Vector2 at) {
        Press(at);
        Release(at);
    }
    void Wheel(Engine::Vector2 at, float notches) {
        Send(Input::WheelTurned{Window(at), notches, now});
    }
    // Grabs the piece at its position and lets it go with its position at `to`.
    void DragTo(Engine::GameObject& piece, Engine::Vector2 to) {
        const Engine::Vector2 from = piece.Position().XY();
        Press(from);
        constexpr int kSteps = 20;  // a third of a second, as long as a quick drag
        for (int step = 1; step <= kSteps; ++step)
            Move(from + (to - from) * (static_cast<float>(step) / kSteps));
        Release(to);
    }
    // Lets every running animation end (boosts take 1 s, jumps 0.3 s).
    void Settle() { Frames(75); }
    // Turns the piece to the angle the way a player does: picks it up, then taps it.
    // A tap in the tray picks a piece up and puts it back, so it is laid beside the board first.
    void TurnTo(Engine::GameObject& piece, int angle) {
        DragTo(piece, kBesideTheBoard);
        Tap(piece.Position().XY());
        for (int taps = 0; taps < 8 && Drag(piece).targetRotation % 360 != angle % 360; ++taps)
            Tap(piece.Position().XY());
    }

    Engine::Resources gameResources{Engine::GameResourcesFolder()};
    DragController* controller = nullptr;
    bool paused = false;
    int solvedReports = 0;
    double now = 0.0;
};

}  // namespace PuzzleTest
