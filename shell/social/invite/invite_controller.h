#pragma once
// The invitation panel: the player's invitation code as a link to copy and send to friends, an
// entry field for a friend's code (or link), and the day's reward for an invitation. A friend
// made through a code is a finished invitation: the first of a calendar day pays 2700 coins.
// The level selection's balloon advertises the panel once a day until it is opened.
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/game_object.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/engine/settings.h"
#include "platform/services/corrected_clock.h"
#include "shell/social/daily_quota.h"
#include "velmora/game_structure/constants.h"
#include "velmora/messaging/subscription.h"
#include "velmora/scene_objects/singleton.h"
#include "velmora/ui/buttons/components/abstract_classes/on_button_click.h"
#include "velmora/ui/dialogs/components/dialog_actions.h"

namespace Velmora::Facebook::Messages {
class FacebookAppRequestMessage;
}

class InviteController final : public Velmora::SceneObjects::Singleton<InviteController>,
                               public Velmora::UI::Dialogs::Components::DialogActions {
public:
    static constexpr std::string_view TypeNameFull = "InviteController";
    static constexpr std::string_view ScreenName = "Invite";
    static constexpr std::string_view PanelTemplate = "Social/InvitePanel";
    static constexpr std::string_view BalloonName = "InviteBalloon";
    static constexpr std::string_view CopyLinkDialog = "GeneralMessageOkButton";
    static constexpr float TransitionSeconds = 0.5f;
    static constexpr float CloseSeconds = 0.5f;
    static constexpr float BalloonSeconds = 1.0f;
    static constexpr float BalloonHideSeconds = 1.5f;
    static constexpr DailyQuota Quota{Constants::KeyInviteLastDate, Constants::KeyInvitesTotal,
                                      Constants::InviteMaxPerDay};

    // Holds a child "Text" for the reward text.
    Engine::Ref<Engine::GameObject> ItemsContainer;
    std::string iOSLinkAddress;
    // The link copied; set from URL and the player's code once the code is known.
    std::string AndroidLinkAddress;
    // Where invitation links start; a path ("/invite/") is taken below the game's backend.
    std::string URL;
    std::string ImageURL;
    // Unset, the scene's object named "InviteBalloon", when it has one.
    Engine::Ref<Engine::GameObject> balloon;
    Engine::Vector3 balloonPortraitPosition{};
    Engine::Vector3 balloonLandscapePosition{};

    static void DeclareSettings(Engine::Settings<InviteController>& s) {
        s.Field("ItemsContainer", &InviteController::ItemsContainer)
            .Field("iOSLinkAddress", &InviteController::iOSLinkAddress)
            .Field("AndroidLinkAddress", &InviteController::AndroidLinkAddress)
            .Field("URL", &InviteController::URL)
            .Field("ImageURL", &InviteController::ImageURL)
            .Field("balloon", &InviteController::balloon)
            .Field("balloonPortraitPosition", &InviteController::balloonPortraitPosition)
            .Field("balloonLandscapePosition", &InviteController::balloonLandscapePosition);
    }

    // The panel is open.
    bool active = false;

    [[nodiscard]] static bool WillRewardInvite(Services::LocalTime now);
    // Uses the day's quota; a grant flies 2700 coins into the counter. True when it granted.
    static bool InviteBonusCoins(Engine::World& world);
    // The code in what the player typed or pasted: a link's last part, without blanks, in
    // upper case; empty when nothing is left.
    [[nodiscard]] static std::string CodeFromEntry(std::string_view entry);
    // The link of a code below a base ("https://…/invite/"); a base without a code is no link.
    [[nodiscard]] static std::string LinkFor(std::string_view base, std::string_view code);

    // Opens the scene's panel, built from its template when the scene has none.
    static void ShowPanel(Engine::World& world);
    void Show();
    void Close();
    void CopyLink();
    // Makes the player and the owner of the code in the entry field friends.
    void AcceptCode();
    void PrepareAndShowInviteBalloon();
    void ShowBalloon();
    void HideBalloon();
    // The sharing itself belongs to the social network, which carries nothing here.
    void FacebookInvite() {}
    void MessengerInvite() {}
    void MessengerInviteCallback();

    [[nodiscard]] bool HasAction(std::string_view action) const override;
    bool RunAction(std::string_view action, int customReturnCode) override;

protected:
    // The scene that has the balloon advertises the panel with it.
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    [[nodiscard]] Services::LocalTime Now() const;
    void SetRewardText(std::string_view key) const;
    void SetText(std::string_view child, const std::string& text) const;
    void ShowCode(const std::optional<std::string>& code);
    void ShowCodeNote(const std::string& note) const;
    void InvitationFinished(std::string_view method);
    bool OnAppRequest(const Velmora::Facebook::Messages::FacebookAppRequestMessage& message);
    void ShowMessage(std::string_view titleKey, const std::string& text) const;
    Engine::Routine DeactivateLater();
    // Once closed, and nothing a code sent is still to come, invitations are no longer heard.
    void StopListeningWhenClosed();
    Engine::Routine DeactivateBalloonLater();

    Velmora::Messaging::Subscription appRequests_;
    Engine::RoutineHandle closing_;
    Engine::RoutineHandle balloonHiding_;
    std::optional<Engine::Vector3> balloonScale_;
    std::optional<Engine::Vector2> dialogPlace_;
    bool accepting_ = false;
    // From a code's sending until the invitation it may finish has been heard.
    bool awaitingInvitation_ = false;
};

// The level selection's invite button.
class OnButtonClickShowInvite final
    : public Velmora::UI::Buttons::Components::AbstractClasses::OnButtonClick {
public:
    static constexpr std::string_view TypeNameFull = "OnButtonClickShowInvite";

    static void DeclareSettings(Engine::Settings<OnButtonClickShowInvite>& /*s*/) {}

    void OnClick() override;
};
