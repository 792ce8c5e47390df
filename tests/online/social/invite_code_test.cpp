// A friend's code typed into the invitation panel against the real server: the day's reward for
// the invitation it finishes.
#include <gtest/gtest.h>

#include <string>

#include "online/social/social_network.h"
#include "platform/engine/ui/input_field.h"
#include "shell/social/invite/invite_controller.h"
#include "tests/online/online_game_fixture.h"
#include "velmora/game_structure/game_manager.h"

namespace {

using OnlineTest::Account;
using Velmora::GameStructure::GameManager;
using Velmora::Preferences::PreferencesFactory;

// Enters another player's code in the invitation panel and checks that the resulting friendship
// pays the coins and counts as one invitation. OpenPanel signs the device in, starts the game with
// its social network and shows the panel; TypeFriendsCode fills the field; the test then accepts.
// The two tests differ in whether the panel is still open when the answer arrives.
class InviteCodeTest : public OnlineTest::OnlineGameTest {
protected:
    InviteController& OpenPanel() {
        const Account account = OnlineTest::CreateAccount();
        SignedInAs(account);
        GameSparksManager& backend = StartOnline();
        backend.Owner().AddComponent<SocialNetwork>();
        Settle();
        InviteController::ShowPanel(*world);
        Settle();
        return *InviteController::Instance();
    }
    // Another player's code, typed into the panel's entry field.
    void TypeFriendsCode() const {
        auto http = ServerTest::SharedServer().Client();
        const ServerTest::DeviceAccount other = ServerTest::SignIn(*http);
        const auto code =
            ServerTest::Post(*http, "/v1/friends/code", "{}", "Bearer " + other.token);
        // The lookup includes inactive objects, so the field is found even when it is not showing.
        Engine::GameObject* field = world->Find("CodeField", Engine::Inactive::Include);
        ASSERT_NE(field, nullptr);
        field->GetComponent<Engine::InputField>()->SetText(code.body.at("code").get<std::string>());
    }
    [[nodiscard]] static int Coins() { return GameManager::Instance()->Player()->Coins(); }
};

TEST_F(InviteCodeTest, AFriendMadeAfterThePanelClosedStillPaysTheDaysReward) {
    InviteController& invite = OpenPanel();
    TypeFriendsCode();
    // Read just before the code is accepted, so coins given earlier do not count.
    const int coins = Coins();
    invite.AcceptCode();
    // Closing comes before any Settle, so the answer has not been delivered yet and the reward
    // cannot depend on the panel.
    invite.Close();
    Frames(60);  // the panel is gone before the server answers
    Settle();
    Frames(60);
    EXPECT_EQ(Coins(), coins + Constants::InviteAwardCoins);
    EXPECT_EQ(PreferencesFactory::GetInt(Constants::KeyInvitesTotal, 0), 1);
}

TEST_F(InviteCodeTest, AFriendMadeWhileThePanelIsOpenPaysOnce) {
    InviteController& invite = OpenPanel();
    TypeFriendsCode();
    const int coins = Coins();
    invite.AcceptCode();
    Settle();
    Frames(60);
    EXPECT_EQ(Coins(), coins + Constants::InviteAwardCoins);
    EXPECT_EQ(PreferencesFactory::GetInt(Constants::KeyInvitesTotal, 0), 1);
}

}  // namespace
