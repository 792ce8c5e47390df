#pragma once
// The tutorial: a mummy talks to the player from a character panel while a dimmed overlay with a
// spotlight points at the thing to use. It opens the game from the main menu once, walks the
// player through the first level (drag, turn, place, the clock, the boosts, well done), explains
// each boost once before its first use, and tells the mummy's story when levels 5, 10, 15, 20
// and 96 are solved. The level waits while a step is shown; the step's button or the back key
// continues.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/game_object.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/engine/screen.h"
#include "platform/engine/settings.h"
#include "velmora/messaging/subscription.h"
#include "velmora/scene_objects/singleton.h"

class TutorialController final : public Velmora::SceneObjects::Singleton<TutorialController> {
public:
    static constexpr std::string_view TypeNameFull = "TutorialController";
    // "{0}" is the boost's name.
    static constexpr std::string_view kBoostWatchedKey = "BoostTutorial-{0}-Watched";
    static constexpr std::string_view kCamera = "TutorialCamera";
    static constexpr std::string_view kOpeningText = "Tutorial.Welcome";
    static constexpr float kBubbleDelay = 0.5f;
    static constexpr float kBubbleSeconds = 0.8f;
    static constexpr float kTurnedDelay = 1.0f;
    static constexpr float kFingerSeconds = 1.0f;
    static constexpr float kFingerTravel = 600.0f;
    static constexpr float kDotsSize = 42.0f;
    static constexpr float kDotsStretch = 12.0f;
    static constexpr float kOpeningShift = 210.0f;
    static constexpr float kPieceSpotlight = 2.5f;
    static constexpr float kClockSpotlight = 1.2f;
    static constexpr float kBoostSpotlight = 1.5f;
    static constexpr float kTraySpotlight = 2.0f;
    static constexpr int kLevelDoneStep = 7;

    static void DeclareSettings(Engine::Settings<TutorialController>& s);

    // Settings.
    Engine::Ref<Engine::GameObject> landscapeMummy;
    Engine::Ref<Engine::GameObject> portraitMummy;
    Engine::Ref<Engine::GameObject> content;

    Engine::Ref<Engine::GameObject> tutorial;  // the shown step's sub-panel
    Engine::DeviceOrientation deviceOrientation = Engine::DeviceOrientation::Unknown;
    Engine::Ref<Engine::GameObject> activePiece;
    Engine::Ref<Engine::GameObject> hole;
    Engine::Ref<Engine::GameObject> holeTwo;
    std::function<void()> callback;        // what the opening step leads to
    std::function<void()> callbackAction;  // the boost waiting for its explanation to close
    bool active = false;
    // 0 none, 1 opening, 2 drag, 3 turn, 4 place, 5 clock, 6 boosts, 7 level done.
    int step = 0;

    void TutorialStep1(std::function<void()> done);
    void TutorialStep2(Engine::GameObject& piece);
    void TutorialStep3();
    void TutorialStep4();
    void TutorialStep5();
    void TutorialStep6();
    void ShowBooster(std::string_view name, std::function<void()> action);
    [[nodiscard]] bool ShouldShowTutorial() const;
    [[nodiscard]] bool ShouldShowCutScenes() const;
    void TutorialCutScenes();
    void TutorialLevelFinished();
    void Continue();
    // The step the next piece message leads to.
    void Show();
    // The board found the puzzle solved: true when the tutorial shows a step first and ends the
    // level itself once the player continues.
    bool PuzzleSolved();

    void EnableCamera();
    void DisableCamera();
    [[nodiscard]] Engine::GameObject* GetMummy() const;
    [[nodiscard]] bool IsLandscape() const;

protected:
    void GameSetup() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void FindHoles();
    [[nodiscard]] int LevelNumber() const;
    [[nodiscard]] static bool IsStoryLevel(int level);
    [[nodiscard]] bool CourseRuns() const;
    void Pause() const;
    void Resume() const;
    void ShowContent() const;
    void ShowSubPanel(std::string_view name);
    [[nodiscard]] Engine::GameObject* OrientationPanel() const;
    // The pop-in common to the steps: the text, the figure alone, the bubble growing in.
    void PopIn(std::string_view textKey, std::string_view figure);
    void ShowFigure(std::string_view figure) const;
    void SetText(std::string_view key) const;
    void PopBubble() const;
    void Spotlight(const Engine::GameObject& target, std::optional<float> scale);
    [[nodiscard]] Engine::GameObject* LayoutPart(std::string_view name) const;
    void ShowLevelDone();
    void ShowBoostExplanation(const std::string& name);
    void ShiftForPortraitOpening(Engine::GameObject& part) const;
    void AnimateFinger(Engine::GameObject& piece);
    template <class Message>
    void Await();
    Engine::Routine ShowAgainLater();
    void ShowAgain();

    Velmora::Messaging::Subscription pieceMessages_;
    Engine::RoutineHandle showAgain_;
    std::string shownBoost_;    // the boost whose explanation is on screen
    bool solvedShown_ = false;  // the solved puzzle's step or story scene has been shown
};
