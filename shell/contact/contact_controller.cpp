/*
 * Takes the contact form from its input fields to the backend and reports the outcome. The dialog
 * reaches Send by name through kActions; Send shows the first refusal, or else puts the fields
 * into a web request whose reply ends in Sent. Sent also serves when no request can be made, so
 * both ways hide the loading display and show a message. sending_ is set from just before the
 * request goes until Sent, and blocks a second press meanwhile.
 */
#include "shell/contact/contact_controller.h"

#include <utility>

#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/services/program_services.h"
#include "platform/services/web_requests.h"
#include "shell/contact/mail_address.h"
#include "shell/menu/menu_buttons.h"
#include "velmora/game_structure/game_manager.h"
#include "velmora/localisation/localise_text.h"
#include "velmora/preferences/preferences_factory.h"
#include "velmora/ui/dialogs/components/dialog_manager.h"

namespace {

using Velmora::GameStructure::GameManager;
using Velmora::Localisation::LocaliseText;
using Velmora::Preferences::PreferencesFactory;
using Velmora::UI::Dialogs::Components::DialogManager;

// HasAction and RunAction both read this table, so an entry added here is known and runnable at
// once; the 1 in the type is the number of entries and must grow with it.
constexpr Velmora::UI::Dialogs::Components::NamedActions<ContactController, 1> kActions{{
    {"Send", &ContactController::Send},
}};

void ShowLoading(bool shown) {
    if (Loading* loading = Loading::Instance()) shown ? loading->Show() : loading->Hide();
}

}  // namespace

// "Zoë" has 3 units and is refused although it takes 4 bytes in UTF-8.
bool ContactController::IsUsernameValid(std::string_view username) {
    const std::size_t units = Contact::Utf16Length(username);
    return units >= 4 && units <= 99;
}

void ContactController::Start() {
    // Fills in name and address from the stored profile; a key that is not stored leaves its field
    // as it is.
    for (const auto& [key, field] :
         {std::pair{"ProfileUsername", "NameField"}, std::pair{"ProfileEmail", "EmailField"}})
        if (PreferencesFactory::HasKey(key))
            if (Engine::InputField* input = Field(field))
                input->SetText(PreferencesFactory::GetString(key));
    GetWorld().Service<ProgramServices>().Analytics().ScreenView("Contact", "Dialog");
}

// Inactive children are searched too, so a hidden field is still found. Null means no such child,
// or a child without an input field.
Engine::InputField* ContactController::Field(std::string_view name) const {
    Engine::GameObject* object = Owner().FindInChildren(name, Engine::Inactive::Include);
    return object != nullptr ? object->GetComponent<Engine::InputField>() : nullptr;
}

// A missing field reads as empty text, so Refusal stops the form instead of sending it incomplete.
std::string ContactController::Text(std::string_view field) const {
    const Engine::InputField* input = Field(field);
    return input != nullptr ? input->GetText() : std::string();
}

std::string ContactController::Refusal() const {
    const std::string name = Text("NameField");
    // Emptiness is tested before validity because an empty name would also fail the length check
    // and get the less fitting message.
    if (name.empty()) return "Contact.UsernameEmptyError";
    if (!IsUsernameValid(name)) return "Contact.UsernameNotValid";
    const std::string email = Text("EmailField");
    if (email.empty()) return "Contact.EmailEmptyError";
    if (!Contact::IsMailValid(email)) return "Contact.EmailNotValidError";
    if (Text("MessageField").empty()) return "Contact.MessageEmptyError";
    return {};
}

std::string ContactController::Address() const {
    // Only a setting that starts with a slash is appended to the backend address; any other is
    // used as it stands. A path without a backend gives an empty address, which Send treats as
    // undeliverable.
    if (!ContactUrl.starts_with('/')) return ContactUrl;
    const std::string& backend = GetWorld().Service<ProgramServices>().BackendUrl();
    return backend.empty() ? std::string() : backend + ContactUrl;
}

void ContactController::Send() {
    if (sending_) return;
    if (const std::string refusal = Refusal(); !refusal.empty()) {
        // A text key without a translation is shown itself, so the player still sees something.
        ShowInfoDialogWithText(LocaliseText::Get(refusal).value_or(refusal));
        return;
    }
    // Shown before the early exit below, since Sent hides it on either way out.
    ShowLoading(true);
    Services::WebRequests* requests = GetWorld().Service<ProgramServices>().WebRequests();
    const std::string address = Address();
    if (requests == nullptr || address.empty()) {
        Sent(false);
        return;
    }
    const GameManager* game = GameManager::Instance();
    Services::WebRequest request;
    request.method = "PUT";
    request.url = address;
    request.headers = {"Content-Type: application/x-www-form-urlencoded"};
    request.body = Services::FormEncode({{"game", game != nullptr ? game->GameName : ""},
                                         {"name", Text("NameField")},
                                         {"email", Text("EmailField")},
                                         {"message", Text("MessageField")}});
    // Set before the request is handed over: if the reply came during the call, setting it
    // afterwards would leave the form blocked.
    sending_ = true;
    requests->Send(std::move(request),
                   [self = Engine::Ref<ContactController>(this)](const Services::WebReply& reply) {
                       if (!reply.Answered())
                           Engine::Log().warn("the contact form did not go: {}", reply.failure);
                       // The dialog may be gone when the reply comes. The loading display is not
                       // part of it and must still be hidden then; no message is shown.
                       if (ContactController* controller = self.Get())
                           controller->Sent(reply.Answered());
                       else
                           ShowLoading(false);
                   });
}

void ContactController::Sent(bool answered) {
    sending_ = false;
    ShowLoading(false);
    // Only the message is cleared after delivery; name and address stay for a further message.
    if (answered)
        if (Engine::InputField* message = Field("MessageField")) message->SetText("");
    const std::string key = answered ? "Contact.Success" : "Contact.Error";
    ShowInfoDialogWithText(LocaliseText::Get(key).value_or(key));
}

void ContactController::ShowInfoDialogWithText(const std::string& message) const {
    if (DialogManager* dialogs = DialogManager::Instance())
        dialogs->Show(MessageDialog, {.TitleKey = "Text.Info", .Text = message});
}

bool ContactController::HasAction(std::string_view action) const {
    return Velmora::UI::Dialogs::Components::HasNamedAction(kActions, action);
}

bool ContactController::RunAction(std::string_view action, int /*customReturnCode*/) {
    return Velmora::UI::Dialogs::Components::RunNamedAction(*this, kActions, action);
}
