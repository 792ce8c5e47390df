#pragma once
// The components of the account dialogs, each on its dialog's root: the sign-in dialog (which
// leads on to creating an account and to the forgotten password), the sign-up dialog and the
// forgot-password dialog. Their buttons call the operations by name; the forms are read and
// sent by the UserHandler.
//
// A redirect asked for with the dialog ("RedirectAfterSignIn" or "RedirectAfterSignUp" in the
// engine preferences) lives as long as its dialog is open and is followed once the action
// succeeded; moving from signing in to signing up carries it along.
#include <string_view>

#include "platform/engine/component.h"
#include "platform/engine/settings.h"
#include "shell/accounts/user_handler.h"
#include "shell/menu/menu_buttons.h"
#include "velmora/messaging/subscription.h"
#include "velmora/ui/dialogs/components/dialog_actions.h"

class SignInDialog final : public Engine::Component,
                           public UserHandler::IUserActionsCallback,
                           public Velmora::UI::Dialogs::Components::DialogActions {
public:
    static constexpr std::string_view SignUpDialogName = "SignUpDialog";
    static constexpr std::string_view ForgotPassDialogName = "ForgotPassDialog";

    static void DeclareSettings(Engine::Settings<SignInDialog>& /*s*/) {}

    void Save();
    void SignUp();
    void ForgotPassword();

    void OnUserLoggedIn() override;
    void OnUserRegistered() override {}

    [[nodiscard]] bool HasAction(std::string_view action) const override;
    bool RunAction(std::string_view action, int customReturnCode) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Close(bool ok);

    Velmora::Messaging::Subscription facebookLogin_;
};

class SignUpDialog final : public Engine::Component,
                           public UserHandler::IUserActionsCallback,
                           public Velmora::UI::Dialogs::Components::DialogActions {
public:
    static void DeclareSettings(Engine::Settings<SignUpDialog>& /*s*/) {}

    void Save();
    void Close();

    void OnUserLoggedIn() override {}
    void OnUserRegistered() override;

    [[nodiscard]] bool HasAction(std::string_view action) const override;
    bool RunAction(std::string_view action, int customReturnCode) override;

protected:
    void Start() override;
    void OnDestroy() override;
};

// The forgot-password dialog: its send button asks for the reset mail and closes the dialog
// once the backend has taken the request.
class ForgotPassDialog final : public Engine::Component,
                               public Velmora::UI::Dialogs::Components::DialogActions {
public:
    static void DeclareSettings(Engine::Settings<ForgotPassDialog>& /*s*/) {}

    void RestorePassword();

    [[nodiscard]] bool HasAction(std::string_view action) const override;
    bool RunAction(std::string_view action, int customReturnCode) override;
};

// The settings panel's sign-out: asks the player, and uploads the progress at once whatever
// the answer; the handler signs out only once the backend took a last upload.
class SignOutButton final : public MenuClick {
public:
    static void DeclareSettings(Engine::Settings<SignOutButton>& /*s*/) {}

    void OnClick() override;
};
