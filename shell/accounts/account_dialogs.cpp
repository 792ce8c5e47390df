/*
 * Connects the buttons of the sign-in, sign-up and forgot-password dialogs to the UserHandler and
 * closes each dialog once its request has succeeded. A button's action name is looked up in a
 * table and runs a method; Save first registers the dialog as the handler's callback, then hands
 * over the dialog object whose fields the handler reads. Success comes back through
 * OnUserLoggedIn, OnUserRegistered or a closure, while a refused request leaves the dialog open.
 * The dialogs share redirect keys in the engine preferences, which are followed before closing
 * because OnDestroy deletes them.
 */
#include "shell/accounts/account_dialogs.h"

#include "online/game_sparks_manager.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/ui/input_field.h"
#include "platform/engine/world.h"
#include "platform/services/program_services.h"
#include "shell/menu/settings_container.h"
#include "velmora/facebook/messages/facebook_login_message.h"
#include "velmora/game_structure/constants.h"
#include "velmora/game_structure/game_manager.h"
#include "velmora/ui/dialogs/components/dialog_instance.h"
#include "velmora/ui/dialogs/components/dialog_manager.h"

namespace {

using Velmora::Facebook::Messages::FacebookLoginMessage;
using Velmora::Facebook::Messages::FacebookResult;
using Velmora::GameStructure::GameManager;
using Velmora::UI::Dialogs::Components::DialogInstance;
using Velmora::UI::Dialogs::Components::DialogManager;
using Velmora::UI::Dialogs::Components::NamedActions;

// RunAction matches these strings, so a rename here must be matched wherever a button sends the
// name. Close(bool) has no entry and can't be reached by name.
constexpr NamedActions<SignInDialog, 3> kSignInActions{{
    {"Save", &SignInDialog::Save},
    {"SignUp", &SignInDialog::SignUp},
    {"ForgotPassword", &SignInDialog::ForgotPassword},
}};
constexpr NamedActions<SignUpDialog, 2> kSignUpActions{{
    {"Save", &SignUpDialog::Save},
    {"Close", &SignUpDialog::Close},
}};
constexpr NamedActions<ForgotPassDialog, 1> kForgotActions{{
    {"RestorePassword", &ForgotPassDialog::RestorePassword},
}};

Engine::EnginePreferences* EnginePrefs(const Engine::Component& component) {
    return component.GetWorld().Service<ProgramServices>().EnginePreferences();
}

// Follows the redirect stored under `key`, if there is one.
void Redirect(const Engine::Component& component, std::string_view key) {
    const Engine::EnginePreferences* engine = EnginePrefs(component);
    if (engine == nullptr || !engine->HasKey(key)) return;
    if (SettingsContainer* panel = SettingsContainer::Instance())
        panel->Redirect(engine->GetInt(key));
}

// Saves only when there was a key to delete, so a dialog opened without a redirect writes nothing.
void Forget(const Engine::Component& component, std::string_view key) {
    Engine::EnginePreferences* engine = EnginePrefs(component);
    if (engine == nullptr || !engine->HasKey(key)) return;
    engine->DeleteKey(key);
    engine->Save();
}

void Report(const Engine::Component& component, std::string_view screen) {
    component.GetWorld().Service<ProgramServices>().Analytics().ScreenView(screen, "Dialog");
}

DialogInstance* DialogOf(const Engine::Component& component) {
    return component.Owner().GetComponent<DialogInstance>();
}

// Hidden children are searched too. Null means that the object is absent or carries no InputField,
// so callers check the result.
Engine::InputField* Field(Engine::GameObject& dialog, std::string_view name) {
    Engine::GameObject* object = dialog.FindInChildren(name, Engine::Inactive::Include);
    return object != nullptr ? object->GetComponent<Engine::InputField>() : nullptr;
}

}  // namespace

void SignInDialog::Start() {
    Report(*this, "SignIn");
    // The handler captures this, so the subscription is reset in OnDestroy. A Facebook login
    // reaches the dialog by this message and not through OnUserLoggedIn.
    facebookLogin_ = GameManager::SafeSubscribe<FacebookLoginMessage>(
        [this](const FacebookLoginMessage& message) {
            if (message.Result == FacebookResult::OK) Close(true);
            return true;
        });
}

void SignInDialog::OnDestroy() {
    facebookLogin_.Reset();
    Forget(*this, Constants::KeyRedirectAfterSignIn);
    // Clears the callback only if this dialog still owns it; one that another dialog has
    // registered since stays in place.
    if (UserHandler* handler = UserHandler::Instance()) handler->ClearCallback(this);
}

void SignInDialog::Close(bool ok) {
    DialogInstance* dialog = DialogOf(*this);
    // A dialog that is already closing keeps its first result: a Facebook login and an answered
    // form could both ask for the close.
    if (dialog == nullptr || dialog->IsClosing()) return;
    ok ? dialog->Done() : dialog->DoneCancel();
}

void SignInDialog::Save() {
    UserHandler* handler = UserHandler::Instance();
    if (handler == nullptr) return;
    // The same object goes in twice, as the interface to call and as the component by which the
    // handler can tell that the dialog still exists.
    handler->SetCallback(this, this);
    handler->LoginAction(Owner());
}

void SignInDialog::SignUp() {
    // The redirect is copied before Close, since this dialog's OnDestroy deletes the sign-in key.
    // With 3 stored for sign-in, sign-up gets 3 as well and follows it after registration; without
    // a key nothing is copied.
    if (Engine::EnginePreferences* engine = EnginePrefs(*this);
        engine != nullptr && engine->HasKey(Constants::KeyRedirectAfterSignIn))
        engine->SetInt(Constants::KeyRedirectAfterSignUp,
                       engine->GetInt(Constants::KeyRedirectAfterSignIn));
    Close(false);
    if (SettingsContainer* panel = SettingsContainer::Instance()) panel->SignUp();
}

void SignInDialog::ForgotPassword() {
    DialogManager* dialogs = DialogManager::Instance();
    if (dialogs == nullptr) return;
    DialogInstance* forgot =
        dialogs->Show(ForgotPassDialogName, {}, {}, DialogManager::DialogButtonsType::Custom);
    if (forgot == nullptr) return;
    // Carries over the address already typed, so the player need not enter it again. If either
    // dialog lacks the field, the new form stays as it opened.
    const Engine::InputField* typed = Field(Owner(), "EmailField");
    if (Engine::InputField* email = Field(forgot->Owner(), "EmailField"); email && typed)
        email->SetText(typed->GetText());
}

void SignInDialog::OnUserLoggedIn() {
    // Must come before Close, because the key is gone once the dialog is destroyed.
    Redirect(*this, Constants::KeyRedirectAfterSignIn);
    Close(true);
}

bool SignInDialog::HasAction(std::string_view action) const {
    return Velmora::UI::Dialogs::Components::HasNamedAction(kSignInActions, action);
}

bool SignInDialog::RunAction(std::string_view action, int /*customReturnCode*/) {
    return Velmora::UI::Dialogs::Components::RunNamedAction(*this, kSignInActions, action);
}

void SignUpDialog::Start() {
    Report(*this, "SignUp");
}

void SignUpDialog::OnDestroy() {
    // Also drops a redirect that SignInDialog::SignUp handed over, so a cancelled registration
    // leaves none for the next one.
    Forget(*this, Constants::KeyRedirectAfterSignUp);
    if (UserHandler* handler = UserHandler::Instance()) handler->ClearCallback(this);
}

void SignUpDialog::Save() {
    UserHandler* handler = UserHandler::Instance();
    if (handler == nullptr) return;
    handler->SetCallback(this, this);
    handler->RegisterAction(Owner());
}

void SignUpDialog::Close() {
    if (DialogInstance* dialog = DialogOf(*this); dialog != nullptr && !dialog->IsClosing())
        dialog->DoneCancel();
}

void SignUpDialog::OnUserRegistered() {
    // Followed while the key still exists, as in the sign-in dialog.
    Redirect(*this, Constants::KeyRedirectAfterSignUp);
    if (DialogInstance* dialog = DialogOf(*this); dialog != nullptr && !dialog->IsClosing())
        dialog->Done();
}

bool SignUpDialog::HasAction(std::string_view action) const {
    return Velmora::UI::Dialogs::Components::HasNamedAction(kSignUpActions, action);
}

bool SignUpDialog::RunAction(std::string_view action, int /*customReturnCode*/) {
    return Velmora::UI::Dialogs::Components::RunNamedAction(*this, kSignUpActions, action);
}

void ForgotPassDialog::RestorePassword() {
    UserHandler* handler = UserHandler::Instance();
    if (handler == nullptr) return;
    // The answer may arrive after the player has closed the dialog, so the closure holds a Ref and
    // does nothing when its target is gone. Success comes by closure here, which leaves the
    // handler's callback slot to whichever dialog holds it.
    const Engine::Ref<ForgotPassDialog> self(this);
    handler->ForgotPassAction(Owner(), [self] {
        if (const ForgotPassDialog* dialog = self.Get())
            if (DialogInstance* instance = DialogOf(*dialog);
                instance != nullptr && !instance->IsClosing())
                instance->Done();
    });
}

bool ForgotPassDialog::HasAction(std::string_view action) const {
    return Velmora::UI::Dialogs::Components::HasNamedAction(kForgotActions, action);
}

bool ForgotPassDialog::RunAction(std::string_view action, int /*customReturnCode*/) {
    return Velmora::UI::Dialogs::Components::RunNamedAction(*this, kForgotActions, action);
}

void SignOutButton::OnClick() {
    // Logout only puts up the question, so the upload below starts without waiting for the answer.
    // On OK the handler runs a further upload and waits for that one's result.
    if (UserHandler* handler = UserHandler::Instance()) handler->Logout();
    if (GameSparksManager* backend = GameSparksManager::Instance()) backend->SyncProgress();
}
