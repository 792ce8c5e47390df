/*
 * Builds a world whose program services point at objects held by the fixture, so a test can drive
 * the form as a player would and look at each end of the exchange. A test opens the dialog, fills
 * fields by their object names and calls Send on the controller; FinishSending then polls requests
 * and runs frames until the controller stops sending. What the player sees is read back from the
 * open dialogs and the overlay, and what the server kept is read through its admin command. The
 * world has to be destroyed before the fixture's own members, as it holds pointers to them.
 */
#pragma once
// The game's contact dialog from its real template, over a game manager, a dialog manager and a
// loading overlay, sending through real web requests that the test polls as frames do.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/ui/input_field.h"
#include "platform/engine/ui/text.h"
#include "platform/services/program_services.h"
#include "platform/services/web_requests.h"
#include "shell/contact/contact_controller.h"
#include "shell/menu/menu_buttons.h"
#include "shell/register_shell.h"
#include "tests/online/backend_test_support.h"
#include "tests/support/recording_analytics.h"
#include "tests/velmora/localisation/components/localised_game_fixture.h"
#include "velmora/ui/dialogs/components/dialog_instance.h"
#include "velmora/ui/dialogs/components/dialog_manager.h"

namespace ContactTest {

using namespace std::chrono_literals;
using Velmora::UI::Dialogs::Components::DialogInstance;
using Velmora::UI::Dialogs::Components::DialogManager;

class ContactDialogTest : public VelmoraTest::LocalisedGameTest {
protected:
    // Registration comes in the constructor, before SetUp creates any object, so shell components
    // are known when the dialog's template is built.
    ContactDialogTest() { RegisterShellComponents(registry); }

    void SetUp() override {
        LocalisedGameTest::SetUp();
        game->GameName = "Tangram";
        world->CreateObject("Dialogs").AddComponent<DialogManager>();
        Engine::GameObject& loading = world->CreateObject("Loading");
        overlay = &world->CreateObject("Overlay", &loading);
        // Starts hidden, so an active overlay later in a test can only come from a send.
        overlay->SetActive(false);
        loading.AddComponent<Loading>().LoadingObject = overlay;
        auto& services = world->Service<ProgramServices>();
        // The services receive the addresses of fixture members, which therefore have to outlive
        // the world.
        services.UseAnalytics(&analytics);
        services.UseWebRequests(&requests);
        services.UseBackendUrl(OnlineTest::ServerUrl());
    }
    void TearDown() override {
        // The world is inherited, so left alone it would be destroyed after this class's members,
        // with its services still pointing at them. Resetting it here turns that order round; the
        // wait then gives requests still under way up to five seconds to end.
        world.reset();
        requests.WaitAll(5s);
    }

    ContactController& Open() {
        DialogInstance* dialog = DialogManager::Instance()->Show("ContactDialog");
        EXPECT_NE(dialog, nullptr);
        Frames(1);
        auto* controller = dialog->Owner().GetComponent<ContactController>();
        EXPECT_NE(controller, nullptr) << "the template carries the form's controller";
        return *controller;
    }
    void Type(ContactController& form, std::string_view field, std::string text) {
        // Inactive objects are searched too, so a field is found even while it is hidden. A failed
        // ASSERT below leaves only this helper, and the calling test goes on.
        Engine::GameObject* object = form.Owner().FindInChildren(field, Engine::Inactive::Include);
        ASSERT_NE(object, nullptr) << field;
        object->GetComponent<Engine::InputField>()->SetText(std::move(text));
    }
    [[nodiscard]] static std::string Typed(const ContactController& form, std::string_view field) {
        const Engine::GameObject* object =
            form.Owner().FindInChildren(field, Engine::Inactive::Include);
        return object != nullptr ? object->GetComponent<Engine::InputField>()->GetText() : "<none>";
    }
    void Fill(ContactController& form, std::string name, std::string email, std::string message) {
        Type(form, "NameField", std::move(name));
        Type(form, "EmailField", std::move(email));
        Type(form, "MessageField", std::move(message));
    }
    // Frames, with the web requests polled before each as the program does, until the form's
    // answer has come.
    bool FinishSending(const ContactController& form, std::chrono::milliseconds limit = 10s) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end) {
            // Polling comes before the frame, so an answer that has arrived is handed over before
            // the frame runs and before Sending is asked. The limit is real time, and time up
            // gives false rather than a failure, which leaves the caller free to clean up first.
            requests.Poll();
            Frames(1);
            if (!form.Sending()) return true;
            std::this_thread::sleep_for(2ms);
        }
        return false;
    }
    // The texts of the information dialogs open now, oldest first.
    [[nodiscard]] std::vector<std::string> InfoTexts() const {
        std::vector<std::string> texts;
        for (const DialogInstance* dialog :
             world->FindComponents<DialogInstance>(Engine::Inactive::Include)) {
            // A dialog that is closing no longer counts, although its object still exists. The
            // name is compared by its beginning, so an instance whose name continues after the
            // template's still matches.
            if (!dialog->IsShown || dialog->IsClosing() ||
                !dialog->Owner().Name().starts_with(ContactController::MessageDialog))
                continue;
            const Engine::GameObject* text = dialog->Owner().FindInChildren("ph_Text");
            texts.push_back(text != nullptr ? text->GetComponent<Engine::Text>()->GetText()
                                            : "<none>");
        }
        return texts;
    }
    [[nodiscard]] static std::string Shown(std::string_view key) {
        // A key without a text comes back as itself. Comparing with Shown alone would thus also
        // pass if both sides fell back to the key.
        return Store::Get(key).value_or(std::string(key));
    }
    // The server's stored messages, oldest first.
    [[nodiscard]] static std::vector<nlohmann::json> Stored() {
        // The command prints one JSON object per line, and empty lines are skipped. The server is
        // shared, so the list can hold messages that other tests sent; compare the newest entry,
        // not the count.
        const ServerTest::CommandRun run = ServerTest::SharedServer().Admin({"contact-messages"});
        EXPECT_EQ(run.exitCode, 0);
        std::vector<nlohmann::json> messages;
        std::istringstream lines(run.out);
        for (std::string line; std::getline(lines, line);)
            if (!line.empty()) messages.push_back(nlohmann::json::parse(line));
        return messages;
    }

    Services::WebRequests requests;
    TestSupport::RecordingAnalytics analytics;
    // Belongs to the world, so it is valid only until TearDown resets that.
    Engine::GameObject* overlay = nullptr;
};

}  // namespace ContactTest
