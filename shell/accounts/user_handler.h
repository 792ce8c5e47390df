#pragma once
// The player's account on the game's backend: signing in, creating an account (or naming the
// device account the leaderboards made), asking for a password-reset mail and signing out.
// Every form is checked first, in a fixed order, and only the first failing check is shown;
// nothing is sent then. What the backend refuses is shown by its error key.
//
// Signing out deletes this device's progress, so it goes only after the backend has taken a
// last upload of it: without one the progress stays and the player is told that signing out
// needs a connection.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/backend_client.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/settings.h"
#include "velmora/scene_objects/singleton.h"

class UserHandler final : public Velmora::SceneObjects::SingletonPersistant<UserHandler> {
public:
    static constexpr std::string_view TypeNameFull = "UserHandler";
    static constexpr std::string_view MessageDialog = "GeneralMessageOkButton";
    static constexpr std::string_view ConfirmDialog = "GameQuitMessage";
    static constexpr std::string_view MenuScene = "Menu";

    // The dialog that started the current action; told about its success.
    class IUserActionsCallback {
    public:
        virtual ~IUserActionsCallback() = default;
        virtual void OnUserLoggedIn() = 0;
        virtual void OnUserRegistered() = 0;

    protected:
        IUserActionsCallback() = default;
        IUserActionsCallback(const IUserActionsCallback&) = default;
        IUserActionsCallback& operator=(const IUserActionsCallback&) = default;
    };

    using ErrorEntries = std::vector<std::pair<std::string, std::string>>;

    static void DeclareSettings(Engine::Settings<UserHandler>& /*s*/) {}

    [[nodiscard]] static bool IsMailValid(std::string_view mail);
    // 4 to 14 UTF-16 code units.
    [[nodiscard]] static bool IsUsernameValid(std::string_view username);

    // Held weakly, through the dialog's component: an answer after the dialog closed finds none.
    void SetCallback(IUserActionsCallback* callback, Engine::Component* owner);
    void ClearCallback(const Engine::Component* owner);

    // Each takes the dialog's content, whose input fields it reads by name.
    void LoginAction(Engine::GameObject& content);
    void RegisterAction(Engine::GameObject& content);
    void ForgotPassAction(Engine::GameObject& content, std::function<void()> onSuccess);
    // Asks first; OK signs out once the last upload is in.
    void Logout();
    void LogoutProcess();

    // The first recognised key decides the text; none recognised, or an empty text, shows none.
    void ParseServerResponse(const ErrorEntries& errors);
    void ParseServerResponse(const Backend::Errors& errors);
    // What the entries show: a text key, or the backend's text itself (literal); an empty text
    // for none.
    struct Response {
        std::string text;
        bool literal = false;
        bool operator==(const Response&) const = default;
    };
    [[nodiscard]] static Response ResponseFor(const ErrorEntries& errors);
    void ShowInfoDialogWithText(const std::string& message, std::string_view buttonTitle = {});
    void ConnectedWithFacebook() {}

    // Between a form being sent and its answer; further presses are ignored meanwhile.
    [[nodiscard]] bool Busy() const { return busy_; }

private:
    [[nodiscard]] Backend::Client* Client() const;
    // "Account.NoConnection" when the network or the client is missing; empty otherwise.
    [[nodiscard]] std::string ConnectionRefusal() const;
    void ShowKey(std::string_view key);
    // Shows the form's first failing check, or else what stands in the way of sending it; true
    // when something did. The form stays as typed.
    bool RefusedBeforeSending(const std::string& formRefusal);
    // Ends the wait for the answer and shows why the backend did not take the form; true when
    // it did not.
    bool RefusedByBackend(const Backend::Answer& answer);
    void Begin(Backend::Client& client);
    void End();
    // A request that never reached the backend comes back with the client's own errors.
    [[nodiscard]] static bool Unanswered(const Backend::Answer& answer);
    [[nodiscard]] IUserActionsCallback* Callback() const;
    void StoreProfile(const Backend::Answer& answer, const std::string& email);
    void Report(std::string_view method, bool registered) const;

    IUserActionsCallback* callback_ = nullptr;
    Engine::Ref<Engine::Component> callbackOwner_;
    bool busy_ = false;
};
