/*
 * Turns the friend list of the social network into clickable rows of the ask-for-lives dialog.
 * Start asks for the list, the answer arrives in Show, and AddRow builds a row per friend and
 * registers it with the dialog. The selection itself lives in the dialog; the rows only mirror it
 * in their two checkbox children, while FacebookRequests tells which friends were asked already.
 */
#include "online/social/ask_for_lives_friends.h"

#include <algorithm>

#include "online/social/facebook_requests.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/text.h"
#include "platform/engine/world.h"
#include "progression/lives/ask_for_lives.h"

namespace {

void SetChildActive(Engine::GameObject& row, std::string_view child, bool active) {
    if (Engine::GameObject* object = row.FindInChildren(child)) object->SetActive(active);
}

}  // namespace

void AskForLivesFriends::Start() {
    SocialNetwork* network = SocialNetwork::Instance();
    if (network == nullptr) return;
    // The answer may come after this object has gone, so the callback holds a Ref instead of a
    // bare pointer.
    Engine::Ref<AskForLivesFriends> self(this);
    network->Friends([self](const std::vector<SocialNetwork::Friend>& friends) {
        if (AskForLivesFriends* rows = self.Get()) rows->Show(friends);
    });
}

void AskForLivesFriends::Show(const std::vector<SocialNetwork::Friend>& friends) {
    AskForLives* dialog = Owner().GetComponent<AskForLives>();
    if (dialog == nullptr) {
        Engine::Log().warn("AskForLivesFriends on '{}': no AskForLives", Owner().PathFromRoot());
        return;
    }
    for (const SocialNetwork::Friend& player : friends) AddRow(*dialog, player);
}

void AskForLivesFriends::AddRow(AskForLives& dialog, const SocialNetwork::Friend& player) {
    Engine::GameObject* container = Owner().FindInChildren(Container);
    Engine::GameObject* row = container != nullptr && !dialog.FriendTemplate.empty()
                                  ? GetWorld().Instantiate(dialog.FriendTemplate, container)
                                  : nullptr;
    if (row == nullptr) {
        Engine::Log().warn("AskForLivesFriends on '{}': no row for a friend",
                           Owner().PathFromRoot());
        return;
    }
    if (Engine::GameObject* name = row->FindInChildren("Name"))
        if (auto* text = name->GetComponent<Engine::Text>()) text->SetText(player.displayName);
    SetChildActive(*row, "CheckboxSelect", true);
    SetChildActive(*row, "CheckboxSelected", false);
    dialog.AddFriendRow(player.id, *row);

    // Without a FacebookRequests instance nobody counts as asked, and the row stays pickable.
    const FacebookRequests* requests = FacebookRequests::Instance();
    auto* button = row->GetComponent<Engine::Button>();
    if (requests != nullptr && requests->UserAlreadyInvited(player.id)) {
        if (button != nullptr) button->SetInteractable(false);
        auto* group = row->GetComponent<Engine::CanvasGroup>();
        (group != nullptr ? *group : row->AddComponent<Engine::CanvasGroup>()).SetAlpha(AskedAlpha);
    } else if (button != nullptr) {
        Engine::Ref<AskForLives> asking(&dialog);
        Engine::Ref<Engine::GameObject> shown(*row);
        button->OnClick().Add([asking, shown, id = player.id] {
            AskForLives* owner = asking.Get();
            Engine::GameObject* picked = shown.Get();
            if (owner == nullptr || picked == nullptr) return;
            // A click toggles: an id missing from the selection is added and its ticked box shown,
            // and the next click finds it there and removes it. The choice is worked out before
            // SetFriendSelected changes the selection.
            const auto& selected = owner->SelectedFriends();
            const bool chosen = std::ranges::find(selected, id) == selected.end();
            owner->SetFriendSelected(id, chosen);
            SetChildActive(*picked, "CheckboxSelect", !chosen);
            SetChildActive(*picked, "CheckboxSelected", chosen);
        });
    }
    // Nothing comes back here: the picture is announced by a queued message with the friend's id,
    // straight away when it was fetched before, otherwise after the download.
    if (SocialNetwork* network = SocialNetwork::Instance()) network->ProfilePicture(player.id);
}
