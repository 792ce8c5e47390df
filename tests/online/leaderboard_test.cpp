// The leaderboard dialog and the results' friends list on the real server: players registered
// and scored on it, the rows the dialog shows for them, and a friend's time on a level.
#include <gtest/gtest.h>
#include <unistd.h>

#include <map>
#include <string>
#include <vector>

#include "online/social/social_network.h"
#include "platform/engine/ui/raw_image.h"
#include "platform/engine/ui/text.h"
#include "progression/results/level_completed.h"
#include "puzzle/level_play/game_controller.h"
#include "shell/leaderboard/friends_populate.h"
#include "shell/leaderboard/leaderboard_controller.h"
#include "tests/online/online_game_fixture.h"
#include "velmora/ui/dialogs/components/dialog_manager.h"

namespace OnlineTest {
namespace {

using Velmora::UI::Dialogs::Components::DialogManager;

// Registers real accounts on the test server over HTTP, gives them scores, friends or pictures,
// and then checks what the game's own dialogs make of them. The free functions act as other
// players' devices, while the fixture runs the game through StartOnline, Settle and Open. SetUp
// scores three players before the game starts, so the server already holds them when the dialog
// asks. The players vector ties the two sides together: its order is the expected order of the
// rows, and its names pick this test's rows out of whatever else the server returns.
struct Player {
    std::string name;
    std::string userId;
    std::string token;
};

// A named account: its display name is what the leaderboards show.
Player Register() {
    // The counter keeps names apart within one run and the process id keeps runs apart. Process
    // 123456 gives its first player the tag 23456x1 and the name Lb23456x1; the x stops the two
    // numbers from running together.
    static int count = 0;
    const std::string tag = std::to_string(::getpid() % 100000) + "x" + std::to_string(++count);
    Player player{"Lb" + tag, {}, {}};
    auto http = ServerTest::SharedServer().Client();
    const auto reply = ServerTest::Post(*http, "/v1/registration",
                                        Json{{"userName", "lb-" + tag + "@example.com"},
                                             {"displayName", player.name},
                                             {"password", "secret-" + tag}}
                                            .dump());
    // A function that returns a value cannot use ASSERT, so a refusal is thrown; Google Test
    // reports it as a failure of the running test.
    if (reply.status != 200) throw std::runtime_error("registration failed: " + reply.body.dump());
    player.userId = reply.body["userId"].get<std::string>();
    player.token = reply.body["accessToken"].get<std::string>();
    return player;
}

// One transparent pixel.
const std::string kPicture(
    "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x01\0\0\0\x01\x08\x06\0\0\0\x1f\x15\xc4\x89"
    "\0\0\0\nIDAT\x78\x9c\x63\0\x01\0\0\x05\0\x01\x0d\x0a\x2d\xb4\0\0\0\0IEND\xae\x42\x60\x82",
    67);

void UploadPicture(const Player& player) {
    auto http = ServerTest::SharedServer().Client();
    const auto put = http->Put("/v1/picture", {{"Authorization", "Bearer " + player.token}},
                               kPicture, "image/png");
    if (!put || put->status != 200) throw std::runtime_error("picture refused");
}

void Score(const Player& player, int score) {
    auto http = ServerTest::SharedServer().Client();
    const auto reply = ServerTest::Event(*http, player.token, "SubmitScore",
                                         {{"score", score}, {"levelScore", 1}});
    if (reply.status != 200) throw std::runtime_error("score refused: " + reply.body.dump());
}

// `friend_` accepts `player`'s code and has a best time on `level`.
void BefriendWithATime(const Player& player, const Player& friend_, int level, double time) {
    // The friend's token fetches the code and the player's token accepts it. A failed ASSERT
    // leaves this function only, so the calling test carries on to its own checks.
    auto http = ServerTest::SharedServer().Client();
    const auto code = ServerTest::Post(*http, "/v1/friends/code", "{}", "Bearer " + friend_.token);
    ASSERT_EQ(code.status, 200) << code.body.dump();
    const auto accepted =
        ServerTest::Post(*http, "/v1/friends/accept", Json{{"code", code.body["code"]}}.dump(),
                         "Bearer " + player.token);
    ASSERT_EQ(accepted.status, 200) << accepted.body.dump();
    // The list of levels sits inside an object that also carries max. Level 1 in 75.4 seconds goes
    // out as levels: {levels: [{level: 1, time: 75.4}], max: 1}.
    const auto played = ServerTest::Event(
        *http, friend_.token, "UserPlayedLevels",
        {{"levels", {{"levels", {{{"level", level}, {"time", time}}}}, {"max", level}}}});
    ASSERT_EQ(played.status, 200) << played.body.dump();
}

class LeaderboardOnServerTest : public OnlineGameTest {
protected:
    // Three players above everyone else the server holds, best first.
    void SetUp() override {
        // Google Test builds a new fixture for each test, so the round has to be static to count
        // on. The first test takes 2099999900 down to 2099999898 and the second 2099999800 down to
        // 2099999798, so scores of different tests do not tie. They stay below 2147483647, the
        // limit of a 32-bit int.
        static int round = 0;
        top = 2100000000 - 100 * ++round;
        for (int i = 0; i < 3; ++i) {
            players.push_back(Register());
            Score(players.back(), top - i);
        }
    }

    LeaderboardController& Open() {
        EXPECT_NE(DialogManager::Instance()->Show(LeaderboardController::TemplateName), nullptr);
        // Settle ends after three frames with nothing awaited, which can be before the delayed
        // request has gone out. The frames below pass the delay, and the second Settle then waits
        // for the answer.
        Settle();
        for (int i = 0; i < 30; ++i) world->Frame();  // the month is asked for after 0.35 s
        Settle();
        return *LeaderboardController::Instance();
    }

    // "rank. name | score" of the rows that show one of this test's players.
    [[nodiscard]] std::vector<std::string> OurRows(const Engine::GameObject* container) const {
        std::vector<std::string> rows;
        for (std::size_t i = 0; i < container->ChildCount(); ++i) {
            const Engine::GameObject& row = *container->Child(i);
            // An object asked to go may still be among the children, and its row would be counted
            // as shown.
            if (row.IsDestroyRequested()) continue;
            const std::string name =
                row.FindInChildren("Username")->GetComponent<Engine::Text>()->GetText();
            // The text reads like 1. Lb23456x1. Matching the name with the dot and blank in front
            // keeps out a longer name that merely ends alike. The part up to the first dot and
            // blank is cut off, so the result holds no rank: Lb23456x1 | 2099999900.
            for (const Player& player : players)
                if (name.ends_with(". " + player.name))
                    rows.push_back(
                        name.substr(name.find(". ") + 2) + " | " +
                        row.FindInChildren("Score")->GetComponent<Engine::Text>()->GetText());
        }
        return rows;
    }
    [[nodiscard]] std::vector<std::string> Expected() const {
        std::vector<std::string> rows;
        for (int i = 0; i < 3; ++i)
            rows.push_back(players[i].name + " | " + std::to_string(top - i));
        return rows;
    }
    std::vector<Player> players;
    int top = 0;
};

TEST_F(LeaderboardOnServerTest, OpeningWithoutAnAccountMakesOneAndShowsTheMonthsBestInOrder) {
    StartOnline();
    Settle();
    // Starting the game and letting it settle must not create the account; otherwise the check
    // after Open would prove nothing about the dialog.
    ASSERT_FALSE(PreferencesFactory::HasKey(Constants::ProfileAnonymousUserId));
    LeaderboardController& board = Open();
    EXPECT_FALSE(PreferencesFactory::GetString(Constants::ProfileAnonymousUserId).empty())
        << "the device's own account";
    EXPECT_EQ(OurRows(board.MonthlyContentPanel.Get()), Expected());
    ASSERT_FALSE(board.MonthlyUsers().empty());
    EXPECT_EQ(board.MonthlyUsers()[0].Rank, 1);
    // Ranks go 1, 2, 3, … down the rows.
    for (std::size_t i = 0; i < board.MonthlyUsers().size(); ++i)
        EXPECT_EQ(board.MonthlyUsers()[i].Rank, static_cast<int>(i) + 1);
    for (const Player& player : players) {
        const auto found = std::ranges::find_if(
            board.MonthlyUsers(), [&](const auto& user) { return user.Username == player.name; });
        ASSERT_NE(found, board.MonthlyUsers().end());
        EXPECT_EQ(found->FBUserId, player.userId) << "our network's id is the account's";
    }
    EXPECT_FALSE(board.spinner->Owner().FindChild("Spinner")->ActiveSelf());
}

// GetMonthlyScores appends what it receives and clears nothing, so a second identical answer
// doubles the list. The rows A, B, C become A, B, C, A, B, C.
TEST_F(LeaderboardOnServerTest, ASecondAnswerAddsItsRowsAfterTheFirstOnes) {
    SignedInAs(CreateAccount());
    StartOnline();
    Settle();
    LeaderboardController& board = Open();
    const std::vector<std::string> first = OurRows(board.MonthlyContentPanel.Get());
    ASSERT_EQ(first, Expected());
    const std::size_t rows = board.MonthlyUsers().size();
    board.GetMonthlyScores();
    Settle();
    EXPECT_EQ(board.MonthlyUsers().size(), 2 * rows);
    std::vector<std::string> twice = first;
    twice.insert(twice.end(), first.begin(), first.end());
    EXPECT_EQ(OurRows(board.MonthlyContentPanel.Get()), twice);
}

TEST_F(LeaderboardOnServerTest, TheAllTimeTabIsFetchedWhenFirstChosenAndOnlyThen) {
    SignedInAs(CreateAccount());
    StartOnline();
    Settle();
    LeaderboardController& board = Open();
    EXPECT_TRUE(OurRows(board.TotalContentPanel.Get()).empty());
    board.OnTotalButtonClickListener();
    // Read before Settle, while the request is still under way: the click itself must have sent
    // exactly one.
    EXPECT_EQ(client->AnswersAwaited(), 1u);
    Settle();
    EXPECT_EQ(OurRows(board.TotalContentPanel.Get()), Expected());
    // No Settle may come between these clicks and the check, since it would bring the count back
    // to zero even if a request had gone out.
    board.OnMonthlyButtonClickListener();
    board.OnTotalButtonClickListener();
    EXPECT_EQ(client->AnswersAwaited(), 0u) << "both tabs hold their rows";
}

// A finished level asks who of the player's friends played it; the results list them.
TEST_F(LeaderboardOnServerTest, TheResultsShowAFriendsTimeOnTheLevel) {
    const Player& me = players[0];
    const Player& bob = players[1];
    // Level 1 is the one played when none was chosen.
    BefriendWithATime(me, bob, 1, 75.4);
    // The social id is what makes the finished level ask about friends; the last test here leaves
    // it out and gets no list.
    PreferencesFactory::SetString(Constants::ProfileFBUserId, me.userId);
    SignedInAs({me.userId, me.token});
    StartOnline();
    Settle();
    auto& game = world->CreateObject("GameController").AddComponent<GameController>();
    world->Frame();
    game.Finishing();
    Settle();
    LevelCompleted* results = LevelCompleted::Instance();
    ASSERT_NE(results, nullptr);
    Engine::GameObject* playing = results->Owner().FindInChildren("FriendsPlaying");
    ASSERT_NE(playing, nullptr);
    EXPECT_TRUE(playing->ActiveSelf());
    Engine::GameObject* page = playing->FindInChildren("FriendsPage-1");
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->ChildCount(), 1u);
    const auto text = [page](const char* part) {
        return page->Child(0)->FindInChildren(part)->GetComponent<Engine::Text>()->GetText();
    };
    EXPECT_EQ(text("Name"), "1. " + bob.name);
    // 75.4 seconds are one minute and fifteen seconds; the tenths are not shown.
    EXPECT_EQ(text("Time"), "01:15");
    EXPECT_TRUE(playing->FindInChildren("NumberOne")->ActiveSelf());
}

// The social network fetches the pictures of the players the rows show; a player without one
// keeps the template's.
TEST_F(LeaderboardOnServerTest, RowsShowThePicturesOfPlayersWhoHaveOne) {
    UploadPicture(players[1]);
    SignedInAs(CreateAccount());
    StartOnline();
    // StartOnline does not add this component, so the test has to do it before the dialog opens.
    Backend().Owner().AddComponent<SocialNetwork>();
    Settle();
    LeaderboardController& board = Open();
    Settle();
    world->Frame();
    std::map<std::string, std::string> avatars;
    const Engine::GameObject* rows = board.MonthlyContentPanel.Get();
    for (std::size_t i = 0; i < rows->ChildCount(); ++i) {
        const Engine::GameObject& row = *rows->Child(i);
        avatars[row.FindInChildren("Username")->GetComponent<Engine::Text>()->GetText()] =
            row.FindInChildren("AvatarImage")->GetComponent<Engine::RawImage>()->Texture();
    }
    const auto avatar = [&](const Player& player) {
        for (const auto& [name, texture] : avatars)
            if (name.ends_with(". " + player.name)) return texture;
        // A missing row gives a text that is no texture, so the comparison fails with a readable
        // message.
        return std::string("<no row>");
    };
    EXPECT_EQ(Engine::ReadWholeFile(avatar(players[1])), kPicture);
    EXPECT_EQ(avatar(players[0]), "Images/Leaderboard/Avatar");
}

// Without a social id the level asks nobody and the results keep the list hidden.
TEST_F(LeaderboardOnServerTest, WithoutASocialIdTheResultsListNoFriends) {
    // The friend does have a time on level 1, so it is the missing social id, not missing data,
    // that keeps the list hidden.
    BefriendWithATime(players[0], players[1], 1, 20.0);
    SignedInAs({players[0].userId, players[0].token});
    StartOnline();
    Settle();
    auto& game = world->CreateObject("GameController").AddComponent<GameController>();
    world->Frame();
    game.Finishing();
    Settle();
    LevelCompleted* results = LevelCompleted::Instance();
    ASSERT_NE(results, nullptr);
    EXPECT_FALSE(results->Owner().FindInChildren("FriendsPlaying")->ActiveSelf());
}

}  // namespace
}  // namespace OnlineTest
