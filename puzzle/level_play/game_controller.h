#pragma once
// Runs one level of the "Game" scene: lays the screen out for how the device is held, has the
// puzzle built behind the loading overlay, puts the player pieces the puzzle needs into the
// tray, counts the time (clock, draining progress bar, three star marks), reminds an idle player
// that friends can help, applies boosts, leaves the level on request, and ends a solved level
// with the sparkle round the silhouette before the results.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/engine/screen.h"
#include "platform/engine/settings.h"
#include "puzzle/level_play/level_play_seams.h"
#include "puzzle/placement/drag_controller.h"
#include "velmora/messaging/subscription.h"
#include "velmora/scene_objects/singleton.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

class BoostDialogHidden;
struct BoostItem;
class Piece;

class GameController final : public Velmora::SceneObjects::Singleton<GameController> {
public:
    static constexpr std::string_view TypeNameFull = "GameController";
    static constexpr float kClockInterval = 1.0f;
    static constexpr float kIdleReminderSeconds = 15.0f;
    static constexpr float kOffScreenCheckDelay = 0.15f;
    static constexpr float kBoostAddingDelay = 0.15f;
    static constexpr float kOffScreenMargin = 10.0f;
    // Layout: the interface rectangle of a layout that the board and the tray are fitted into,
    // and the board's backing panel, fitted together with the tray.
    static constexpr std::string_view kPlayArea = "PlayArea";
    static constexpr std::string_view kBoardPanel = "BoardPanel";
    static constexpr float kTutorialDelay = 1.0f;
    static constexpr float kFinishingDelay = 4.0f;
    static constexpr float kSparkleSeconds = 2.0f;
    static constexpr float kLostStarScale = 0.8f;
    static constexpr std::string_view kStarMarkPrefix = "progress-indicator-star-";
    static constexpr std::string_view kQuitDialog = "GameQuitMessage";

    static void DeclareSettings(Engine::Settings<GameController>& s);

    // Settings.
    std::vector<std::string> Sounds;  // background tunes, one chosen per level
    // Where leaving a level goes; the Game scene names the level selection until a menu exists.
    std::string MenuScene = "Menu";
    Engine::Ref<Engine::GameObject> landscapeLayout;
    Engine::Ref<Engine::GameObject> portraitLayout;
    Engine::Ref<Engine::GameObject> loadingOverlay;
    int pieceZoomLevel = DragController::kDefaultPieceZoomLevel;

    // Bound to the active layout.
    Engine::Ref<Engine::Text> timerText;
    Engine::Ref<Engine::Image> progressImage;

    Engine::Ref<Engine::GameObject> currentPuzzle;
    PieceList hintPieces;
    Engine::Ref<Engine::GameObject> piecesContainer;
    float time = 0.0f;
    float timeSinceLastCalled = 0.0f;
    int currentStars = 3;
    bool finished = false;
    int totalPoints = 0;

    LevelPlaySeams seams;

    [[nodiscard]] bool isPaused() const { return paused_; }
    [[nodiscard]] const PieceList& activePieces() const { return *_activePieces; }
    [[nodiscard]] const PieceList& GetPieces() const { return *_activePieces; }
    [[nodiscard]] Engine::DeviceOrientation orientation() const { return deviceOrientation_; }
    [[nodiscard]] float IdleSeconds() const { return _timeWithNoUserAction; }
    [[nodiscard]] int LevelNumber() const;

    void Pause() { paused_ = true; }
    void Resume() { paused_ = false; }
    void TouchBegan();
    void TouchEnded() { _countingUserAction = true; }
    [[nodiscard]] std::vector<Piece*> GetHints() const;
    [[nodiscard]] std::vector<Piece*> GetPiecesComponents() const;

    // The settings panel opened or closed.
    void SettingsStateChanged(bool opened) { paused_ = opened; }

    void DeviceOrientationChanged();
    void ProgressBarUpdate();
    void PuzzleGeneratedCallback();
    void ShowTutorial();

    // Controls.
    void MainMenu();
    void UseBoost(std::string_view name);
    // Asking friends for help pays its reward at once: the ask itself is the social network's.
    void AskFriends();
    void AskFriendsReward();
    // The ask-friends balloon of the active layout, shown while asking pays.
    void ShowAskFriendsDialog();
    void RestartGame();

    void BoostCompleted(std::string_view boost, bool success);
    // A boost granted by friends flies to its button.
    void AnimateBoostAdding(const BoostItem& boost);
    void RemoveSecondsFromTime(float seconds);
    void UpdateLives(int step);

    // The end of a solved level; both may be called more than once, only the first call counts.
    void LevelFinishing();
    void Finishing();

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    [[nodiscard]] Engine::GameObject* ActiveLayout() const;
    [[nodiscard]] Engine::GameObject* InactiveLayout() const;
    [[nodiscard]] Engine::GameObject* TrayCentre() const;
    void FitViewToLayout();
    [[nodiscard]] static bool IsFlat(Engine::DeviceOrientation orientation);
    void ChooseBackground();
    void AttachToBoard();
    void StartLevelMusic();
    Engine::Routine GeneratePuzzleForLevel();
    [[nodiscard]] bool BackKeyIsOurs() const;
    void CountIdleTime(float delta);
    void LoseStarMarks(int stars);
    void RestoreStarMarks(int stars);
    void StartPointAnimation();
    void ShowSparklePoints(bool shown) const;
    void ReportAnalytics(std::string_view event, const std::string& value) const;
    Engine::Routine KeepPiecesOnScreen();
    Engine::Routine ShowTutorialLater();
    Engine::Routine FinishLater();
    Engine::Routine AnimateBoostAddingLater(BoostItem boost);
    bool OnBoostDialogHidden(const BoostDialogHidden& message);
    Velmora::Messaging::Subscription boostDialogHidden_;
    Velmora::Messaging::Subscription settingsState_;

    std::shared_ptr<PieceList> _activePieces = std::make_shared<PieceList>();
    Engine::Ref<Engine::GameObject> _askFriendsDialog;
    Engine::DeviceOrientation deviceOrientation_ = Engine::DeviceOrientation::Unknown;
    Engine::RoutineHandle offScreenCheck_;
    int fittedWidth_ = 0;  // the window size the view was last fitted to
    int fittedHeight_ = 0;
    float _timeWithNoUserAction = 0.0f;
    bool _countingUserAction = true;
    bool paused_ = true;
    bool finishing_ = false;
};
