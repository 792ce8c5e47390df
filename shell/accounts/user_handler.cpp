/*
 * Checks the account forms, sends them to the backend and keeps the stored profile in step with
 * the answers; it also signs the player out. A form action reads the fields by name, refuses bad
 * input or a missing connection with a dialog, then calls Begin, sends, and finishes in an
 * asynchronous answer handler. That handler ends the busy state, stores the profile, tells the
 * registered dialog and queues a message for the rest of the game. The form actions return
 * silently while busy_ is set, so each Begin needs its End. Signing out wipes the preferences only
 * after a successful upload.
 */
#include "shell/accounts/user_handler.h"

#include <initializer_list>
#include <optional>

#include "online/game_sparks_manager.h"
#include "online/messages/user_login_message.h"
#include "online/messages/user_register_message.h"
#include "platform/engine/log.h"
#include "platform/engine/ui/input_field.h"
#include "platform/engine/world.h"
#include "platform/services/program_services.h"
#include "progression/boosts/boost_controller.h"
#include "progression/levels/level_controller.h"
#include "progression/lives/lifes_controller.h"
#include "shell/contact/mail_address.h"
#include "shell/menu/menu_buttons.h"
#include "velmora/game_structure/constants.h"
#include "velmora/game_structure/game_manager.h"
#include "velmora/localisation/localise_text.h"
#include "velmora/preferences/preferences_factory.h"
#include "velmora/ui/dialogs/components/dialog_manager.h"

namespace {

using Velmora::GameStructure::GameManager;
using Velmora::Localisation::LocaliseText;
using Velmora::Preferences::PreferencesFactory;
using Velmora::UI::Dialogs::Components::DialogInstance;
using Velmora::UI::Dialogs::Components::DialogManager;

// Shown both when a request is refused before sending and when a sent one ends in a connection
// error or a timeout.
constexpr std::string_view kNoConnection = "Account.NoConnection";
// Signing out would delete progress the backend has not got.
constexpr std::string_view kLogoutNeedsConnection = "Account.LogoutNeedsConnection";

Engine::InputField* Field(Engine::GameObject& content, std::string_view name) {
    Engine::GameObject* object = content.FindInChildren(name, Engine::Inactive::Include);
    return object != nullptr ? object->GetComponent<Engine::InputField>() : nullptr;
}

// A missing field reads as empty text, so the form is refused with the matching "empty" message.
std::string Typed(Engine::GameObject& content, std::string_view name) {
    const Engine::InputField* field = Field(content, name);
    return field != nullptr ? field->GetText() : std::string();
}

// Takes a Ref because it runs when the answer arrives, by which time the dialog may be gone; then
// there is nothing to clear.
void Clear(const Engine::Ref<Engine::GameObject>& content,
           std::initializer_list<std::string_view> names) {
    if (!content) return;
    for (const std::string_view name : names)
        if (Engine::InputField* field = Field(*content.Get(), name)) field->SetText("");
}

void ShowLoading(bool shown) {
    if (Loading* loading = Loading::Instance()) shown ? loading->Show() : loading->Hide();
}

// Gives nothing unless "avatar" is there and is a string, so StoreProfile can tell "not sent" from
// an empty value.
std::optional<std::string> Avatar(const Backend::Answer& answer) {
    if (!answer.scriptData.is_object()) return std::nullopt;
    const auto avatar = answer.scriptData.find("avatar");
    if (avatar == answer.scriptData.end() || !avatar->is_string()) return std::nullopt;
    return avatar->get<std::string>();
}

// The address checks every form starts with; empty when the address will do.
std::string MailRefusal(const std::string& email) {
    // Returns a localisation key, not text; RefusedBeforeSending passes it to ShowKey.
    if (email.empty()) return "Account.EmailEmptyError";
    if (!UserHandler::IsMailValid(email)) return "Account.EmailNotValidError";
    return {};
}

}  // namespace

bool UserHandler::IsMailValid(std::string_view mail) {
    return Contact::IsMailValid(mail);
}

// The length counts UTF-16 units, not bytes or visible characters, and both limits are included.
// "abc" has 3 units and is refused, "abcd" passes, and two emoji of two units each also make 4 and
// pass.
bool UserHandler::IsUsernameValid(std::string_view username) {
    const std::size_t units = Contact::Utf16Length(username);
    return units >= 4 && units <= 14;
}

// There is one slot: a new callback replaces the one before. The owner must be the component
// behind the callback, as its lifetime decides whether the callback may be used.
void UserHandler::SetCallback(IUserActionsCallback* callback, Engine::Component* owner) {
    callback_ = callback;
    callbackOwner_ = owner;
}

void UserHandler::ClearCallback(const Engine::Component* owner) {
    // A dialog destroyed late must not remove the callback of one that registered after it.
    if (callbackOwner_.Get() != owner) return;
    callback_ = nullptr;
    callbackOwner_.Reset();
}

// callback_ is a plain pointer and can't show that its dialog was destroyed; the owner's Ref can.
// Null therefore means that nobody is listening, and the account action still completes.
UserHandler::IUserActionsCallback* UserHandler::Callback() const {
    return callbackOwner_ ? callback_ : nullptr;
}

Backend::Client* UserHandler::Client() const {
    return GetWorld().Service<ProgramServices>().BackendClient();
}

// An empty result means that a request can be sent. It also guarantees a non-null Client(), which
// the form actions rely on.
std::string UserHandler::ConnectionRefusal() const {
    if (Client() == nullptr || !GetWorld().Service<ProgramServices>().IsReachable())
        return std::string(kNoConnection);
    return {};
}

// A key without a translation is shown as it is, so the player still gets a dialog.
void UserHandler::ShowKey(std::string_view key) {
    ShowInfoDialogWithText(LocaliseText::Get(key).value_or(std::string(key)));
}

bool UserHandler::RefusedBeforeSending(const std::string& formRefusal) {
    // Form errors come first: a player who is offline with an invalid address hears about the
    // address, and about the connection only once the form is right.
    const std::string refusal = formRefusal.empty() ? ConnectionRefusal() : formRefusal;
    if (refusal.empty()) return false;
    ShowKey(refusal);
    return true;
}

// Returns true when the answer handler must stop. A lost connection is itself reported among the
// errors, so it is tested first and gets its own message instead of going through ResponseFor.
// Errors that ResponseFor doesn't know open no dialog but still count as a refusal.
bool UserHandler::RefusedByBackend(const Backend::Answer& answer) {
    // Runs before any test, so the loading screen and busy_ are cleared on success and on refusal
    // alike.
    End();
    if (Unanswered(answer))
        ShowKey(kNoConnection);
    else if (answer.HasErrors())
        ParseServerResponse(answer.errors);
    return Unanswered(answer) || answer.HasErrors();
}

// Call only after RefusedBeforeSending has let the form through; the answer handler must then
// reach End, or later form actions are ignored.
void UserHandler::Begin(Backend::Client& client) {
    if (!client.Available()) client.Reconnect();
    busy_ = true;
    ShowLoading(true);
}

void UserHandler::End() {
    busy_ = false;
    ShowLoading(false);
}

bool UserHandler::Unanswered(const Backend::Answer& answer) {
    return answer.errors.contains("connection") || answer.errors.contains("timeout");
}

void UserHandler::StoreProfile(const Backend::Answer& answer, const std::string& email) {
    // The avatar is overwritten only when the answer brings one; name and id are always taken from
    // the answer. The address is the typed one, handed in by the caller.
    if (const auto avatar = Avatar(answer))
        PreferencesFactory::SetString(Constants::ProfileAvatar, *avatar);
    PreferencesFactory::SetString(Constants::ProfileUsername, answer.displayName);
    PreferencesFactory::SetString(Constants::ProfileUserId, answer.userId);
    PreferencesFactory::SetString(Constants::ProfileEmail, email);
    PreferencesFactory::Save();
}

// A registration sends two events, a plain one and one with the method; a login sends only the
// latter kind.
void UserHandler::Report(std::string_view method, bool registered) const {
    Services::Analytics& analytics = GetWorld().Service<ProgramServices>().Analytics();
    if (registered) {
        analytics.Event("Register_Email", {});
        analytics.TextEvent("SignUp", {{"Method", std::string(method)}});
    } else {
        analytics.TextEvent("Login", {{"Method", std::string(method)}});
    }
}

void UserHandler::LoginAction(Engine::GameObject& content) {
    if (busy_) return;
    const std::string email = Typed(content, "EmailField");
    const std::string password = Typed(content, "PasswordField");
    std::string refusal = MailRefusal(email);
    // The password is looked at only when the address passed, so the player sees one message at a
    // time.
    if (refusal.empty() && password.empty()) refusal = "Account.PasswordEmptyError";
    if (RefusedBeforeSending(refusal)) return;
    // Client() can be null, but RefusedBeforeSending has just ruled that out.
    Backend::Client& client = *Client();
    Begin(client);
    // The answer comes later, when the handler or the dialog may be gone, so both are held as
    // Refs. The address is copied because the profile needs it after the field has been cleared.
    client.SignIn(
        email, password, std::nullopt,
        [self = Engine::Ref<UserHandler>(this), fields = Engine::Ref<Engine::GameObject>(content),
         email](const Backend::Answer& answer) {
            UserHandler* handler = self.Get();
            if (handler == nullptr || handler->RefusedByBackend(answer)) return;
            Clear(fields, {"EmailField", "PasswordField"});
            // The profile is stored before the callback, which may follow a redirect and close the
            // dialog; whatever opens then finds the signed-in player's data.
            handler->StoreProfile(answer, email);
            handler->Report("Email", false);
            if (IUserActionsCallback* callback = handler->Callback()) callback->OnUserLoggedIn();
            GameManager::SafeQueueMessage(UserLoginMessage());
        });
}

void UserHandler::RegisterAction(Engine::GameObject& content) {
    if (busy_) return;
    const std::string email = Typed(content, "EmailField");
    const std::string username = Typed(content, "UsernameField");
    const std::string password = Typed(content, "PasswordField");
    const std::string repeated = Typed(content, "RepeatPasswordField");
    // The first failing check decides the message. With a valid address, the name "abc" and two
    // different passwords, the result is "Account.UsernameNotValid"; the passwords are compared
    // only after the name is corrected.
    const std::string refusal = [&]() -> std::string {
        if (std::string mail = MailRefusal(email); !mail.empty()) return mail;
        if (username.empty()) return "Account.UsernameEmptyError";
        if (!IsUsernameValid(username)) return "Account.UsernameNotValid";
        if (password.empty()) return "Account.PasswordEmptyError";
        if (repeated.empty() || repeated != password) return "Account.PasswordsNotEqual";
        return {};
    }();
    if (RefusedBeforeSending(refusal)) return;
    Backend::Client& client = *Client();
    Begin(client);
    const Engine::Ref<UserHandler> self(this);
    const Engine::Ref<Engine::GameObject> fields(content);
    // Clears the form and tells the dialog and the progress sync; the profile is stored.
    auto registered = [self, fields] {
        Clear(fields, {"EmailField", "UsernameField", "PasswordField", "RepeatPasswordField"});
        // Used without a null check, because both answer handlers test the same Ref just before
        // they call this.
        UserHandler* handler = self.Get();
        handler->Report("Email", true);
        if (IUserActionsCallback* callback = handler->Callback()) callback->OnUserRegistered();
        GameManager::SafeQueueMessage(UserRegisterMessage());
    };
    // An anonymous id in the preferences decides between upgrading the existing account and
    // creating a new one.
    if (PreferencesFactory::HasKey(Constants::ProfileAnonymousUserId)) {
        // The device account becomes the named one, with its id and everything it holds.
        client.ChangeAccountDetails(
            email, username, password,
            [self, email, username, registered](const Backend::Answer& answer) {
                UserHandler* handler = self.Get();
                if (handler == nullptr || handler->RefusedByBackend(answer)) return;
                // Name and address are stored as typed, and the avatar is left alone, since this
                // path doesn't go through StoreProfile.
                PreferencesFactory::SetString(Constants::ProfileEmail, email);
                PreferencesFactory::SetString(Constants::ProfileUsername, username);
                // The id must be copied before its key is deleted. If the anonymous id is "a1",
                // ProfileUserId becomes "a1" and the anonymous key disappears, so this branch
                // isn't taken again for the upgraded account.
                PreferencesFactory::SetString(
                    Constants::ProfileUserId,
                    PreferencesFactory::GetString(Constants::ProfileAnonymousUserId));
                PreferencesFactory::DeleteKey(Constants::ProfileAnonymousUserId);
                PreferencesFactory::Save();
                registered();
            });
        return;
    }
    client.Register(email, username, password,
                    [self, email, registered](const Backend::Answer& answer) {
                        UserHandler* handler = self.Get();
                        if (handler == nullptr || handler->RefusedByBackend(answer)) return;
                        handler->StoreProfile(answer, email);
                        registered();
                    });
}

// The recovery travels as a sign-in with empty credentials and the request in its extra data.
// onSuccess is called only when the backend has handled it, not on a refusal or a lost connection.
void UserHandler::ForgotPassAction(Engine::GameObject& content, std::function<void()> onSuccess) {
    if (busy_) return;
    const std::string email = Typed(content, "EmailField");
    if (RefusedBeforeSending(MailRefusal(email))) return;
    Backend::Client& client = *Client();
    Begin(client);
    // The backend answers a recovery it has handled with errors, and the same whether or not an
    // account has the address.
    client.SignIn("", "", nlohmann::json{{"email", email}, {"action", "passwordRecoveryRequest"}},
                  [self = Engine::Ref<UserHandler>(this),
                   onSuccess = std::move(onSuccess)](const Backend::Answer& answer) {
                      UserHandler* handler = self.Get();
                      if (handler == nullptr) return;
                      // Calls End directly instead of RefusedByBackend, which would treat the
                      // errors of a handled recovery as a failure.
                      handler->End();
                      if (Unanswered(answer)) {
                          handler->ShowKey(kNoConnection);
                          return;
                      }
                      // The recovery's errors are its success.
                      if (!answer.HasErrors()) return;
                      handler->ShowKey("Account.ForgotPassEmailSuccess");
                      if (onSuccess) onSuccess();
                  });
}

// Goes through the entries in order and stops at the first known key. "DETAILS" gives
// {"Account.WrongData", false}, a key to be localised, while "ALREADY_TAKEN" gives the entry's own
// text with true, to be shown unchanged. Unknown keys are skipped, and an empty response means
// that none matched.
UserHandler::Response UserHandler::ResponseFor(const ErrorEntries& errors) {
    for (const auto& [key, text] : errors) {
        if (key == "UNRECOGNISED") return {"Account.UserNotExist", false};
        if (key == "LOCKED") return {"Account.LoginAttempt", false};
        if (key == "USERNAME") return {"Account.EmailNotFree", false};
        if (key == "DETAILS") return {"Account.WrongData", false};
        // The backend's own text, which names the taken name.
        if (key == "ALREADY_TAKEN") return {text, true};
    }
    return {};
}

void UserHandler::ParseServerResponse(const ErrorEntries& errors) {
    const Response response = ResponseFor(errors);
    if (response.text.empty()) return;
    // Literal text skips the localisation lookup, because it is already a finished sentence and
    // not a key.
    if (response.literal)
        ShowInfoDialogWithText(response.text);
    else
        ShowKey(response.text);
}

void UserHandler::ParseServerResponse(const Backend::Errors& errors) {
    ParseServerResponse(ErrorEntries(errors.begin(), errors.end()));
}

// Expects text ready for display; keys go through ShowKey. Without a DialogManager the message
// goes to the log, so it isn't lost.
void UserHandler::ShowInfoDialogWithText(const std::string& message,
                                         std::string_view /*buttonTitle*/) {
    if (DialogManager* dialogs = DialogManager::Instance())
        dialogs->Show(MessageDialog, {.TitleKey = "Text.Info", .Text = message});
    else
        Engine::Log().warn("UserHandler: no DialogManager to show '{}'", message);
}

// Returns as soon as the question is shown. On OK it uploads the progress and signs out only if
// that succeeded; after a failed upload the player stays signed in with everything kept.
void UserHandler::Logout() {
    DialogManager* dialogs = DialogManager::Instance();
    if (dialogs == nullptr) return;
    const Engine::Ref<UserHandler> self(this);
    dialogs->Show(
        ConfirmDialog, {.TitleKey = "Text.Logout", .TextKey = "Text.Sure"},
        [self](DialogInstance& dialog) {
            UserHandler* handler = self.Get();
            if (handler == nullptr || dialog.DialogResult != DialogInstance::DialogResultType::Ok)
                return;
            GameSparksManager* backend = GameSparksManager::Instance();
            // With no backend object there is no upload, and wiping the preferences would lose
            // progress, so signing out is refused.
            if (backend == nullptr) {
                handler->ShowKey(kLogoutNeedsConnection);
                return;
            }
            // Blocks the form actions while the upload runs. Begin isn't used, as it needs a
            // Client to work on; End in the upload's callback undoes both steps.
            handler->busy_ = true;
            ShowLoading(true);
            backend->SyncProgress([self](bool uploaded) {
                UserHandler* signingOut = self.Get();
                if (signingOut == nullptr) return;
                signingOut->End();
                if (uploaded)
                    signingOut->LogoutProcess();
                else
                    signingOut->ShowKey(kLogoutNeedsConnection);
            });
        },
        DialogManager::DialogButtonsType::OkCancel);
}

// Call only after a successful upload: DeleteAll removes every preference, the stored profile
// included.
void UserHandler::LogoutProcess() {
    if (PreferencesFactory::IsFlagSet(Constants::KeyFacebookConnected))
        PreferencesFactory::ClearFlag(Constants::KeyFacebookConnected);
    if (GameSparksManager* backend = GameSparksManager::Instance()) backend->Logout();
    PreferencesFactory::DeleteAll();
    PreferencesFactory::Save();
    // The setup and the reloads come after the wipe, so that the running game doesn't carry on
    // with the previous player's boosts, levels and lives. Before DeleteAll they would still find
    // the old values.
    if (GameManager* game = GameManager::Instance()) game->GameSetup();
    if (BoostController* boosts = BoostController::Instance()) boosts->Reload();
    if (LevelController* levels = LevelController::Instance()) levels->Reload();
    if (LifesController* lives = LifesController::Instance()) lives->Reload();
    // Comes last, so the menu is built on the state that has been reset.
    GameManager::LoadSceneWithTransitions(MenuScene);
}
