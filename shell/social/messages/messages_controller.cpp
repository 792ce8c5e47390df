/*
 * Shows the player's social requests as rows that can be ticked and accepted together.
 * LoadMessages asks the network, the answer arrives as a message, and Refresh rebuilds the rows,
 * badges and button from it. The position in the messages array ties everything together:
 * listMessages, the selection and the row buttons all use it, so a change to the array must be
 * followed by Refresh. AcceptMessages turns the ticked requests into lives for the player or lives
 * to send, then refreshes. Show and Close switch the "Dialog" child, not the controller, so
 * requests are still received while the inbox is hidden.
 */
#include "shell/social/messages/messages_controller.h"

#include <algorithm>
#include <cctype>

#include "online/social/facebook_requests.h"
#include "online/social/messages/messages_received_message.h"
#include "online/social/social_network.h"
#include "platform/engine/log.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/raw_image.h"
#include "platform/engine/ui/text.h"
#include "platform/engine/view/gesture_system.h"
#include "platform/engine/world.h"
#include "platform/services/program_services.h"
#include "velmora/facebook/messages/facebook_login_message.h"
#include "velmora/facebook/messages/facebook_profile_picture_message.h"
#include "velmora/game_structure/game_items/components/item_managers.h"
#include "velmora/game_structure/game_manager.h"
#include "velmora/game_structure/players/object_model/player.h"
#include "velmora/localisation/localise_text.h"
#include "velmora/preferences/preferences_factory.h"
#include "velmora/ui/dialogs/components/dialog_manager.h"
#include "velmora/ui/dialogs/components/dialog_transition.h"

namespace {

using Json = nlohmann::json;
using Velmora::Facebook::Messages::FacebookLoginMessage;
using Velmora::Facebook::Messages::FacebookProfilePictureMessage;
using Velmora::GameStructure::GameManager;
using Velmora::GameStructure::GameItems::Components::CurrentPlayer;
using Velmora::Localisation::LocaliseText;
using Velmora::UI::Dialogs::Components::DialogTransition;

// The requests come from outside, so a missing name, a value that is no string and an object that
// is none all give an empty text instead of an exception.
std::string TextOf(const Json& object, const char* name) {
    if (!object.is_object()) return {};
    const auto found = object.find(name);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// The check comes first because value() throws on JSON that is not an object. A missing "data"
// becomes an empty object and so an empty type, which AcceptMessages leaves in the inbox.
std::string TypeOf(const Json& request) {
    return request.is_object() ? TextOf(request.value("data", Json::object()), "type")
                               : std::string();
}

std::string SenderOf(const Json& request) {
    return request.is_object() ? TextOf(request.value("from", Json::object()), "id")
                               : std::string();
}

void SetText(Engine::GameObject& row, std::string_view child, std::string text) {
    Engine::GameObject* object = row.FindInChildren(child);
    if (auto* shown = object != nullptr ? object->GetComponent<Engine::Text>() : nullptr)
        shown->SetText(std::move(text));
}

void SetChildActive(Engine::GameObject& row, std::string_view child, bool active) {
    if (Engine::GameObject* object = row.FindInChildren(child)) object->SetActive(active);
}

// Adds the group when the object has none, so the layout need not supply it for the fade.
Engine::CanvasGroup& GroupOn(Engine::GameObject& object) {
    if (auto* group = object.GetComponent<Engine::CanvasGroup>()) return *group;
    return object.AddComponent<Engine::CanvasGroup>();
}

}  // namespace

// Takes the first run of characters between blanks: "  Anna Maria" gives "Anna". An empty or
// all-blank name is returned unchanged.
std::string MessagesController::FirstName(std::string_view name) {
    const auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    const auto start = std::ranges::find_if_not(name, isSpace);
    const auto end = std::find_if(start, name.end(), isSpace);
    if (start == name.end()) return std::string(name);
    return std::string(start, end);
}

void MessagesController::Start() {
    // The subscriptions are made before LoadMessages is called at the end, so that an answer is
    // heard however soon it comes.
    received_ = GameManager::SafeSubscribe<MessagesReceivedMessage>(
        this, &MessagesController::OnMessagesReceived);
    login_ = GameManager::SafeSubscribe<FacebookLoginMessage>(this, &MessagesController::OnLogin);
    profilePicture_ = GameManager::SafeSubscribe<FacebookProfilePictureMessage>(
        this, &MessagesController::OnProfilePicture);
    if (Engine::Button* accept = AcceptButton()) {
        // The button's handler holds a Ref, so a click after the inbox is gone does nothing.
        Engine::Ref<MessagesController> self = this;
        acceptToken_ = accept->OnClick().Add([self] {
            if (MessagesController* inbox = self.Get()) inbox->AcceptMessages();
        });
    } else {
        Engine::Log().warn("MessagesController on '{}': no \"Accept\" button",
                           Owner().PathFromRoot());
    }
    ShowAcceptState();
    ShowBadges();
    LoadMessages();
}

void MessagesController::OnDestroy() {
    received_.Reset();
    login_.Reset();
    profilePicture_.Reset();
    // The button is looked up again because it may already be gone; if it remains, it must lose
    // the handler added in Start.
    if (Engine::Button* accept = AcceptButton()) accept->OnClick().Remove(acceptToken_);
}

void MessagesController::Update() {
    // IsShown is false while the dialog is closing, so a second press of the back key does not
    // start the closing again.
    if (!IsShown() || !GetWorld().Service<Engine::GestureSystem>().BackPressed()) return;
    const auto* dialogs = Velmora::UI::Dialogs::Components::DialogManager::Instance();
    if (dialogs == nullptr || !dialogs->HoldsBackKey()) Close();
}

Engine::GameObject* MessagesController::DialogObject() const {
    return Owner().FindChild("Dialog");
}

Engine::Button* MessagesController::AcceptButton() const {
    Engine::GameObject* accept = Owner().FindInChildren("Accept");
    return accept != nullptr ? accept->GetComponent<Engine::Button>() : nullptr;
}

void MessagesController::LoadMessages() {
    if (SocialNetwork* network = SocialNetwork::Instance()) network->LoadRequests();
}

// The button can be pressed and is fully opaque just while something is selected. Call this after
// a change to the selection.
void MessagesController::ShowAcceptState() const {
    Engine::Button* accept = AcceptButton();
    if (accept == nullptr) return;
    const bool any = !_selectedMessages.empty();
    accept->SetInteractable(any);
    GroupOn(accept->Owner()).SetAlpha(any ? 1.0f : AcceptDisabledAlpha);
}

// The badge counts the requests held, ticked or not, including those that got no row. At zero the
// counter is hidden.
void MessagesController::ShowBadges() const {
    const std::size_t count = messages.size();
    for (const Engine::Ref<Engine::GameObject>& button : buttons) {
        Engine::GameObject* counter = button ? button->FindChild("Counter") : nullptr;
        if (counter == nullptr) continue;
        counter->SetActive(count > 0);
        SetText(*counter, "Text", std::to_string(count));
    }
}

void MessagesController::ClearRows() {
    // The lists are emptied even when there is no scroll content, because their positions and row
    // references belong to the old messages.
    _selectedMessages.clear();
    listMessages.clear();
    users.clear();
    Engine::GameObject* content = ScrollContent.Get();
    if (content == nullptr) return;
    // Going from the last child to the first keeps the remaining indexes right even if a destroyed
    // child leaves the list at once.
    for (std::size_t i = content->ChildCount(); i-- > 0;)
        if (Engine::GameObject* child = content->Child(i)) GetWorld().Destroy(*child);
}

// Rebuilds the view from the messages array, and the player's ticks are lost with the old rows.
// The rows must be cleared before the button is updated, since clearing empties the selection and
// so disables it.
void MessagesController::Refresh() {
    if (!messages.is_array()) messages = Json::array();
    ClearRows();
    ShowBadges();
    if (Engine::GameObject* empty = Owner().FindInChildren("Empty"))
        empty->SetActive(messages.empty());
    ShowAcceptState();
    for (std::size_t position = 0; position < messages.size(); ++position)
        AddRow(position, messages[position]);
    // Pictures are asked for after the rows exist, so that OnProfilePicture finds them in users
    // even if an answer comes at once. A sender with three requests is one entry in users and is
    // asked for once.
    if (SocialNetwork* network = SocialNetwork::Instance())
        for (const auto& [sender, rows] : users) network->ProfilePicture(sender);
}

void MessagesController::AddRow(std::size_t position, const Json& request) {
    // Requests for a life get the red template; the rest, including types not known here, use the
    // plain one.
    const bool asking = TypeOf(request) == SocialNetwork::AskLife;
    const std::string& rowTemplate = asking ? MessageItemRedTemplate : MessageItemTemplate;
    Engine::GameObject* content = ScrollContent.Get();
    Engine::GameObject* row = content != nullptr && !rowTemplate.empty()
                                  ? GetWorld().Instantiate(rowTemplate, content)
                                  : nullptr;
    // The empty entry keeps listMessages in step with messages. Without it, the rows that follow
    // would be found one position too early.
    if (row == nullptr) {
        // The request still counts and can be accepted; it only has no row to show it.
        listMessages.emplace_back();
        return;
    }
    std::string first =
        FirstName(request.is_object() ? TextOf(request.value("from", Json::object()), "name") : "");
    // Device accounts have no name to show.
    if (first.empty()) first = LocaliseText::Get("Messages.AFriend").value_or("");
    if (asking) {
        SetText(*row, "Title", LocaliseText::Get("Messages.AskLifeTitle").value_or(""));
        SetText(*row, "Text", LocaliseText::FormatValues("Messages.AskLifeText", first));
    } else {
        SetText(*row, "Title", LocaliseText::Get("Messages.SendLifeTitle").value_or(""));
        SetText(*row, "Text", LocaliseText::FormatValues("Messages.SendLifeText", first));
    }
    SetChildActive(*row, "CheckboxSelect", true);
    SetChildActive(*row, "CheckboxSelected", false);
    // One sender may have several rows, and a picture that arrives later is set on all of them.
    users[SenderOf(request)].emplace_back(*row);
    listMessages.emplace_back(*row);
    if (auto* button = row->GetComponent<Engine::Button>()) {
        Engine::Ref<MessagesController> self = this;
        // The handler keeps the row's position, which holds until the next Refresh destroys this
        // row and numbers the new ones from zero.
        button->OnClick().Add([self, position] {
            if (MessagesController* inbox = self.Get()) inbox->ToggleMessage(position);
        });
    }
}

// Ticks an unticked request or unticks a ticked one. The selection changes even when the row is
// gone; just the checkbox pictures need it.
void MessagesController::ToggleMessage(std::size_t position) {
    Engine::GameObject* row =
        position < listMessages.size() ? listMessages[position].Get() : nullptr;
    const auto found = std::ranges::find(_selectedMessages, position);
    const bool selecting = found == _selectedMessages.end();
    if (selecting)
        _selectedMessages.push_back(position);
    else
        _selectedMessages.erase(found);
    if (row != nullptr) {
        SetChildActive(*row, "CheckboxSelect", !selecting);
        SetChildActive(*row, "CheckboxSelected", selecting);
    }
    ShowAcceptState();
}

// Sorts the ticked requests into lives to send and lives received, takes the handled ones out of
// the inbox here and at the network, and then carries out both. Requests of another type stay.
void MessagesController::AcceptMessages() {
    std::vector<std::string> toSend;
    std::vector<std::string> givers;
    std::vector<std::string> takenIds;
    // Marked by position and not by id, so that requests with a missing or repeated id are still
    // told apart.
    std::vector<bool> taken(messages.size(), false);
    for (const std::size_t position : _selectedMessages) {
        if (position >= messages.size()) continue;
        const Json& request = messages[position];
        const std::string sender = SenderOf(request);
        const std::string type = TypeOf(request);
        if (type == SocialNetwork::AskLife) {
            if (std::ranges::find(toSend, sender) == toSend.end()) toSend.push_back(sender);
            if (toSend.size() == MostLivesSent) continue;
        } else if (type == SocialNetwork::SendLife) {
            // A giver is listed once however many of their requests are ticked, and the player
            // gets one life per giver: two from Anna and one from Ben give 2 lives, and all three
            // requests are taken out.
            if (std::ranges::find(givers, sender) == givers.end()) givers.push_back(sender);
        } else {
            continue;
        }
        if (!taken[position]) {
            taken[position] = true;
            takenIds.push_back(TextOf(request, "id"));
        }
    }
    // The requests that were not taken keep their order.
    Json kept = Json::array();
    for (std::size_t position = 0; position < messages.size(); ++position)
        if (!taken[position]) kept.push_back(messages[position]);
    messages = std::move(kept);
    if (SocialNetwork* network = SocialNetwork::Instance()) network->TakeOut(takenIds);

    if (!givers.empty()) {
        if (auto* player = CurrentPlayer()) {
            // The new number of lives is written to the preferences and saved here, so it does not
            // depend on a later save.
            player->SetLives(player->Lives() + static_cast<int>(givers.size()));
            player->UpdatePlayerPrefs();
            Velmora::Preferences::PreferencesFactory::Save();
        } else {
            Engine::Log().warn("MessagesController: no player to give {} lives", givers.size());
        }
    }
    if (!toSend.empty()) {
        if (FacebookRequests* requests = FacebookRequests::Instance())
            requests->SendLifes(toSend);
        else
            Engine::Log().warn("MessagesController: no FacebookRequests to send {} lives",
                               toSend.size());
    }
    // Positions have shifted with the removed requests, so the rows, their handlers and the
    // selection are built anew.
    Refresh();
}

void MessagesController::PlayTransitions(bool show) const {
    Engine::GameObject* dialog = DialogObject();
    if (dialog == nullptr) return;
    // Inactive children are included, so that a part hidden at the moment plays its transition
    // too.
    for (DialogTransition* transition :
         dialog->GetComponentsInChildren<DialogTransition>(Engine::Inactive::Include))
        show ? transition->PlayShow() : transition->PlayHide();
}

// A dialog that is still sliding out is active but no longer counts as shown.
bool MessagesController::IsShown() const {
    const Engine::GameObject* dialog = DialogObject();
    return dialog != nullptr && dialog->ActiveSelf() && !GetWorld().Routines().IsRunning(closing_);
}

void MessagesController::Show() {
    Engine::GameObject* dialog = DialogObject();
    if (dialog == nullptr) {
        Engine::Log().warn("MessagesController on '{}': no \"Dialog\"", Owner().PathFromRoot());
        return;
    }
    // Opened again while closing: the waiting HideAfter is stopped, or it would switch the dialog
    // off a moment later.
    StopRoutine(closing_);
    // The dialog is activated before the transitions play, so that they run on an active object.
    dialog->SetActive(true);
    PlayTransitions(true);
    GetWorld().Service<ProgramServices>().Analytics().ScreenView(ContentName, "Dialog");
}

void MessagesController::Close() {
    Engine::GameObject* dialog = DialogObject();
    if (dialog == nullptr || !dialog->ActiveSelf()) return;
    PlayTransitions(false);
    // A second Close during the wait replays the transitions and starts the wait afresh, so at
    // most one HideAfter is pending.
    StopRoutine(closing_);
    closing_ = StartRoutine(HideAfter(CloseSeconds));
}

Engine::Routine MessagesController::HideAfter(float seconds) {
    // Real seconds let the dialog disappear even when the game's clock is stopped.
    co_await Engine::WaitRealSeconds{seconds};
    if (Engine::GameObject* dialog = DialogObject()) dialog->SetActive(false);
}

bool MessagesController::OnMessagesReceived(const MessagesReceivedMessage& message) {
    // The answer replaces the whole list and is not merged into it; anything but an array counts
    // as an empty inbox.
    messages = message.messages.is_array() ? message.messages : Json::array();
    Refresh();
    return true;
}

bool MessagesController::OnLogin(const FacebookLoginMessage& /*message*/) {
    // A login may bring requests of another account, so the list is asked for again.
    LoadMessages();
    return true;
}

bool MessagesController::OnProfilePicture(const FacebookProfilePictureMessage& message) {
    // Pictures of people without a row here, such as those asked for elsewhere, are ignored.
    const auto found = users.find(message.UserId);
    if (found == users.end()) return true;
    for (const Engine::Ref<Engine::GameObject>& row : found->second) {
        Engine::GameObject* avatar = row ? row->FindInChildren("Avatar") : nullptr;
        if (auto* picture = avatar != nullptr ? avatar->GetComponent<Engine::RawImage>() : nullptr)
            picture->SetTexture(message.Texture);
    }
    return true;
}

void OnButtonClickShowMessages::OnClick() {
    // The inbox is looked up at the click, so the button needs no reference to it; in a scene
    // without one the click does nothing.
    if (auto* inbox = GetWorld().FindComponent<MessagesController>()) inbox->Show();
}

void OnButtonClickCloseMessages::OnClick() {
    // Climbs from the button's parent and closes the nearest inbox above it, so the button works
    // at any depth inside the dialog.
    for (Engine::GameObject* up = Owner().Parent(); up != nullptr; up = up->Parent())
        if (auto* inbox = up->GetComponent<MessagesController>()) return inbox->Close();
}
