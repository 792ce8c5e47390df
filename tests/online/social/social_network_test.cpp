// The game's client of its social network against the real server: the social id that follows
// the game account, friends by invitation code, lives asked and sent, the inbox and what is
// taken out of it, friends' pictures, and the request book that sends through it.
#include "online/social/social_network.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "online/social/ask_for_lives_friends.h"
#include "online/social/facebook_requests.h"
#include "online/social/messages/messages_received_message.h"
#include "platform/engine/data_folder.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/text.h"
#include "progression/lives/ask_for_lives.h"
#include "progression/lives/friend_requests.h"
#include "tests/online/online_game_fixture.h"
#include "velmora/facebook/messages/facebook_login_message.h"
#include "velmora/facebook/messages/facebook_profile_picture_message.h"
#include "velmora/game_structure/game_manager.h"

namespace {

using Json = nlohmann::json;
using OnlineTest::Account;
using Velmora::Facebook::Messages::FacebookLoginMessage;
using Velmora::Facebook::Messages::FacebookProfilePictureMessage;
using Velmora::GameStructure::GameManager;

// The smallest PNG there is: one transparent pixel.
const std::string kPicture(
    "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x01\0\0\0\x01\x08\x06\0\0\0\x1f\x15\xc4\x89"
    "\0\0\0\nIDAT\x78\x9c\x63\0\x01\0\0\x05\0\x01\x0d\x0a\x2d\xb4\0\0\0\0IEND\xae\x42\x60\x82",
    67);

// Another player of the same server, reached over HTTP as their own device would.
struct Player {
    std::string userId;
    std::string token;

    [[nodiscard]] ServerTest::Reply Post(const std::string& path, const Json& body) const {
        auto http = ServerTest::SharedServer().Client();
        return ServerTest::Post(*http, path, body.dump(), "Bearer " + token);
    }
    // Uses at, which throws when the field is missing, so a refused request ends the test instead
    // of giving an empty code.
    [[nodiscard]] std::string Code() const {
        return Post("/v1/friends/code", Json::object()).body.at("code").get<std::string>();
    }
    // This player accepts the other's code, which is fetched under the other's token. The one
    // acceptance makes both friends of each other.
    void Befriend(const Player& other) const {
        ASSERT_EQ(Post("/v1/friends/accept", {{"code", other.Code()}}).status, 200);
    }
    [[nodiscard]] Json Inbox() const {
        return Post("/v1/requests/inbox", Json::object()).body.at("requests");
    }
    // The receivers go as an array even for one: an asklife to u1 is sent as type asklife and to
    // [u1]. The server refuses a request to a stranger, so Befriend has to come first.
    void Ask(const std::string& type, const std::string& to) const {
        ASSERT_EQ(Post("/v1/requests/send", {{"type", type}, {"to", {to}}}).status, 200);
    }
};

Player NewPlayer() {
    auto http = ServerTest::SharedServer().Client();
    const ServerTest::DeviceAccount account = ServerTest::SignIn(*http);
    return {account.userId, account.token};
}

// Lets a test act for the game's own account over HTTP, past the game's client, to see what the
// server itself holds.
Player AsPlayer(const Account& account) {
    return {account.userId, account.token};
}

// Runs the game with its social client and records the logins, inboxes and pictures it publishes,
// since these reach the game as messages and not through callbacks. Tests call SignedInAs first
// when they want an account, then StartSocial, and after that wait with Settle or Until.
class SocialNetworkTest : public OnlineTest::OnlineGameTest {
protected:
    // The game with its social client and request book beside the backend's manager.
    SocialNetwork& StartSocial(std::string url = OnlineTest::ServerUrl()) {
        GameSparksManager& backend = StartOnline(std::move(url));
        // The subscriptions are made before the two components are added, so a login or an inbox
        // published while they start is recorded too.
        logins_ = GameManager::SafeSubscribe<FacebookLoginMessage>([this](const auto&) {
            ++logins;
            return true;
        });
        received_ = GameManager::SafeSubscribe<MessagesReceivedMessage>([this](const auto& m) {
            received.push_back(m.messages);
            return true;
        });
        pictures_ = GameManager::SafeSubscribe<FacebookProfilePictureMessage>(
            [this](const FacebookProfilePictureMessage& m) {
                pictures.emplace_back(m.UserId, m.Texture);
                return true;
            });
        requests = &backend.Owner().AddComponent<FacebookRequests>();
        return backend.Owner().AddComponent<SocialNetwork>();
    }
    // Frames and deliveries until `done` holds; false when the server took too long.
    bool Until(const std::function<bool()>& done) {
        // Ten seconds bound the wait. Unlike Settle, this stops as soon as the condition holds,
        // perhaps with requests still under way. The condition is read only after a delivery and a
        // frame, so one round runs even if it was true from the start.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < end) {
            client->DeliverAnswers();
            world->Frame();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }

    int logins = 0;
    // Each entry is a whole inbox as published, the latest at the back.
    std::vector<Json> received;
    std::vector<std::pair<std::string, std::string>> pictures;
    FacebookRequests* requests = nullptr;

private:
    Velmora::Messaging::Subscription logins_;
    Velmora::Messaging::Subscription received_;
    Velmora::Messaging::Subscription pictures_;
};

TEST_F(SocialNetworkTest, TheGameAccountIsTheSocialAccount) {
    const Account account = OnlineTest::CreateAccount();
    SignedInAs(account);
    SocialNetwork& network = StartSocial();
    Settle();
    EXPECT_TRUE(network.SignedIn());
    EXPECT_EQ(SocialNetwork::UserId(), account.userId);
    EXPECT_EQ(logins, 1);

    // Drops the client's account. The test tells the network nothing; the frames that follow give
    // it time to notice.
    client->Reset();
    Settle();
    Frames(60);
    EXPECT_FALSE(network.SignedIn()) << "signing out of the game signs out of its friends";
    EXPECT_EQ(SocialNetwork::UserId(), "");
}

TEST_F(SocialNetworkTest, WithoutAnAccountTheFirstRequestSignsTheDeviceIn) {
    SocialNetwork& network = StartSocial();
    Settle();
    EXPECT_FALSE(network.SignedIn());
    std::optional<std::string> code;
    // This request needs an account, so the network first gets one for the device and then asks
    // for the code; the callback runs after both.
    network.InvitationCode([&](const std::optional<std::string>& answer) { code = answer; });
    ASSERT_TRUE(Until([&] { return code.has_value(); }));
    EXPECT_EQ(code->size(), 10u);
    EXPECT_TRUE(network.SignedIn());
    EXPECT_EQ(logins, 1);
    const Player device{SocialNetwork::UserId(), client->AccessToken()};
    // The code is fetched again under the client's new token: it matches only if the network asked
    // as that account and the server repeats a code it has given.
    EXPECT_EQ(device.Code(), *code) << "the device account's own code";
}

TEST_F(SocialNetworkTest, ACodeMakesFriendsOnlyWhenItIsAnothersValidCode) {
    const Account account = OnlineTest::CreateAccount();
    SignedInAs(account);
    SocialNetwork& network = StartSocial();
    Settle();
    const Player other = NewPlayer();
    std::string own;
    // A failure is stored as none, so the wait below ends either way and an empty string can only
    // mean no answer yet.
    network.InvitationCode([&](const auto& code) { own = code.value_or("none"); });
    ASSERT_TRUE(Until([&] { return !own.empty(); }));

    struct Case {
        const char* name;
        std::string code;
        SocialNetwork::AcceptOutcome outcome;
    };
    std::string typed = other.Code();
    // tolower takes an int that must fit an unsigned char, hence the cast before the call.
    for (char& c : typed) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The refused codes come first and the good one last, so a list of exactly one friend
    // afterwards also shows that the refusals added nobody. A code ABCDEFGHJK is entered as two
    // blanks, abcde, a blank and fghjk, and still has to be recognised.
    const Case cases[] = {
        {"own", own, SocialNetwork::AcceptOutcome::OwnCode},
        {"unknown", "ZZZZZZZZZZ", SocialNetwork::AcceptOutcome::UnknownCode},
        {"typed in lower case with blanks", "  " + typed.substr(0, 5) + " " + typed.substr(5),
         SocialNetwork::AcceptOutcome::Friends},
    };
    for (const Case& c : cases) {
        std::optional<SocialNetwork::AcceptResult> result;
        network.AcceptCode(c.code, [&](const auto& answer) { result = answer; });
        ASSERT_TRUE(Until([&] { return result.has_value(); })) << c.name;
        EXPECT_EQ(result->outcome, c.outcome) << c.name;
    }

    std::optional<std::vector<SocialNetwork::Friend>> friends;
    network.Friends([&](const auto& list) { friends = list; });
    ASSERT_TRUE(Until([&] { return friends.has_value(); }));
    ASSERT_EQ(friends->size(), 1u);
    EXPECT_EQ(friends->front().id, other.userId);
    const Json theirs = other.Post("/v1/friends/list", Json::object()).body["friends"];
    ASSERT_EQ(theirs.size(), 1u) << "both are friends now";
    EXPECT_EQ(theirs[0]["id"], account.userId);
}

TEST_F(SocialNetworkTest, OfflineEveryRequestFailsAtOnce) {
    SocialNetwork& network =
        StartSocial("http://127.0.0.1:" + std::to_string(OnlineTest::ClosedPort()));
    // The outer optional says that the callback has run, the inner one whether it brought a code.
    // With a single level, a failure would look like no answer and the wait would run out.
    std::optional<std::optional<std::string>> code;
    std::optional<SocialNetwork::AcceptResult> accepted;
    std::optional<std::vector<std::string>> reached;
    network.InvitationCode([&](const auto& answer) { code = answer; });
    network.AcceptCode("ABCDEFGHJK", [&](const auto& answer) { accepted = answer; });
    network.Send(SocialNetwork::AskLife, {"someone"}, [&](const auto& ids) { reached = ids; });
    ASSERT_TRUE(Until([&] { return code && accepted && reached; }));
    EXPECT_EQ(*code, std::nullopt);
    EXPECT_EQ(accepted->outcome, SocialNetwork::AcceptOutcome::Failed);
    EXPECT_TRUE(reached->empty());
    EXPECT_FALSE(network.SignedIn());
}

TEST_F(SocialNetworkTest, LivesAskedAndSentReachTheFriendsInboxes) {
    const Account account = OnlineTest::CreateAccount();
    SignedInAs(account);
    SocialNetwork& network = StartSocial();
    Settle();
    const Player anna = NewPlayer();
    const Player ben = NewPlayer();
    const Player stranger = NewPlayer();
    anna.Befriend(AsPlayer(account));
    ben.Befriend(AsPlayer(account));

    std::optional<std::vector<std::string>> reached;
    // Anna is named twice on purpose. The result keeps the order of first mention without the
    // repeat: anna, ben, anna gives anna, ben.
    network.Send(SocialNetwork::AskLife, {anna.userId, ben.userId, anna.userId},
                 [&](const auto& ids) { reached = ids; });
    ASSERT_TRUE(Until([&] { return reached.has_value(); }));
    EXPECT_EQ(*reached, (std::vector<std::string>{anna.userId, ben.userId}));
    const Json inbox = anna.Inbox();
    ASSERT_EQ(inbox.size(), 1u) << "a repeated friend is asked once";
    EXPECT_EQ(inbox[0]["from"]["id"], account.userId);
    EXPECT_EQ(inbox[0]["data"]["type"], "asklife");

    // Without this the old answer would satisfy the next wait at once.
    reached.reset();
    // Ben is a friend but shares the request with a stranger, and the refusal covers the whole
    // request: ben receives nothing, and his inbox keeps the one ask from before.
    network.Send(SocialNetwork::SendLife, {ben.userId, stranger.userId},
                 [&](const auto& ids) { reached = ids; });
    ASSERT_TRUE(Until([&] { return reached.has_value(); }));
    EXPECT_TRUE(reached->empty()) << "the server refuses a request that names a stranger";
    EXPECT_EQ(ben.Inbox().size(), 1u) << "only the ask before";
}

TEST_F(SocialNetworkTest, MoreThanOneRequestsWorthOfFriendsGoInSeveral) {
    const Account account = OnlineTest::CreateAccount();
    SignedInAs(account);
    SocialNetwork& network = StartSocial();
    Settle();
    std::vector<Player> friends;
    std::vector<std::string> ids;
    // One friend more than a single request may carry forces a second request. The inboxes of the
    // first and the last friend then show that both ends of the list were served.
    for (std::size_t i = 0; i < SocialNetwork::MostRecipients + 1; ++i) {
        friends.push_back(NewPlayer());
        friends.back().Befriend(AsPlayer(account));
        ids.push_back(friends.back().userId);
    }
    std::optional<std::vector<std::string>> reached;
    network.Send(SocialNetwork::SendLife, ids, [&](const auto& sent) { reached = sent; });
    ASSERT_TRUE(Until([&] { return reached.has_value(); }));
    // The callback replaces reached, and the wait ends at its first call. A full count therefore
    // means that the parts are joined and reported once.
    EXPECT_EQ(reached->size(), ids.size());
    EXPECT_EQ(friends.front().Inbox().size(), 1u);
    EXPECT_EQ(friends.back().Inbox().size(), 1u);
}

TEST_F(SocialNetworkTest, TheInboxArrivesAsTheMessageAndWhatIsTakenOutStaysOut) {
    const Account account = OnlineTest::CreateAccount();
    SignedInAs(account);
    SocialNetwork& network = StartSocial();
    Settle();
    // The start may already have published an inbox, which would end the wait below too early.
    received.clear();
    const Player anna = NewPlayer();
    // The user name is built from the start of the id, so that repeated runs do not clash on the
    // server; the display name is what the inbox gives as the sender.
    const ServerTest::Reply named = anna.Post(
        "/v1/account-details", {{"userName", "anna." + anna.userId.substr(0, 8) + "@example.org"},
                                {"displayName", "Anna Smith"},
                                {"newPassword", "Pharaoh-2027!"}});
    ASSERT_EQ(named.status, 200) << named.body.dump();
    anna.Befriend(AsPlayer(account));
    anna.Ask("asklife", account.userId);
    anna.Ask("sendlife", account.userId);

    network.LoadRequests();
    ASSERT_TRUE(Until([&] { return !received.empty(); }));
    const Json& inbox = received.back();
    ASSERT_EQ(inbox.size(), 2u);
    EXPECT_EQ(inbox[0]["from"], (Json{{"id", anna.userId}, {"name", "Anna Smith"}}));
    EXPECT_EQ(inbox[0]["data"], (Json{{"type", "asklife"}}));
    EXPECT_EQ(inbox[1]["data"], (Json{{"type", "sendlife"}}));

    // Only the first entry is taken out, and the server is then asked directly, so it is the
    // server's copy that is checked and not what the game shows.
    network.TakeOut({inbox[0]["id"].get<std::string>()});
    Settle();
    const Json left = AsPlayer(account).Inbox();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0]["id"], inbox[1]["id"]);
}

TEST_F(SocialNetworkTest, SigningOutEmptiesTheInboxShown) {
    const Account account = OnlineTest::CreateAccount();
    SignedInAs(account);
    SocialNetwork& network = StartSocial();
    Settle();
    const Player anna = NewPlayer();
    anna.Befriend(AsPlayer(account));
    anna.Ask("sendlife", account.userId);
    network.LoadRequests();
    ASSERT_TRUE(Until([&] { return !received.empty() && received.back().size() == 1; }));

    client->Reset();
    Settle();
    Frames(60);
    ASSERT_FALSE(network.SignedIn());
    EXPECT_EQ(received.back(), Json::array())
        << "a life left to accept after signing out would come again with the account";
}

TEST_F(SocialNetworkTest, AnInboxOrFriendsThatArriveAfterTheirAccountHasGoneAreNotShown) {
    const Account account = OnlineTest::CreateAccount();
    SignedInAs(account);
    SocialNetwork& network = StartSocial();
    Settle();
    const Player anna = NewPlayer();
    anna.Befriend(AsPlayer(account));
    anna.Ask("sendlife", account.userId);
    // Both requests are sent while signed in and left unanswered; nothing may settle before the
    // reset, or the late arrival would not be tested.
    network.LoadRequests();
    bool listed = false;
    network.Friends([&](const auto&) { listed = true; });

    // The sign-out is seen while the answers are still on their way.
    client->Reset();
    Frames(60);
    ASSERT_FALSE(network.SignedIn());
    // Now the late answers are delivered. The last inbox published must still be the empty one
    // from signing out.
    Settle();
    Frames(2);
    ASSERT_FALSE(received.empty());
    EXPECT_EQ(received.back(), Json::array());
    EXPECT_FALSE(listed) << "the friends to ask for lives would be another account's";
}

TEST_F(SocialNetworkTest, TheInboxsEntriesThatDoNotFitAreLeftOut) {
    // An entry needs its own id, a sender's id and a known type. Of the six entries below, noId,
    // stranger, otherKind and the bare 7 fail this and are dropped; good and noName remain, in
    // their order, the missing name turned into an empty text.
    const Json good = {
        {"id", "r1"}, {"from", {{"id", "u1"}, {"name", "Anna"}}}, {"data", {{"type", "sendlife"}}}};
    Json noName = good;
    noName["from"].erase("name");
    Json noId = good;
    noId.erase("id");
    Json stranger = good;
    stranger["from"].erase("id");
    Json otherKind = good;
    otherKind["data"]["type"] = "poke";
    Json answer = {{"requests", {good, noId, stranger, otherKind, 7, noName}}};
    Json expectedNoName = good;
    expectedNoName["from"]["name"] = "";
    EXPECT_EQ(SocialNetwork::RequestsFromAnswer(answer), Json::array({good, expectedNoName}));
    // An answer that is no object, or whose requests are no list, gives an empty list instead of
    // an exception.
    EXPECT_EQ(SocialNetwork::RequestsFromAnswer(Json::array()), Json::array());
    EXPECT_EQ(SocialNetwork::RequestsFromAnswer({{"requests", "none"}}), Json::array());
}

TEST_F(SocialNetworkTest, AFriendsPictureArrivesAsAnImageFileOncePerRun) {
    const Account account = OnlineTest::CreateAccount();
    SignedInAs(account);
    SocialNetwork& network = StartSocial();
    Settle();
    const Player anna = NewPlayer();
    const Player ben = NewPlayer();
    {
        auto http = ServerTest::SharedServer().Client();
        const auto put = http->Put("/v1/picture", {{"Authorization", "Bearer " + anna.token}},
                                   kPicture, "image/png");
        ASSERT_TRUE(put && put->status == 200) << (put ? put->body : "no answer");
    }

    network.ProfilePicture(anna.userId);
    network.ProfilePicture(ben.userId);
    ASSERT_TRUE(Until([&] { return !pictures.empty(); }));
    // The first picture may come before ben's answer; settling makes sure that his brought no
    // message.
    Settle();
    ASSERT_EQ(pictures.size(), 1u) << "an account without a picture sends none";
    EXPECT_EQ(pictures[0].first, anna.userId);
    EXPECT_EQ(Engine::ReadWholeFile(pictures[0].second), kPicture);

    // Comparing the count right after the call shows whether a request went out. The kept picture
    // is announced again within one frame, and with the same file.
    const auto requestsBefore = client->AnswersAwaited();
    network.ProfilePicture(anna.userId);
    EXPECT_EQ(client->AnswersAwaited(), requestsBefore) << "a picture of this run is kept";
    Frames(1);
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_EQ(pictures[1], pictures[0]);
}

TEST_F(SocialNetworkTest, TheOwnPictureGoesUpAndANonPictureIsRefused) {
    const Account account = OnlineTest::CreateAccount();
    SignedInAs(account);
    SocialNetwork& network = StartSocial();
    Settle();
    std::optional<bool> picture;
    std::optional<bool> text;
    network.UploadPicture(kPicture, [&](bool uploaded) { picture = uploaded; });
    network.UploadPicture("not a picture", [&](bool uploaded) { text = uploaded; });
    ASSERT_TRUE(Until([&] { return picture && text; }));
    EXPECT_TRUE(*picture);
    EXPECT_FALSE(*text);
    auto http = ServerTest::SharedServer().Client();
    // No token is sent: a picture can be read without signing in, and it comes back byte for byte.
    const auto got = http->Get(("/v1/picture/" + account.userId).c_str());
    ASSERT_TRUE(got);
    EXPECT_EQ(got->body, kPicture);
}

TEST_F(SocialNetworkTest, TheRequestBookSendsThroughTheNetworkAndRemembersWhom) {
    const Account account = OnlineTest::CreateAccount();
    SignedInAs(account);
    StartSocial();
    Settle();
    const Player anna = NewPlayer();
    const Player ben = NewPlayer();
    anna.Befriend(AsPlayer(account));
    ben.Befriend(AsPlayer(account));
    // The game asks for lives through this service; its calls end up in the same book that
    // requests points to, as the checks below show.
    auto& lives = world->Service<FriendRequests>();

    lives.AskForLife({anna.userId});
    lives.AskForLife({ben.userId});
    lives.SendLifes({ben.userId});
    Settle();

    EXPECT_EQ(requests->_invitedFBFriends, (std::vector<std::string>{ben.userId, anna.userId}))
        << "the newest first";
    // Asking and sending are remembered separately, so a friend who was asked can still be sent a
    // life.
    EXPECT_TRUE(requests->UserAlreadyInvited(anna.userId));
    EXPECT_FALSE(requests->UserAlreadySent(anna.userId));
    EXPECT_TRUE(lives.UserAlreadySent(ben.userId));
    EXPECT_EQ(anna.Inbox().size(), 1u);
    std::multiset<std::string> bens;
    for (const Json& request : ben.Inbox()) bens.insert(request["data"]["type"].get<std::string>());
    EXPECT_EQ(bens, (std::multiset<std::string>{"asklife", "sendlife"}));
    EXPECT_EQ(FacebookRequests::Payload(SocialNetwork::SendLife), (Json{{"type", "sendlife"}}));
}

TEST_F(SocialNetworkTest, WithoutAnAccountNeitherFriendsNorInboxAreRead) {
    SocialNetwork& network = StartSocial();
    Settle();
    bool listed = false;
    // Unlike InvitationCode, reading does not sign the device in: the callback is not run and no
    // inbox is published. Even an empty list would turn listed true.
    network.Friends([&](const auto&) { listed = true; });
    network.LoadRequests();
    Settle();
    Frames(5);
    EXPECT_FALSE(listed);
    EXPECT_TRUE(received.empty());
    EXPECT_FALSE(network.SignedIn()) << "looking makes no account";
}

TEST_F(SocialNetworkTest, TheAskForLivesDialogListsTheFriendsToPick) {
    const Account account = OnlineTest::CreateAccount();
    SignedInAs(account);
    StartSocial();
    Settle();
    const Player anna = NewPlayer();
    const Player ben = NewPlayer();
    anna.Befriend(AsPlayer(account));
    ben.Befriend(AsPlayer(account));
    requests->AskForLife({ben.userId});
    Settle();

    Engine::GameObject* dialog = world->Instantiate("Dialog/AskForLives");
    ASSERT_NE(dialog, nullptr);
    auto& asking = *dialog->GetComponent<AskForLives>();
    Engine::GameObject& rows = *dialog->FindInChildren("Friends");
    ASSERT_TRUE(Until([&] { return rows.ChildCount() == 2; }));
    EXPECT_FALSE(dialog->FindInChildren("NoFriends")->ActiveSelf());

    // The oldest friendship first: anna's row, then ben's.
    Engine::GameObject& annas = *rows.Child(0);
    Engine::GameObject& bens = *rows.Child(1);
    auto* annasButton = annas.GetComponent<Engine::Button>();
    // Each click switches the selection, in the list and in the check mark alike; the second click
    // undoes the first.
    annasButton->OnClick().Invoke();
    EXPECT_EQ(asking.SelectedFriends(), (std::vector<std::string>{anna.userId}));
    EXPECT_TRUE(annas.FindChild("CheckboxSelected")->ActiveSelf());
    annasButton->OnClick().Invoke();
    EXPECT_TRUE(asking.SelectedFriends().empty());
    EXPECT_FALSE(annas.FindChild("CheckboxSelected")->ActiveSelf());
    EXPECT_FALSE(bens.GetComponent<Engine::Button>()->Interactable())
        << "ben was asked already in this run";
}

TEST_F(SocialNetworkTest, TheClientSendsNoPathItWasNotMeantTo) {
    StartSocial();
    Settle();
    std::vector<Backend::Errors> refusals;
    const auto keep = [&](const auto& answer) { refusals.push_back(answer.errors); };
    // A request has the form friends/code. These six climb out of it, lack a part, add parts,
    // begin with a slash, contain a blank or are empty.
    for (const char* request :
         {"../event", "friends", "friends/code/../../x", "/friends/code", "friends/co de", ""})
        client->Social(request, Json::object(), keep);
    client->Social("friends/code", Json::array(), keep);
    // Four ids that are empty or would change the path or add a query; with the six requests and
    // the one wrong body above they make the eleven refusals.
    for (const char* id : {"../picture", "a/b", "", "x?y=1"}) client->Picture(id, keep);
    EXPECT_TRUE(refusals.empty()) << "answered later, as every answer is";
    client->DeliverAnswers();
    ASSERT_EQ(refusals.size(), 11u);
    for (const Backend::Errors& errors : refusals) EXPECT_EQ(errors.size(), 1u);
    // Answers keep the order of the calls: the first came from Social and the last from Picture,
    // and each names the argument it refused.
    EXPECT_TRUE(refusals.front().contains("request"));
    EXPECT_TRUE(refusals.back().contains("id"));
}

TEST_F(SocialNetworkTest, ARequestTakenOutWhileTheServerIsAwayIsNotShownAgain) {
    const Account account = OnlineTest::CreateAccount();
    SignedInAs(account);
    SocialNetwork& network = StartSocial();
    Settle();
    const Player anna = NewPlayer();
    anna.Befriend(AsPlayer(account));
    anna.Ask("sendlife", account.userId);
    anna.Ask("asklife", account.userId);
    received.clear();
    network.LoadRequests();
    ASSERT_TRUE(Until([&] { return !received.empty(); }));
    ASSERT_EQ(received.back().size(), 2u);
    const std::string gift = received.back()[0]["id"].get<std::string>();

    // The removal is tried while the server is out of reach. The network has to remember the id,
    // hide the request when the inbox is next read, and send the removal again.
    client->Disconnect();
    network.TakeOut({gift});
    Settle();
    EXPECT_EQ(AsPlayer(account).Inbox().size(), 2u) << "the server did not hear of it";

    client->Reconnect();
    received.clear();
    network.LoadRequests();
    ASSERT_TRUE(Until([&] { return !received.empty(); }));
    ASSERT_EQ(received.back().size(), 1u) << "the accepted gift is not offered twice";
    EXPECT_EQ(received.back()[0]["data"]["type"], "asklife");
    // The repeated removal may still be under way when the inbox arrives, so it is given time
    // before the server is asked.
    Settle();
    const Json left = AsPlayer(account).Inbox();
    ASSERT_EQ(left.size(), 1u) << "and the server has it taken out now";
    EXPECT_NE(left[0]["id"], gift);
}

}  // namespace
