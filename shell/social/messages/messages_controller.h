#pragma once
// The inbox of requests friends sent the player: lives asked for and lives given. It sits in the
// scene hidden (its "Dialog" inactive) from the start, so that its badges count the requests
// while it is closed; a badge's button opens it. Each request is a row the player ticks;
// "Accept" gives the lives received to the player, sends a life to each friend who asked and
// takes those requests out of the inbox.
//
// Parts it looks up below its object: "Dialog" (what shows), with "Accept" (a button with a
// canvas group), "Background" and "Empty" (shown while there is no request); each row has "Title",
// "Text", "CheckboxSelect", "CheckboxSelected" and "Avatar".
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/engine/settings.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/event.h"
#include "velmora/messaging/subscription.h"
#include "velmora/ui/buttons/components/abstract_classes/on_button_click.h"

class MessagesReceivedMessage;
namespace Velmora::Facebook::Messages {
class FacebookLoginMessage;
class FacebookProfilePictureMessage;
}  // namespace Velmora::Facebook::Messages

class MessagesController final : public Engine::Component {
public:
    static constexpr std::string_view TypeNameFull = "MessagesController";
    static constexpr std::string_view ContentName = "Messages";
    static constexpr float AcceptDisabledAlpha = 0.7f;
    static constexpr float CloseSeconds = 1.0f;
    // With this many friends to send a life to, a further request for one stays in the inbox:
    // the social network takes no more recipients at once.
    static constexpr std::size_t MostLivesSent = 50;

    // Each with a child "Counter" that has a child "Text".
    std::vector<Engine::Ref<Engine::GameObject>> buttons;
    std::string MessageItemTemplate;
    // For requests that ask for a life.
    std::string MessageItemRedTemplate;
    Engine::Ref<Engine::GameObject> ScrollContent;

    static void DeclareSettings(Engine::Settings<MessagesController>& s) {
        s.Field("buttons", &MessagesController::buttons)
            .Field("MessageItemTemplate", &MessagesController::MessageItemTemplate)
            .Field("MessageItemRedTemplate", &MessagesController::MessageItemRedTemplate)
            .Field("ScrollContent", &MessagesController::ScrollContent);
    }

    // The requests as delivered, minus those accepted.
    nlohmann::json messages = nlohmann::json::array();

    // Asks the social network for the waiting requests; they come as MessagesReceivedMessage.
    void LoadMessages();
    void Refresh();
    // Ticks the request at this position of the last refresh, or unticks it.
    void ToggleMessage(std::size_t position);
    void AcceptMessages();
    void Show();
    void Close();
    [[nodiscard]] bool IsShown() const;

    [[nodiscard]] const std::vector<std::size_t>& SelectedMessages() const {
        return _selectedMessages;
    }
    [[nodiscard]] const std::vector<Engine::Ref<Engine::GameObject>>& Rows() const {
        return listMessages;
    }
    // The sender's first word; the whole name when it has no white space.
    [[nodiscard]] static std::string FirstName(std::string_view name);

protected:
    void Start() override;
    void OnDestroy() override;
    // The back key closes the open inbox, unless a dialog over it takes the key first.
    void Update() override;

private:
    [[nodiscard]] Engine::GameObject* DialogObject() const;
    [[nodiscard]] Engine::Button* AcceptButton() const;
    void ShowAcceptState() const;
    void ShowBadges() const;
    void ClearRows();
    void AddRow(std::size_t position, const nlohmann::json& request);
    void PlayTransitions(bool show) const;
    Engine::Routine HideAfter(float seconds);
    bool OnMessagesReceived(const MessagesReceivedMessage& message);
    bool OnLogin(const Velmora::Facebook::Messages::FacebookLoginMessage& message);
    bool OnProfilePicture(
        const Velmora::Facebook::Messages::FacebookProfilePictureMessage& message);

    std::map<std::string, std::vector<Engine::Ref<Engine::GameObject>>, std::less<>> users;
    std::vector<Engine::Ref<Engine::GameObject>> listMessages;
    std::vector<std::size_t> _selectedMessages;
    Engine::ListenerToken acceptToken_ = Engine::ListenerToken::None;
    Engine::RoutineHandle closing_{};
    Velmora::Messaging::Subscription received_;
    Velmora::Messaging::Subscription login_;
    Velmora::Messaging::Subscription profilePicture_;
};

// The inbox's own close button.
class OnButtonClickCloseMessages final
    : public Velmora::UI::Buttons::Components::AbstractClasses::OnButtonClick {
public:
    static void DeclareSettings(Engine::Settings<OnButtonClickCloseMessages>& /*s*/) {}
    void OnClick() override;
};

// A badge's button: opens the scene's inbox.
class OnButtonClickShowMessages final
    : public Velmora::UI::Buttons::Components::AbstractClasses::OnButtonClick {
public:
    static void DeclareSettings(Engine::Settings<OnButtonClickShowMessages>& /*s*/) {}
    void OnClick() override;
};
