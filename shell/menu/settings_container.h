#pragma once
// The settings panel: one for the whole run, kept across scenes. It waits off the left edge and
// slides in over the screen's content, pushing that content aside, in the version made for how
// the device is held; its buttons switch music, effects and reminders, open the language
// panel and lead back to the main menu. The back key closes it.
#include <string>
#include <string_view>

#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/engine/screen.h"
#include "platform/engine/settings.h"
#include "velmora/messaging/base_message.h"
#include "velmora/messaging/subscription.h"
#include "velmora/scene_objects/singleton.h"

class SettingsContainer final
    : public Velmora::SceneObjects::SingletonPersistant<SettingsContainer> {
public:
    static constexpr std::string_view TypeNameFull = "SettingsContainer";
    static constexpr float SlideSeconds = 0.3f;
    // How long after a turn of the device the panel changes its version.
    static constexpr float TurnSettleSeconds = 0.1f;
    // Shorter moves of the content happen at once.
    static constexpr float ShortestMove = 0.1f;
    // How far the panel's edge overlaps the pushed content, in the panel's units.
    static constexpr float PortraitOverlap = 25.0f;
    static constexpr float LandscapeOverlap = 15.0f;
    static constexpr std::string_view LanguageDialog = "Language";
    static constexpr std::string_view ContactDialog = "ContactDialog";
    static constexpr std::string_view LeaderboardDialog = "LeaderBoard";
    static constexpr std::string_view SignInDialogName = "SignInDialog";
    static constexpr std::string_view SignUpDialogName = "SignUpDialog";
    static constexpr std::string_view MenuScene = "Menu";

    // The content pushed aside; after a scene change the new scene's object of
    // `MainContainerName` takes its place.
    Engine::Ref<Engine::GameObject> mainContainer;
    std::string MainContainerName = "Container";
    // Nothing sets it yet: the social sign-in that would is not part of the game.
    bool manualFacebookLogin = false;
    // The legal pages; a page without an address has no button.
    std::string TosUrl;
    std::string PrivacyUrl;

    static void DeclareSettings(Engine::Settings<SettingsContainer>& s) {
        s.Field("MainContainer", &SettingsContainer::mainContainer)
            .Field("MainContainerName", &SettingsContainer::MainContainerName)
            .Field("TosUrl", &SettingsContainer::TosUrl)
            .Field("PrivacyUrl", &SettingsContainer::PrivacyUrl);
    }

    [[nodiscard]] bool isSettingsOpened() const { return _isSettingsOpened; }
    [[nodiscard]] Engine::DeviceOrientation DeviceOrientation() const { return deviceOrientation; }

    void SettingsOpen();
    void SettingsClose();
    void MainMenu();
    void ToggleBackgroundAudio();
    void ToggleEffectsAudio();
    void ToggleNotifications();
    void Language();
    void Contact();
    // The account dialogs (signing out is the account's own button, SignOutButton).
    void SignIn();
    void SignUp();
    // Counted in "CountLeaderboardClicks".
    void Leaderboard();
    // 1 is the leaderboard's redirect; others do nothing.
    void Redirect(int redirect);
    void FacebookInvite() {}
    void PrivacyPolicy();
    void Tos();

    // Runs a button's operation by its name; false for a name the panel does not know.
    bool RunAction(std::string_view action);

protected:
    void Start() override;
    void Update() override;
    void GameDestroy() override;

private:
    void SetUp();
    void HideButtonsWithoutPage() const;
    void Open(std::string_view address);
    void Report(std::string_view event) const;
    void ShowVersionForOrientation();
    void Place(float duration);
    void FinishClosing();
    void FollowScene();
    [[nodiscard]] float WidthOf(const Engine::Ref<Engine::GameObject>& background) const;
    [[nodiscard]] float PanelToContent(float panelUnits) const;
    void MoveContent(float x, float duration);
    bool OnOpen(const Velmora::Messaging::BaseMessage& message);
    bool OnClose(const Velmora::Messaging::BaseMessage& message);
    bool OnOrientation(const Velmora::Messaging::BaseMessage& message);
    Engine::Routine SwitchAfterTurn();
    Engine::Routine FinishClosingAfterSlide();

    bool _isSettingsOpened = false;
    Engine::DeviceOrientation deviceOrientation = Engine::DeviceOrientation::Portrait;
    Engine::Ref<Engine::GameObject> settingsLandscape;
    Engine::Ref<Engine::GameObject> settingsPortrait;
    Engine::Ref<Engine::GameObject> settingsLandscapeChild;
    Engine::Ref<Engine::GameObject> settingsPortraitChild;
    // An object of the scene the content was taken from: gone once that scene is.
    Engine::Ref<Engine::GameObject> sceneMarker_;
    Engine::RoutineHandle closing_;
    Velmora::Messaging::Subscription open_;
    Velmora::Messaging::Subscription close_;
    Velmora::Messaging::Subscription orientation_;
};
