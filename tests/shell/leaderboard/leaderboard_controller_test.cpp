// The leaderboard dialog on a backend that answers when the test says and what the test says:
// the month asked for, rows as the answers give them (also those a real backend never sends),
// errors, the tabs and the pictures. The real backend's rows are in the online tests.
#include "shell/leaderboard/leaderboard_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/raw_image.h"
#include "platform/engine/ui/text.h"
#include "tests/shell/game_manager/custom_game_fixture.h"
#include "tests/support/recording_analytics.h"
#include "velmora/facebook/messages/facebook_profile_picture_message.h"
#include "velmora/ui/dialogs/components/dialog_instance.h"
#include "velmora/ui/dialogs/components/dialog_manager.h"

namespace ShellTest {
namespace {

using Velmora::Facebook::Messages::FacebookProfilePictureMessage;
using Velmora::GameStructure::GameManager;
using Velmora::UI::Dialogs::Components::DialogInstance;
using Velmora::UI::Dialogs::Components::DialogManager;
using User = LeaderboardController::LeaderBoardUser;

// Keeps each leaderboard request until the test answers it; everything else is refused.
class HeldLeaderboards final : public Backend::Client {
public:
    struct Request {
        std::string shortCode;
        int entryCount;
        Backend::LeaderboardCallback done;
    };

    [[nodiscard]] bool Available() const override { return true; }
    void Reconnect() override {}
    void SetAuthenticatedHandler(std::function<void(const std::string&)> /*h*/) override {}
    void SetMessageHandler(std::function<void(const nlohmann::json&)> /*h*/) override {}
    [[nodiscard]] std::string AccessToken() const override { return "token"; }
    [[nodiscard]] std::string PlayerId() const override { return "player"; }
    // Refused calls answer at once with an error instead of keeping silent, so a caller that waits
    // for its callback is not left hanging.
    void DeviceSignIn(Backend::AnswerCallback done) override { Refuse(done); }
    void SignIn(std::string_view /*u*/, std::string_view /*p*/,
                const std::optional<nlohmann::json>& /*s*/, Backend::AnswerCallback done) override {
        Refuse(done);
    }
    void Register(std::string_view /*u*/, std::string_view /*d*/, std::string_view /*p*/,
                  Backend::AnswerCallback done) override {
        Refuse(done);
    }
    void ChangeAccountDetails(std::string_view /*u*/, std::string_view /*d*/,
                              std::string_view /*p*/, Backend::AnswerCallback done) override {
        Refuse(done);
    }
    void RegisterPush(std::string_view /*o*/, std::string_view /*p*/,
                      Backend::AnswerCallback done) override {
        Refuse(done);
    }
    void Event(std::string_view /*k*/, const Backend::Attributes& /*a*/,
               Backend::AnswerCallback done) override {
        Refuse(done);
    }
    void Leaderboard(std::string_view shortCode, int entryCount,
                     Backend::LeaderboardCallback done) override {
        // The callback is stored and not called, which leaves the request open, and the dialog's
        // waiting sign on, until the test calls Answer.
        requests.push_back({std::string(shortCode), entryCount, std::move(done)});
    }
    void Social(std::string_view /*r*/, const nlohmann::json& /*b*/,
                Backend::SocialCallback done) override {
        if (done) done(Backend::SocialAnswer{{{"connection", "not in this test"}}, 0, {}});
    }
    void UploadPicture(std::string /*png*/, Backend::SocialCallback done) override {
        Social({}, {}, std::move(done));
    }
    void Picture(std::string_view /*u*/, Backend::PictureCallback done) override {
        if (done) done(Backend::PictureAnswer{{{"connection", "not in this test"}}, {}});
    }
    void Disconnect() override {}
    void Reset() override {}

    // Answers the oldest request still waiting.
    void Answer(const Backend::LeaderboardAnswer& answer) {
        // The assertion returns from this method when it fails, so an answer with no matching
        // request fails the test without reading past the end of requests.
        ASSERT_LT(answered, requests.size()) << "no request waits";
        // The counter moves on before the callback runs, so a request sent from inside the
        // callback already counts as a waiting one.
        requests[answered++].done(answer);
    }
    [[nodiscard]] std::size_t Waiting() const { return requests.size() - answered; }

    // Answered requests stay in the list, so a test can still compare the code and count of
    // earlier ones; answered is the index of the oldest one still open.
    std::vector<Request> requests;
    std::size_t answered = 0;

private:
    static void Refuse(const Backend::AnswerCallback& done) {
        if (done) done(Backend::Answer{{{"connection", "not in this test"}}, {}, {}, {}, {}});
    }
};

Backend::LeaderboardEntry Entry(int rank, std::string name, nlohmann::json data,
                                std::string fb = {}) {
    Backend::LeaderboardEntry entry;
    entry.rank = rank;
    entry.userName = std::move(name);
    entry.data = std::move(data);
    // The key is left out, not set to empty text, when no id is given, so that the row's FBUserId
    // has no value at all.
    if (!fb.empty()) entry.externalIds["FB"] = std::move(fb);
    return entry;
}

Backend::LeaderboardAnswer Board(std::vector<Backend::LeaderboardEntry> entries) {
    // The first part holds the errors; left empty, the answer counts as a success. Refused answers
    // are written out in the tests with that part filled.
    return {{}, std::move(entries)};
}

class LeaderboardDialogTest : public CustomGameTest {
protected:
    void SetUp() override {
        StartGame();
        // The backend and the analytics go in before any dialog exists, and the DialogManager gets
        // a frame before Open asks for its instance.
        world->Service<ProgramServices>().UseBackendClient(&backend);
        world->Service<ProgramServices>().UseAnalytics(&analytics);
        Engine::GameObject& dialogs = world->CreateObject("Dialogs");
        dialogs.AddRect() = {{0, 0}, {1, 1}, {0, 0}, {0, 0}};
        dialogs.AddComponent<Engine::Canvas>();
        dialogs.AddComponent<DialogManager>();
        Frames(1);
    }
    void TearDown() override {
        // The services were given pointers to members of this fixture, so they are cleared while
        // those members still exist and before the base class tears the rest down.
        world->Service<ProgramServices>().UseBackendClient(nullptr);
        world->Service<ProgramServices>().UseAnalytics(nullptr);
        CustomGameTest::TearDown();
    }

    // Shows the dialog by its template name and gives it one frame. No leaderboard request has
    // gone out by then; tests that need one call UntilTheMonthIsAsked next.
    LeaderboardController& Open() {
        DialogInstance* dialog =
            DialogManager::Instance()->Show(LeaderboardController::TemplateName);
        EXPECT_NE(dialog, nullptr);
        Frames(1);
        return *LeaderboardController::Instance();
    }
    // Past the wait before the month is asked for.
    void UntilTheMonthIsAsked() { Frames(25); }

    [[nodiscard]] static std::vector<std::string> Rows(const Engine::GameObject* container) {
        std::vector<std::string> rows;
        for (std::size_t i = 0; i < container->ChildCount(); ++i) {
            const Engine::GameObject& row = *container->Child(i);
            // A row marked for destruction can still be among the children until it is removed,
            // and must not be counted.
            if (row.IsDestroyRequested()) continue;
            rows.push_back(row.FindInChildren("Username")->GetComponent<Engine::Text>()->GetText() +
                           " | " +
                           row.FindInChildren("Score")->GetComponent<Engine::Text>()->GetText());
        }
        return rows;
    }
    [[nodiscard]] static bool Shown(const Engine::GameObject* object) {
        return object != nullptr && object->ActiveSelf();
    }
    // The panel the controller holds is the container of the rows; its parent is the object that
    // is switched on and off with the tab.
    [[nodiscard]] static const Engine::GameObject* Page(
        const Engine::Ref<Engine::GameObject>& panel) {
        return panel->Parent();
    }
    [[nodiscard]] static bool Selected(const Engine::Ref<Engine::GameObject>& tab) {
        return tab->FindChild("Selected")->ActiveSelf();
    }
    // The waiting sign of the dialog open now.
    [[nodiscard]] static bool SpinnerShown() {
        // The spinner component sits on the list's object and the sign is a child of that object;
        // the child's own flag tells whether the sign is on.
        return LeaderboardController::Instance()
            ->spinner->Owner()
            .FindChild("Spinner")
            ->ActiveSelf();
    }

    HeldLeaderboards backend;
    TestSupport::RecordingAnalytics analytics;
};

TEST(LeaderboardShortCodeTest, TheMonthComesFromTheLocalDate) {
    using namespace std::chrono;
    const auto at = [](year_month_day day, hours hour, minutes minute) {
        return Services::LocalTime(local_days{day} + hour + minute);
    };
    struct Case {
        Services::LocalTime when;
        const char* code;
    };
    // The code ends in a four-digit year and a two-digit month. One minute before midnight on 31
    // December still belongs to 202612 and the first minute of January to 202701, while the year
    // 999 is padded to 0999.
    for (const Case& c : {Case{at(year{2027} / 3 / 5, 12h, 0min), "Monthly.period.202703"},
                          Case{at(year{2026} / 12 / 31, 23h, 59min), "Monthly.period.202612"},
                          Case{at(year{2027} / 1 / 1, 0h, 0min), "Monthly.period.202701"},
                          Case{at(year{999} / 11 / 30, 8h, 0min), "Monthly.period.099911"}})
        EXPECT_EQ(LeaderboardController::MonthlyShortCode(c.when), c.code);
}

TEST_F(LeaderboardDialogTest, OpensOnThisMonthAndAsksForItsBestHundredALittleLater) {
    LeaderboardController& board = Open();
    EXPECT_TRUE(Selected(board.MontlyButton));
    EXPECT_FALSE(Selected(board.TotalButton));
    EXPECT_TRUE(Shown(Page(board.MonthlyContentPanel)));
    EXPECT_FALSE(Shown(Page(board.TotalContentPanel)));
    EXPECT_TRUE(backend.requests.empty()) << "the device's own sign-in goes first";
    UntilTheMonthIsAsked();
    ASSERT_EQ(backend.requests.size(), 1u);
    // The expected code is worked out from the device's corrected clock rather than written down,
    // so the test does not depend on the month it runs in.
    EXPECT_EQ(backend.requests[0].shortCode,
              LeaderboardController::MonthlyShortCode(Services::DeviceCorrectedClock().Now()));
    EXPECT_EQ(backend.requests[0].entryCount, 100);
    EXPECT_TRUE(SpinnerShown());
    EXPECT_EQ(analytics.screenViews, std::vector<std::string>{"Leaderboard/Dialog"});
    ASSERT_EQ(analytics.events.size(), 1u);
    EXPECT_EQ(analytics.events[0].name, "Leaderboard");
}

TEST_F(LeaderboardDialogTest, RowsShowRankNameAndScoreAndNothingWhereTheBackendGaveNothing) {
    LeaderboardController& board = Open();
    UntilTheMonthIsAsked();
    // Four kinds of score: a number, no score at all, a null and a string. The missing and the
    // null one leave the text blank, the string is shown without quotes, and a rank of 0 is shown
    // as it is. With an empty name the row reads "7. " and then " | 88", hence the two spaces.
    backend.Answer(
        Board({Entry(0, "Anna", {{"score", 120}}), Entry(0, "Bob", nlohmann::json::object()),
               Entry(0, "Cem", {{"score", nullptr}}), Entry(7, "", {{"score", "88"}})}));
    EXPECT_EQ(Rows(board.MonthlyContentPanel.Get()),
              (std::vector<std::string>{"0. Anna | 120", "0. Bob | ", "0. Cem | ", "7.  | 88"}));
    EXPECT_FALSE(SpinnerShown());
    ASSERT_EQ(board.MonthlyUsers().size(), 4u);
    EXPECT_EQ(board.MonthlyUsers()[0].Rank, 0);
    EXPECT_FALSE(board.MonthlyUsers()[0].FBUserId);
}

TEST_F(LeaderboardDialogTest, AnswersAddTheirRowsAfterThoseThereAndNeverClearATab) {
    LeaderboardController& board = Open();
    UntilTheMonthIsAsked();
    backend.Answer(Board({Entry(1, "Anna", {{"score", 30}}), Entry(2, "Bob", {{"score", 20}})}));
    // Asking again does not replace rows. Cem has rank 1 in the second answer and still lands
    // below Bob, because answers are appended in the order they come and not sorted or merged by
    // rank.
    board.GetMonthlyScores();
    backend.Answer(Board({Entry(1, "Cem", {{"score", 50}})}));
    Frames(1);
    EXPECT_EQ(Rows(board.MonthlyContentPanel.Get()),
              (std::vector<std::string>{"1. Anna | 30", "2. Bob | 20", "1. Cem | 50"}));
    // An empty answer and a refused one leave the rows as they are.
    board.GetMonthlyScores();
    backend.Answer(Board({}));
    board.GetMonthlyScores();
    // The sign comes on again for a repeated request although the tab already has rows, and a
    // refusal has to put it out just as an answer does.
    EXPECT_TRUE(SpinnerShown());
    backend.Answer({{{"authentication", "unknown token"}}, {}});
    EXPECT_FALSE(SpinnerShown());
    Frames(1);
    EXPECT_EQ(Rows(board.MonthlyContentPanel.Get()).size(), 3u);
    EXPECT_TRUE(Rows(board.TotalContentPanel.Get()).empty()) << "the other tab is untouched";
}

TEST_F(LeaderboardDialogTest, EachTabIsAskedForWhenFirstShownWhileItIsEmpty) {
    LeaderboardController& board = Open();
    UntilTheMonthIsAsked();
    backend.Answer(Board({Entry(1, "Anna", {{"score", 30}})}));

    // The first switch to an empty tab sends its request within the click itself, with no frame in
    // between, unlike the delayed one at opening.
    board.OnTotalButtonClickListener();
    EXPECT_TRUE(Selected(board.TotalButton));
    EXPECT_FALSE(Selected(board.MontlyButton));
    EXPECT_TRUE(Shown(Page(board.TotalContentPanel)));
    EXPECT_FALSE(Shown(Page(board.MonthlyContentPanel)));
    ASSERT_EQ(backend.requests.size(), 2u);
    EXPECT_EQ(backend.requests[1].shortCode, "allTime");
    EXPECT_EQ(backend.requests[1].entryCount, 100);
    backend.Answer(Board({Entry(1, "Zoe", {{"score", 900}})}));
    EXPECT_EQ(Rows(board.TotalContentPanel.Get()), std::vector<std::string>{"1. Zoe | 900"});

    // Going back and forth finds rows in both containers, so the count stays at 2: one request for
    // the month and one for all time.
    board.OnMonthlyButtonClickListener();
    board.OnTotalButtonClickListener();
    EXPECT_EQ(backend.requests.size(), 2u) << "both tabs hold rows";
    EXPECT_TRUE(Shown(Page(board.TotalContentPanel)));
}

// A monthly request that failed (the device's sign-in not done yet) is asked again on the tab.
TEST_F(LeaderboardDialogTest, ATabLeftEmptyByAFailureIsAskedForAgainWhenChosen) {
    LeaderboardController& board = Open();
    UntilTheMonthIsAsked();
    backend.Answer({{{"authentication", "no token yet"}}, {}});
    EXPECT_FALSE(SpinnerShown());
    // The monthly tab is already the selected one. Clicking it still sends a request, since what
    // counts is that it has no rows.
    board.OnMonthlyButtonClickListener();
    ASSERT_EQ(backend.requests.size(), 2u);
    EXPECT_EQ(backend.requests[1].shortCode, backend.requests[0].shortCode);
}

TEST_F(LeaderboardDialogTest, APictureGoesToTheRowsOfThatPlayerOnBothTabs) {
    LeaderboardController& board = Open();
    UntilTheMonthIsAsked();
    backend.Answer(Board({Entry(1, "Anna", {{"score", 30}}, "fb-anna"),
                          Entry(2, "Bob", {{"score", 20}}, "fb-bob")}));
    board.OnTotalButtonClickListener();
    backend.Answer(Board({Entry(1, "Anna", {{"score", 300}}, "fb-anna")}));
    Frames(1);
    // The message names the player by the FB id, not by row or rank. Anna has a row on each tab
    // and both must change, also the one on the month's page, which is hidden at this point.
    GameManager::SafeTriggerMessage(FacebookProfilePictureMessage("fb-anna", "Pictures/anna"));
    const auto avatar = [](const Engine::GameObject* container, std::size_t row) {
        return container->Child(row)
            ->FindInChildren("AvatarImage")
            ->GetComponent<Engine::RawImage>()
            ->Texture();
    };
    EXPECT_EQ(avatar(board.MonthlyContentPanel.Get(), 0), "Pictures/anna");
    EXPECT_EQ(avatar(board.TotalContentPanel.Get(), 0), "Pictures/anna");
    EXPECT_EQ(avatar(board.MonthlyContentPanel.Get(), 1), "Images/Leaderboard/Avatar");
}

TEST_F(LeaderboardDialogTest, WithoutABackendTheDialogShowsNoRowsAndNoWaitingSign) {
    world->Service<ProgramServices>().UseBackendClient(nullptr);
    LeaderboardController& board = Open();
    UntilTheMonthIsAsked();
    EXPECT_FALSE(SpinnerShown());
    EXPECT_TRUE(Rows(board.MonthlyContentPanel.Get()).empty());
}

TEST_F(LeaderboardDialogTest, ATabWithoutItsContainerIsLeftAlone) {
    LeaderboardController& board = Open();
    // The container goes away before the request is sent. The answer then has nowhere to make
    // rows, yet its user is still stored and the waiting sign is off afterwards.
    board.MonthlyContentPanel = nullptr;
    UntilTheMonthIsAsked();
    backend.Answer(Board({Entry(1, "Anna", {{"score", 30}})}));
    EXPECT_EQ(board.MonthlyUsers().size(), 1u) << "kept for when it has one";
    EXPECT_FALSE(SpinnerShown());
}

TEST_F(LeaderboardDialogTest, InfoOpensTheRewardsDialog) {
    LeaderboardController& board = Open();
    board.Info();
    Frames(1);
    bool shown = false;
    // Matched by the start of the name, so an ending added to the instance's name makes no
    // difference. Inactive dialogs are searched as well, so the check is about the dialog having
    // been made.
    for (const DialogInstance* dialog :
         world->FindComponents<DialogInstance>(Engine::Inactive::Include))
        shown = shown || dialog->Owner().Name().starts_with(LeaderboardController::RewardsDialog);
    EXPECT_TRUE(shown);
}

}  // namespace
}  // namespace ShellTest
