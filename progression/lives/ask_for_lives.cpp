/*
 * Lets the player choose friends in a dialog and asks them for a life. AddFriendRow registers the
 * rows, SetFriendSelected keeps the chosen ids and the Send button in step, and Send closes the
 * dialog and hands the ids to the FriendRequests service. Profile pictures arrive as messages and
 * are matched to the rows by user id.
 */
#include "progression/lives/ask_for_lives.h"

#include <algorithm>

#include "platform/engine/log.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/raw_image.h"
#include "platform/engine/world.h"
#include "platform/services/program_services.h"
#include "progression/lives/friend_requests.h"
#include "velmora/facebook/messages/facebook_profile_picture_message.h"
#include "velmora/game_structure/game_manager.h"

namespace {

using Velmora::Facebook::Messages::FacebookProfilePictureMessage;
using Velmora::GameStructure::GameManager;

// Adds the group on first use, so a button set up without one can still be dimmed.
Engine::CanvasGroup& GroupOn(Engine::GameObject& object) {
    if (auto* group = object.GetComponent<Engine::CanvasGroup>()) return *group;
    return object.AddComponent<Engine::CanvasGroup>();
}

}  // namespace

void AskForLives::Start() {
    dialog = Owner().GetComponent<DialogInstance>();
    profilePicture_ = GameManager::SafeSubscribe<FacebookProfilePictureMessage>(
        this, &AskForLives::OnProfilePicture);
    WireSend();
    GetWorld().Service<ProgramServices>().Analytics().ScreenView(ScreenName, "Dialog");
}

void AskForLives::OnDestroy() {
    profilePicture_.Reset();
    // The button may be gone before this component, so it is reached through its reference, and
    // only the handler added by WireSend is removed.
    if (Engine::Button* button = send_.Get()) button->OnClick().Remove(sendToken_);
}

void AskForLives::WireSend() {
    Engine::GameObject* send = Owner().FindInChildren("Send");
    send_ = send != nullptr ? send->GetComponent<Engine::Button>() : nullptr;
    if (!send_) {
        Engine::Log().warn("AskForLives on '{}': no \"Send\" button", Owner().PathFromRoot());
        return;
    }
    // The handler holds a reference and checks it, so a click after this component is gone does
    // nothing.
    Engine::Ref<AskForLives> self = this;
    sendToken_ = send_->OnClick().Add([self] {
        if (AskForLives* asking = self.Get()) asking->Send();
    });
    // Sets the button's first state; with nobody chosen yet it is dimmed and cannot be pressed.
    ShowSendState();
}

// Sending to nobody would close the dialog for nothing.
void AskForLives::ShowSendState() const {
    Engine::Button* button = send_.Get();
    if (button == nullptr) return;
    const bool anyone = !_selectedFriends.empty();
    button->SetInteractable(anyone);
    GroupOn(button->Owner()).SetAlpha(anyone ? 1.0f : SendDisabledAlpha);
}

// Adding the same id again replaces its row. The row has to be known before SetFriendSelected
// accepts the id.
void AskForLives::AddFriendRow(const std::string& userId, Engine::GameObject& row) {
    users[userId] = row;
    if (Engine::GameObject* hint = Owner().FindInChildren("NoFriends")) hint->SetActive(false);
}

// Ids without a row are ignored, and selecting a friend twice keeps one entry, so nobody is listed
// twice in the request.
void AskForLives::SetFriendSelected(const std::string& userId, bool selected) {
    if (!users.contains(userId)) return;
    const bool chosen = std::ranges::find(_selectedFriends, userId) != _selectedFriends.end();
    if (selected && !chosen) _selectedFriends.push_back(userId);
    if (!selected && chosen) std::erase(_selectedFriends, userId);
    ShowSendState();
}

// The list is taken first: the dialog may go once it has closed.
void AskForLives::Send() {
    const std::vector<std::string> friends = _selectedFriends;
    // Taken before Done for the same reason as the list: the request below must not reach through
    // this component once the dialog has closed.
    Engine::World& world = GetWorld();
    // A plain close with OK: DoneOk would start the free-coins video.
    if (DialogInstance* shown = dialog.Get()) {
        shown->DialogResult = DialogInstance::DialogResultType::Ok;
        shown->Done();
    }
    world.Service<FriendRequests>().AskForLife(friends);
}

bool AskForLives::OnProfilePicture(const FacebookProfilePictureMessage& message) {
    const auto row = users.find(message.UserId);
    // A picture for an unknown user, or for a row that has since been destroyed, finds no avatar
    // and is dropped.
    Engine::GameObject* avatar =
        row != users.end() && row->second ? row->second->FindInChildren("Avatar") : nullptr;
    if (auto* picture = avatar != nullptr ? avatar->GetComponent<Engine::RawImage>() : nullptr)
        picture->SetTexture(message.Texture);
    return true;
}
