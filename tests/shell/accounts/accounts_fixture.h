#pragma once
// The game's account dialogs from their real templates, over the game's own game manager with
// its backend manager and account handler, talking to the real server of the test program in
// the "Menu" scene. The network reachability is the test's to switch.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/ui/input_field.h"
#include "platform/engine/ui/text.h"
#include "shell/accounts/account_dialogs.h"
#include "shell/accounts/user_handler.h"
#include "tests/online/online_game_fixture.h"
#include "tests/support/recording_analytics.h"
#include "velmora/localisation/localise_text.h"
#include "velmora/ui/dialogs/components/dialog_instance.h"
#include "velmora/ui/dialogs/components/dialog_manager.h"

namespace AccountsTest {

using Json = nlohmann::json;
using Velmora::Preferences::PreferencesFactory;
using Velmora::UI::Dialogs::Components::DialogInstance;
using Velmora::UI::Dialogs::Components::DialogManager;

// A name the shared server has not seen: every test makes accounts of its own.
inline std::string Unique(std::string_view stem) {
    static int counter = 0;
    return std::string(stem) + std::to_string(++counter);
}

class AccountsTest : public OnlineTest::OnlineGameTest {
protected:
    // The game as the program starts it, with the account handler beside the backend manager.
    UserHandler& Start(std::string url = OnlineTest::ServerUrl()) {
        auto& services = world->Service<ProgramServices>();
        services.UseAnalytics(&analytics);
        services.UseReachability([this] { return reachable; });
        GameSparksManager& backend = StartOnline(std::move(url));
        auto& handler = backend.Owner().AddComponent<UserHandler>();
        Settle();
        return handler;
    }

    // Opens the dialog as the settings panel does and returns its root.
    Engine::GameObject& Open(std::string_view name) {
        DialogInstance* dialog =
            DialogManager::Instance()->Show(name, {}, {}, DialogManager::DialogButtonsType::Custom);
        EXPECT_NE(dialog, nullptr) << name;
        Frames(1);
        return dialog->Owner();
    }
    void Type(Engine::GameObject& dialog, std::string_view field, std::string text) {
        Engine::GameObject* object = dialog.FindInChildren(field, Engine::Inactive::Include);
        ASSERT_NE(object, nullptr) << field;
        object->GetComponent<Engine::InputField>()->SetText(std::move(text));
    }
    [[nodiscard]] static std::string Typed(Engine::GameObject& dialog, std::string_view field) {
        const Engine::GameObject* object = dialog.FindInChildren(field, Engine::Inactive::Include);
        return object != nullptr ? object->GetComponent<Engine::InputField>()->GetText() : "<none>";
    }
    Engine::GameObject& SignUpForm(const std::string& email, const std::string& name,
                                   const std::string& password, const std::string& repeated) {
        Engine::GameObject& dialog = Open("SignUpDialog");
        Type(dialog, "EmailField", email);
        Type(dialog, "UsernameField", name);
        Type(dialog, "PasswordField", password);
        Type(dialog, "RepeatPasswordField", repeated);
        return dialog;
    }
    Engine::GameObject& SignInForm(const std::string& email, const std::string& password) {
        Engine::GameObject& dialog = Open("SignInDialog");
        Type(dialog, "EmailField", email);
        Type(dialog, "PasswordField", password);
        return dialog;
    }
    // Sends the form as its button does and waits for the answers and a few frames.
    void Press(Engine::GameObject& dialog, std::string_view action) {
        for (auto* actions :
             dialog.GetComponents<Velmora::UI::Dialogs::Components::DialogActions>())
            if (actions->HasAction(action)) {
                actions->RunAction(action, 0);
                Settle();
                return;
            }
        ADD_FAILURE() << "no action " << action << " on " << dialog.Name();
    }

    // The texts of the information dialogs open now, oldest first.
    [[nodiscard]] std::vector<std::string> InfoTexts() const {
        std::vector<std::string> texts;
        for (DialogInstance* dialog : OpenDialogs(UserHandler::MessageDialog)) {
            const Engine::GameObject* text = dialog->Owner().FindInChildren("ph_Text");
            texts.push_back(text != nullptr ? text->GetComponent<Engine::Text>()->GetText()
                                            : "<none>");
        }
        return texts;
    }
    [[nodiscard]] std::vector<DialogInstance*> OpenDialogs(std::string_view name) const {
        std::vector<DialogInstance*> open;
        for (DialogInstance* dialog :
             world->FindComponents<DialogInstance>(Engine::Inactive::Include))
            if (dialog->IsShown && !dialog->IsClosing() &&
                dialog->Owner().Name() == std::string(name) + "(Clone)")
                open.push_back(dialog);
        return open;
    }
    // Closes every information dialog, as the player's OK does.
    void DismissInfo() {
        for (DialogInstance* dialog : OpenDialogs(UserHandler::MessageDialog)) dialog->Done();
        Frames(30);
    }
    [[nodiscard]] static std::string Shown(std::string_view key) {
        return Velmora::Localisation::LocaliseText::Get(key).value_or("<no text for " +
                                                                      std::string(key) + ">");
    }

    // A named account made through the game's own sign-up, then signed out of on this device
    // by forgetting the profile, as another device would know only its address and password.
    struct Named {
        std::string email;
        std::string name;
        std::string password;
        std::string userId;
    };
    Named RegisterElsewhere() {
        Named account{Unique("player") + "@example.org", Unique("Name"), "correct horse", ""};
        auto http = ServerTest::SharedServer().Client();
        const auto reply = ServerTest::Post(*http, "/v1/registration",
                                            Json{{"userName", account.email},
                                                 {"displayName", account.name},
                                                 {"password", account.password}}
                                                .dump());
        EXPECT_EQ(reply.status, 200) << reply.body.dump();
        account.userId = reply.body.value("userId", "");
        return account;
    }

    TestSupport::RecordingAnalytics analytics;
    bool reachable = true;
};

}  // namespace AccountsTest
