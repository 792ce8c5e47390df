#pragma once
// The results of a solved level: applies the play to the level and the player (stars, coins,
// score, a life, best time), stores it and shows it with animated stars, coin bursts and texts.
// Its buttons go on to the next level, retry, close to the level list, or double the coins
// with a rewarded video.
//
// Parts it looks up below its object (all optional): "Dialog", "Lost", "Won", "GameWon",
// "WorldWon", "LevelWon", "LevelName", "AchievementText", "Stars" with "Star1".."Star3" (each
// with "NotWon" and "Won"), "StarWon", "CoinsParticle", "Time"/"TimeResult",
// "Coins"/"CoinsResult", "DoubleButtonContainer", "DoubleButton", "Score"/"ScoreResult",
// "TargetCoins", "CompleteText", "Boy", "Content" (whose parent pops in first),
// "NameContainer", "BackgroundImage", "Results", "Buttons", "Close".
#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/engine/settings.h"
#include "platform/services/video_ads.h"
#include "velmora/scene_objects/singleton.h"
#include "velmora/ui/dialogs/components/dialog_actions.h"
#include "velmora/ui/dialogs/components/dialog_instance.h"

namespace Velmora::GameStructure::Levels::ObjectModel {
class Level;
}

class LevelCompleted : public Velmora::SceneObjects::Singleton<LevelCompleted>,
                       public Velmora::UI::Dialogs::Components::DialogActions,
                       private VideoAds::IVideoAdListener {
public:
    using Level = Velmora::GameStructure::Levels::ObjectModel::Level;
    using DialogInstance = Velmora::UI::Dialogs::Components::DialogInstance;

    static constexpr std::string_view TypeNameFull = "LevelCompleted";
    static constexpr std::string_view TemplateName = "LevelCompleted";
    static constexpr std::string_view DoubleCoinsReason = "DC";
    static constexpr std::string_view StarSound = "Audio/Effects/Star";
    static constexpr std::string_view CoinsSound = "Audio/Effects/Coins";

    enum class CopyType { None = 0, Always = 1, OnWin = 2 };

    // Settings.
    std::string LocalisationBase = "GameOver";
    int TimesPlayedBeforeRatingPrompt = -1;
    bool ShowStars = true;
    bool ShowTime = true;
    bool ShowCoins = true;
    bool ShowScore = true;
    std::string ContinueScene = "Levels";
    // The story character for levels up to 9, 10..19, 20..95 and from 96 on.
    std::vector<std::string> BoyStates;
    CopyType UpdatePlayerScore = CopyType::None;
    CopyType UpdatePlayerCoins = CopyType::None;
    // 0 switches the refresh of the coins still needed off.
    float PeriodicUpdateDelay = 1.0f;

    static void DeclareSettings(Engine::Settings<LevelCompleted>& s) {
        s.Field("LocalisationBase", &LevelCompleted::LocalisationBase)
            .Field("TimesPlayedBeforeRatingPrompt", &LevelCompleted::TimesPlayedBeforeRatingPrompt)
            .Field("ShowStars", &LevelCompleted::ShowStars)
            .Field("ShowTime", &LevelCompleted::ShowTime)
            .Field("ShowCoins", &LevelCompleted::ShowCoins)
            .Field("ShowScore", &LevelCompleted::ShowScore)
            .Field("ContinueScene", &LevelCompleted::ContinueScene)
            .Field("BoyStates", &LevelCompleted::BoyStates)
            .Field("UpdatePlayerScore", &LevelCompleted::UpdatePlayerScore)
            .Field("UpdatePlayerCoins", &LevelCompleted::UpdatePlayerCoins)
            .Field("PeriodicUpdateDelay", &LevelCompleted::PeriodicUpdateDelay);
    }

    // Where the backend attaches once it exists; unset, nothing is sent. The backend gets the
    // player's score and the stars newly won.
    std::function<void(int score, int levelScore)> SubmitScore;

    // The localisation keys of the completion text by the number of stars.
    [[nodiscard]] static const std::map<int, std::array<std::string_view, 3>>& CompletedText();

    // The puzzle was solved (isWon) after time seconds.
    void Show(bool isWon, float time);
    void Continue();
    void Retry();
    void Close();
    void DoubleCoins();
    // The double-coins video paid out; the reward is taken once per dialog.
    void CompleteReward();
    // The bits won since the level run started.
    [[nodiscard]] virtual int GetNewStarsWon() const;
    void UnlockNextLevel() const;
    void UpdateNeededCoins() const;

    // The coins the last Show earned.
    [[nodiscard]] int Coins() const { return coins_; }
    [[nodiscard]] DialogInstance* Dialog() const { return Owner().GetComponent<DialogInstance>(); }

    [[nodiscard]] bool HasAction(std::string_view action) const override;
    bool RunAction(std::string_view action, int customReturnCode) override;

    void GameSetup() override;
    void GameDestroy() override;

protected:
    void Update() override;

private:
    void OnVideoEnded(std::string_view placement, VideoAds::ShowResult result) override;

    void ApplyPlay(Level& level, float time);
    void ShowHeadings(bool isWon, const Level& level) const;
    void ShowStarsOf(Level& level);
    void ShowStar(std::string_view name, int starBit, int starsWon, int newStarsWon);
    void ShowTimeOf(float time) const;
    void ShowCoinsEarned() const;
    void ShowScoreOf(const Level& level) const;
    void ShowCompleteText(const Level& level) const;
    void ShowBoy(const Level& level) const;
    void PlayEntrance();
    Engine::Routine AnimateStar(Engine::Ref<Engine::GameObject> star, int starBit, bool coins);
    Engine::Routine RefreshNeededCoins();
    void CloseAtOnce();
    void StayOrLeave(bool levelAvailable);

    [[nodiscard]] Engine::GameObject* Part(std::string_view name) const;
    void SetPartActive(std::string_view name, bool active) const;
    void SetPartText(std::string_view name, std::string text) const;

    int coins_ = 0;
    bool rewardRequested_ = false;
    bool rewardTaken_ = false;
    bool leaving_ = false;
};
