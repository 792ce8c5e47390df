#pragma once
// The dialog in which the player asks friends for lives. The social connection puts a row per
// friend into it and the player picks friends; "Send" can be pressed once at least one is
// picked, closes the dialog and sends the request to those friends.
//
// Parts it looks up below its object: the button "Send" and the hint "NoFriends", shown until
// the first friend's row comes; each row has a child "Avatar" that shows the friend's picture
// when it arrives.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/settings.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/event.h"
#include "velmora/messaging/subscription.h"
#include "velmora/ui/dialogs/components/dialog_instance.h"

namespace Velmora::Facebook::Messages {
class FacebookProfilePictureMessage;
}

class AskForLives final : public Engine::Component {
public:
    using DialogInstance = Velmora::UI::Dialogs::Components::DialogInstance;

    static constexpr std::string_view TemplateName = "AskForLives";
    static constexpr std::string_view ScreenName = "AskForLives";
    static constexpr float SendDisabledAlpha = 0.7f;

    // The row the social connection builds for each friend.
    std::string FriendTemplate;

    static void DeclareSettings(Engine::Settings<AskForLives>& s) {
        s.Field("FriendTemplate", &AskForLives::FriendTemplate);
    }

    // A friend's row, made from FriendTemplate, so that the friend's picture finds it.
    void AddFriendRow(const std::string& userId, Engine::GameObject& row);
    // Unknown friends are ignored.
    void SetFriendSelected(const std::string& userId, bool selected);
    [[nodiscard]] const std::vector<std::string>& SelectedFriends() const {
        return _selectedFriends;
    }
    // Closes the dialog, then asks the selected friends.
    void Send();

    [[nodiscard]] DialogInstance* Dialog() const { return dialog.Get(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void WireSend();
    void ShowSendState() const;
    bool OnProfilePicture(
        const Velmora::Facebook::Messages::FacebookProfilePictureMessage& message);

    std::map<std::string, Engine::Ref<Engine::GameObject>, std::less<>> users;
    std::vector<std::string> _selectedFriends;
    Engine::Ref<DialogInstance> dialog;
    Engine::Ref<Engine::Button> send_;
    Engine::ListenerToken sendToken_ = Engine::ListenerToken::None;
    Velmora::Messaging::Subscription profilePicture_;
};
