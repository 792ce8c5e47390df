#pragma once
// The game's own game manager with its backend client beside it, talking to the real server of
// the test program, in the "Menu" scene. Frames and deliveries of answers alternate as in the
// program's frame loop.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "online/game_sparks_manager.h"
#include "online/register_online.h"
#include "platform/engine/ui/canvas.h"
#include "platform/services/curl_backend_client.h"
#include "progression/register_progression.h"
#include "puzzle/level_play/register_puzzle.h"
#include "tests/online/backend_test_support.h"
#include "tests/shell/game_manager/custom_game_fixture.h"
#include "velmora/game_structure/constants.h"
#include "velmora/ui/dialogs/components/dialog_manager.h"

namespace OnlineTest {

using Json = nlohmann::json;
using Velmora::Preferences::PreferencesFactory;

// An account made by the server's administration, as a device that signed in earlier has one.
struct Account {
    std::string userId;
    std::string token;
};

inline Account CreateAccount() {
    const auto made = ServerTest::SharedServer().Admin({"create-account"});
    if (made.exitCode != 0) throw std::runtime_error("create-account failed");
    const Json account = Json::parse(made.out);
    return {account["userId"].get<std::string>(), account["accessToken"].get<std::string>()};
}

inline Json AccountSummary(const Account& account) {
    return ServerTest::AccountSummary(ServerTest::SharedServer(), account.userId);
}

// What the server holds as the account's progress document; null when nothing was uploaded.
inline Json StoredProgress(const Account& account) {
    auto http = ServerTest::SharedServer().Client();
    const auto reply = ServerTest::Event(*http, account.token, "LoadPlayerProgress");
    return reply.body["scriptData"].value("data", Json());
}

inline void Upload(const Account& account, const Json& document) {
    auto http = ServerTest::SharedServer().Client();
    const auto reply =
        ServerTest::Event(*http, account.token, "PlayerProgress", {{"data", document}});
    if (reply.status != 200) throw std::runtime_error("upload failed: " + reply.body.dump());
}

class OnlineGameTest : public ShellTest::CustomGameTest {
protected:
    OnlineGameTest() {
        RegisterProgressionComponents(registry);
        RegisterPuzzleComponents(registry);
        RegisterOnlineComponents(registry);
    }
    void TearDown() override {
        world.reset();
        client.reset();
    }

    // This device signed in to `account` on an earlier run: the client's token in the engine
    // preferences, the player's id in the game's.
    void SignedInAs(const Account& account) {
        enginePreferences.SetString(Services::CurlBackendClient::KeyAccessToken, account.token);
        enginePreferences.SetString(Services::CurlBackendClient::KeyPlayerId, account.userId);
        PreferencesFactory::SetString(Constants::ProfileUserId, account.userId);
        PreferencesFactory::Save();
    }

    // The program's start: the client first, then the game manager with the backend's manager
    // beside it, then the menu. Answers are not delivered yet.
    GameSparksManager& StartOnline(std::string url = ServerUrl()) {
        Services::CurlBackendSettings settings;
        settings.serverUrl = std::move(url);
        client = std::make_unique<Services::CurlBackendClient>(settings, &enginePreferences);
        world->Service<ProgramServices>().UseBackendClient(client.get());
        CustomGameManager& manager =
            StartGame([](CustomGameManager& game) { game.SceneTransitionSeconds = 0.0f; });
        // Without its dialogs the game has nowhere to show an award.
        if (withAwardDialog) {
            Engine::GameObject& dialogs = world->CreateObject("Dialogs", &manager.Owner());
            dialogs.AddRect() = {{0, 0}, {1, 1}, {0, 0}, {0, 0}};
            dialogs.AddComponent<Engine::Canvas>();
            dialogs.AddComponent<Velmora::UI::Dialogs::Components::DialogManager>();
        }
        auto& backend = manager.Owner().AddComponent<GameSparksManager>();
        world->LoadScene("Menu");
        return backend;
    }

    // Frames with deliveries in between until every request has been answered and a few
    // frames more have run (a scene loads at the end of a frame).
    void Settle() {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        int quiet = 0;
        while (quiet < 3 && std::chrono::steady_clock::now() < end) {
            client->DeliverAnswers();
            world->Frame();
            quiet = client->AnswersAwaited() == 0 ? quiet + 1 : 0;
            if (quiet == 0) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ASSERT_EQ(client->AnswersAwaited(), 0u) << "the server did not answer in time";
    }

    // An object of the scene that a reload of the scene takes away.
    Engine::GameObject& SceneMarker() { return world->CreateObject("Marker"); }

    [[nodiscard]] GameSparksManager& Backend() const { return *GameSparksManager::Instance(); }

    std::unique_ptr<Services::CurlBackendClient> client;
    bool withAwardDialog = true;
};

}  // namespace OnlineTest
