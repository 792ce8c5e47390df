/*
 * Carries a level from scene start through play until the puzzle is solved or abandoned. Start
 * lays out the screen, connects the board and launches the routine that has the puzzle built.
 * PuzzleGeneratedCallback then wakes the tray pieces, hands them to the board and clears paused_,
 * after which Update advances the clock, counts idle time and handles the back key. The shared
 * gate is paused_: the quit dialog, the settings panel and the finish set it, and Update does
 * little but follow the screen's orientation while it is set. The board answers through hooks that
 * read this state, report touches and begin LevelFinishing.
 */
#include "puzzle/level_play/game_controller.h"

#include <fmt/format.h>

#include "platform/engine/audio/audio_source.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/rendering/animator.h"
#include "platform/engine/ui/text.h"
#include "platform/engine/view/gesture_system.h"
#include "platform/engine/view/navigation_input.h"
#include "platform/engine/world.h"
#include "platform/services/program_services.h"
#include "progression/boosts/messages/boost_dialog_hidden.h"
#include "progression/levels/level_controller.h"
#include "progression/lives/lifes_controller.h"
#include "puzzle/generation/generate_puzzle.h"
#include "puzzle/level_play/clock_text.h"
#include "puzzle/level_play/level_bucket.h"
#include "puzzle/level_play/random_images.h"
#include "puzzle/level_play/settings_state_changed.h"
#include "puzzle/pieces/piece.h"
#include "velmora/game_structure/constants.h"
#include "velmora/game_structure/game_manager.h"
#include "velmora/game_structure/levels/level_manager.h"
#include "velmora/game_structure/levels/object_model/level.h"
#include "velmora/game_structure/levels/selected_level.h"
#include "velmora/game_structure/players/object_model/player.h"
#include "velmora/preferences/preferences_factory.h"
#include "velmora/ui/dialogs/components/dialog_manager.h"

namespace {

using Velmora::GameStructure::GameManager;
using Velmora::GameStructure::Levels::LevelManager;
using Velmora::GameStructure::Levels::SelectedLevel;
using Velmora::Preferences::PreferencesFactory;
using Velmora::UI::Dialogs::Components::DialogInstance;
using Velmora::UI::Dialogs::Components::DialogManager;

constexpr std::string_view kCloneSuffix = "(Clone)";

// Lets a hint piece be matched by name to its tray piece: "Piece_4(Clone)" becomes "Piece_4". A
// name without the suffix comes back unchanged, and just the first occurrence is cut out.
std::string WithoutCloneSuffix(std::string name) {
    if (const auto at = name.find(kCloneSuffix); at != std::string::npos)
        name.erase(at, kCloneSuffix.size());
    return name;
}

}  // namespace

void GameController::DeclareSettings(Engine::Settings<GameController>& s) {
    s.Field("Sounds", &GameController::Sounds)
        .Field("MenuScene", &GameController::MenuScene)
        .Field("landscapeLayout", &GameController::landscapeLayout)
        .Field("portraitLayout", &GameController::portraitLayout)
        .Field("loadingOverlay", &GameController::loadingOverlay)
        .Field("pieceZoomLevel", &GameController::pieceZoomLevel);
}

// Falls back to level 1 when no level is selected, so puzzle building and analytics have a number
// to work with.
int GameController::LevelNumber() const {
    const auto* level = SelectedLevel();
    return level != nullptr ? level->Number() : 1;
}

// The order matters: the tray is looked up and the orientation settled before
// DeviceOrientationChanged, which moves the tray into the chosen layout. Play stays paused until
// PuzzleGeneratedCallback clears paused_.
void GameController::Start() {
    paused_ = true;
    // Looked up while the tray is still a child of this object; DeviceOrientationChanged later
    // moves it under the centre of a layout.
    piecesContainer = Owner().FindChild("PiecesContainer");
    if (!piecesContainer)
        Engine::Log().warn("GameController: no tray \"PiecesContainer\" under '{}'",
                           Owner().Name());
    ChooseBackground();
    boostDialogHidden_ =
        GameManager::SafeSubscribe<BoostDialogHidden>(this, &GameController::OnBoostDialogHidden);
    // The handler captures a bare `this`, so the subscription must end before the controller does;
    // OnDestroy resets it.
    settingsState_ = GameManager::SafeSubscribe<::SettingsStateChanged>(
        [this](const ::SettingsStateChanged& message) {
            SettingsStateChanged(message.Opened);
            return true;
        });
    const Engine::Screen& screen = GetWorld().GetScreen();
    deviceOrientation_ = screen.Orientation();
    // A device lying flat says nothing about which layout to use, so the window's shape decides:
    // 1280 by 720 gives landscape, while a square 800 by 800 gives portrait because the comparison
    // is strict.
    if (IsFlat(deviceOrientation_))
        deviceOrientation_ = screen.Width() > screen.Height()
                                 ? Engine::DeviceOrientation::LandscapeLeft
                                 : Engine::DeviceOrientation::Portrait;
    DeviceOrientationChanged();
    AttachToBoard();
    // The overlay goes up before building starts and comes down in PuzzleGeneratedCallback, hiding
    // the tray while its pieces are switched on.
    if (loadingOverlay) loadingOverlay->SetActive(true);
    StartRoutine(GeneratePuzzleForLevel());
    if (auto* player =
            GameManager::Instance() != nullptr ? GameManager::Instance()->Player() : nullptr)
        player->UpdatePlayerPrefs();
    PreferencesFactory::Save();
    StartLevelMusic();
    const int level = LevelNumber();
    ReportAnalytics("Level", "Level_" + std::to_string(LevelBucket(level)));
    ReportAnalytics("LevelStart", "Level_" + std::to_string(level));
}

void GameController::OnDestroy() {
    // Both subscriptions are dropped before the base class tears down, so no message can reach a
    // controller that is going away.
    boostDialogHidden_.Reset();
    settingsState_.Reset();
    Singleton::OnDestroy();
}

// Picks one index from the portrait background's list and gives it to both backgrounds, so turning
// the device keeps the same choice. Inactive objects are searched too, because one of the two
// layouts is normally switched off.
void GameController::ChooseBackground() {
    Engine::GameObject* portrait = GetWorld().Find("portrait-bg", Engine::Inactive::Include);
    const auto* images = portrait != nullptr ? portrait->GetComponent<RandomImages>() : nullptr;
    if (images == nullptr || images->Images.empty()) return;
    // The upper bound has to be exclusive, since the result serves directly as an index: with 5
    // images it must lie from 0 to 4.
    const int index = GetWorld().Rand().Range(0, static_cast<int>(images->Images.size()));
    for (const char* name : {"portrait-bg", "landscape-bg"})
        if (Engine::GameObject* background = GetWorld().Find(name, Engine::Inactive::Include))
            if (auto* shown = background->GetComponent<RandomImages>()) shown->SetImageIndex(index);
}

// The board asks the controller whether play is paused and reports touches, time taken off and
// the solved puzzle. The hooks hold the controller weakly: the board may outlive it by a frame.
void GameController::AttachToBoard() {
    DragController* board = DragController::Instance();
    if (board == nullptr) {
        Engine::Log().warn("GameController: the scene has no DragController");
        return;
    }
    // GeneratePuzzleForLevel passes the same setting to the builder, so board and builder work
    // with one zoom level.
    board->pieceZoomLevel = pieceZoomLevel;
    const Engine::Ref<GameController> self(this);
    // The pause window stops the run, not the controller: the board waits behind it too.
    board->hooks.IsPaused = [self] {
        // A controller that is gone counts as paused, so the board does not carry on play without
        // it.
        const LevelManager* run = LevelManager::Instance();
        return !self || self->isPaused() || (run != nullptr && run->IsLevelPaused());
    };
    board->hooks.TouchBegan = [self] {
        if (self) self->TouchBegan();
    };
    board->hooks.TouchEnded = [self] {
        if (self) self->TouchEnded();
    };
    board->hooks.PuzzleSolved = [self] {
        if (!self || self->finishing_) return;
        // A tutorial that returns true has dealt with the solved puzzle itself, and the normal
        // ending is skipped.
        if (self->seams.TutorialPuzzleSolved && self->seams.TutorialPuzzleSolved()) return;
        self->LevelFinishing();
    };
    board->hooks.RemoveSecondsFromTime = [self](float seconds) {
        if (self) self->RemoveSecondsFromTime(seconds);
    };
}

// A designed level is ready at once; the board controller must have found the board by then,
// so building waits for the first frame, when every component of the scene has started.
Engine::Routine GameController::GeneratePuzzleForLevel() {
    co_await Engine::NextFrame{};
    GeneratePuzzle* builder = GeneratePuzzle::Instance();
    if (builder == nullptr) {
        Engine::Log().warn("GameController: the scene has no GeneratePuzzle");
        co_return;
    }
    builder->pieceZoomLevel = pieceZoomLevel;
    const auto* level = SelectedLevel();
    const Engine::Ref<GameController> self(this);
    // The level's own data is passed when a level is selected and null otherwise. The callback
    // holds a weak reference because building may finish after the controller is gone.
    builder->Generate(LevelNumber(), LevelController::PiecesForLevel(LevelNumber()),
                      level != nullptr ? level->JsonData() : nullptr, [self] {
                          if (self) self->PuzzleGeneratedCallback();
                      });
}

void GameController::StartLevelMusic() {
    GameManager* manager = GameManager::Instance();
    // The music plays through the game manager's audio source, so without a manager, a source or a
    // tune the level starts with whatever is already playing.
    if (Sounds.empty() || manager == nullptr || !manager->BackGroundAudioSource) return;
    const std::string& clip = Sounds[static_cast<std::size_t>(
        GetWorld().Rand().Range(0, static_cast<int>(Sounds.size())))];
    manager->BackGroundAudioSource->SetClip(clip);
    manager->BackGroundAudioSource->Play();
}

// Each hint piece names a tray piece the puzzle needs. The hint is recorded and hidden, and the
// first tray child with the same name is switched on and added to the active pieces; a hint with
// no match adds nothing there.
void GameController::PuzzleGeneratedCallback() {
    currentPuzzle = GetWorld().Find("Hint", Engine::Inactive::Include);
    if (currentPuzzle)
        for (Piece* hint : currentPuzzle->GetComponentsInChildren<Piece>()) {
            Engine::GameObject& hintPiece = hint->Owner();
            hintPieces.emplace_back(hintPiece);
            hintPiece.SetActive(false);
            const std::string name = WithoutCloneSuffix(hintPiece.Name());
            for (std::size_t i = 0; piecesContainer && i < piecesContainer->ChildCount(); ++i) {
                Engine::GameObject* slot = piecesContainer->Child(i);
                if (slot->Name() != name) continue;
                slot->SetActive(true);
                _activePieces->emplace_back(*slot);
                break;
            }
        }
    // The list goes to the board after the loop has filled it, and play is released further down,
    // once the board has its pieces.
    if (DragController* board = DragController::Instance()) board->LoadPuzzle(_activePieces);
    if (loadingOverlay) loadingOverlay->SetActive(false);
    paused_ = false;
    if (LevelManager* run = LevelManager::Instance()) run->StartLevel();
    StartRoutine(ShowTutorialLater());
}

Engine::Routine GameController::ShowTutorialLater() {
    co_await Engine::WaitSeconds{kTutorialDelay};
    ShowTutorial();
}

void GameController::ShowTutorial() {
    // The empty check also protects the random pick below, which needs at least one piece to
    // choose from.
    if (!seams.TutorialStep2 || _activePieces->empty()) return;
    const auto index = static_cast<std::size_t>(
        GetWorld().Rand().Range(0, static_cast<int>(_activePieces->size())));
    if (Engine::GameObject* piece = (*_activePieces)[index].Get()) seams.TutorialStep2(*piece);
}

// Inactive pieces must be included, because PuzzleGeneratedCallback switches the hint pieces off.
std::vector<Piece*> GameController::GetHints() const {
    return currentPuzzle ? currentPuzzle->GetComponentsInChildren<Piece>(Engine::Inactive::Include)
                         : std::vector<Piece*>{};
}

// Takes in inactive children too, so tray pieces this puzzle does not use are part of the result.
std::vector<Piece*> GameController::GetPiecesComponents() const {
    return piecesContainer
               ? piecesContainer->GetComponentsInChildren<Piece>(Engine::Inactive::Include)
               : std::vector<Piece*>{};
}

void GameController::Update() {
    const Engine::DeviceOrientation held = GetWorld().GetScreen().Orientation();
    // Checked ahead of the pause test, so the layout follows a turn even while play is paused.
    // Laying the device flat keeps the last layout.
    if (held != deviceOrientation_ && !IsFlat(held)) {
        deviceOrientation_ = held;
        DeviceOrientationChanged();
    }
    if (paused_) return;
    if (BackKeyIsOurs()) {
        // Without a pause window to resume from, the key resumes the run it paused.
        if (LevelManager* run = LevelManager::Instance())
            run->IsLevelPaused() ? run->ResumeLevel() : run->PauseLevel();
        // The frame that handles the key adds nothing to the clock or the idle count.
        return;
    }
    const float delta = GetWorld().Clock().DeltaTime();
    time += delta;
    timeSinceLastCalled += delta;
    // Text and bar are refreshed about once a second rather than every frame. With frames of 0.25
    // s the sum reaches 1.0 on the fourth, which is not yet greater, and 1.25 on the fifth. The
    // reset drops the extra 0.25 from this counter, but `time` has already counted it.
    if (timeSinceLastCalled > kClockInterval) {
        if (timerText) timerText->SetText(ClockText(time));
        ProgressBarUpdate();
        timeSinceLastCalled = 0.0f;
    }
    CountIdleTime(delta);
}

// A level in play pauses on the back key, unless a dialog takes the key or just took it.
bool GameController::BackKeyIsOurs() const {
    // The gamepad's Start pauses as the back key does.
    if (!GetWorld().Service<Engine::GestureSystem>().BackPressed() &&
        !GetWorld().Service<Engine::NavigationInput>().WasPressed(Engine::NavigationAction::Pause))
        return false;
    const DialogManager* dialogs = DialogManager::Instance();
    return dialogs == nullptr || !dialogs->HoldsBackKey();
}

// Clears the idle count and stops it for as long as the touch lasts; TouchEnded starts it again
// from zero.
void GameController::TouchBegan() {
    _timeWithNoUserAction = 0.0f;
    _countingUserAction = false;
}

void GameController::CountIdleTime(float delta) {
    if (!_countingUserAction) return;
    _timeWithNoUserAction += delta;
    if (_timeWithNoUserAction <= kIdleReminderSeconds) return;
    // Starting again from zero makes the reminder repeat after each further 15 seconds or so
    // without a touch.
    _timeWithNoUserAction = 0.0f;
    // The button is looked up when needed, so the reminder plays in whichever layout is showing
    // now.
    Engine::GameObject* layout = ActiveLayout();
    Engine::GameObject* askFriends =
        layout != nullptr ? layout->FindInChildren("AskFriends") : nullptr;
    if (auto* animator =
            askFriends != nullptr ? askFriends->GetComponent<Engine::Animator>() : nullptr)
        animator->SetTrigger("Reminder");
}

// The clock stops at zero: 40 s less 15 gives 25, while 12 s less 30 gives 0. Only `time` changes
// here; the clock text and the bar follow at the next refresh in Update.
void GameController::RemoveSecondsFromTime(float seconds) {
    time = time - seconds > 0.0f ? time - seconds : 0.0f;
}

void GameController::UpdateLives(int step) {
    GameManager* manager = GameManager::Instance();
    auto* player = manager != nullptr ? manager->Player() : nullptr;
    if (player == nullptr) return;
    if (player->Lives() + step < 0) {
        player->SetLives(0);
        return;
    }
    player->SetLives(player->Lives() + step);
    player->UpdatePlayerPrefs();
    PreferencesFactory::Save();
    LifesController::StartCountdownOnScene(GetWorld());
}

// Pauses the level while the dialog asks. Any answer but Ok resumes play; Ok costs a life, ends
// the run and loads MenuScene, with paused_ left set.
void GameController::MainMenu() {
    DialogManager* dialogs = DialogManager::Instance();
    // Checked before pausing, because without a dialog no answer would come to resume the level.
    if (dialogs == nullptr) {
        Engine::Log().warn("GameController: no DialogManager to ask whether to leave the level");
        return;
    }
    paused_ = true;
    const Engine::Ref<GameController> self(this);
    const auto done = [self](DialogInstance& dialog) {
        if (!self) return;
        if (dialog.DialogResult != DialogInstance::DialogResultType::Ok) {
            self->Resume();
            return;
        }
        self->UpdateLives(-1);
        if (LevelManager* run = LevelManager::Instance()) run->EndLevel();
        PreferencesFactory::SetInt(Constants::KeyShowBannerOnMainMenuScreen, 1);
        GameManager::LoadSceneWithTransitions(self->MenuScene);
    };
    dialogs->Show(kQuitDialog, {.TitleKey = "Game.QuitLevel", .TextKey = "Game.QuitLevelDescr"},
                  done, DialogInstance::DialogButtonsType::OkCancel);
}

void GameController::AskFriends() {
    if (_askFriendsDialog) _askFriendsDialog->SetActive(false);
    ReportAnalytics("AskFriends", {});
    AskFriendsReward();
}

void GameController::AskFriendsReward() {
    if (seams.GrantAskFriendsReward) seams.GrantAskFriendsReward();
}

void GameController::RestartGame() {
    if (DragController* board = DragController::Instance()) board->RestartGame();
}

// Without a seam of its own the level reports to the program's analytics: the bucketed level
// as an event of its name, the start and the end (with the time as the score) of the level
// named by its exact number, and asking friends.
void GameController::ReportAnalytics(std::string_view event, const std::string& value) const {
    // A seam takes over completely: nothing reaches the program's own analytics when one is set.
    if (seams.Analytics) {
        seams.Analytics(event, value);
        return;
    }
    Services::Analytics& analytics = GetWorld().Service<ProgramServices>().Analytics();
    if (event == "Level") {
        analytics.Event(value, {});
    } else if (event == "LevelStart") {
        analytics.TextEvent("LevelStart", {{"level", value}});
        analytics.ScreenView("Game", "Screen");
    } else if (event == "LevelEnd") {
        analytics.TextEvent(
            "LevelEnd",
            {{"level", value}, {"score", fmt::format("{:.3f}", time)}, {"success", "true"}});
    } else {
        analytics.Event(event, {});
    }
}

// Closing the boost dialog resumes play, except once the level is finishing: clearing paused_ then
// would let the clock run on and lengthen the time shown in the results.
bool GameController::OnBoostDialogHidden(const BoostDialogHidden& /*message*/) {
    if (paused_ && !finishing_) paused_ = false;
    return true;
}
