// The results' list of friends on a level: its pages, rows, times, the life buttons and the
// pictures, on the game's own row and page templates.
#include "shell/leaderboard/friends_populate.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/raw_image.h"
#include "platform/engine/ui/scroll_snap.h"
#include "platform/engine/ui/text.h"
#include "progression/lives/friend_requests.h"
#include "tests/shell/game_manager/custom_game_fixture.h"
#include "velmora/facebook/messages/facebook_profile_picture_message.h"

namespace ShellTest {
namespace {

using Velmora::Facebook::Messages::FacebookProfilePictureMessage;
using Velmora::GameStructure::GameManager;

// The id falls back to the display name, so friends made without an id stay apart as long as their
// names differ. The same value goes into FBUserId, and the me flag is left for the test to set.
UserLevelInfo Friend(std::string name, float time, std::string id = {}) {
    UserLevelInfo info;
    info.level = 4;
    info.time = time;
    info.displayName = std::move(name);
    info.id = id.empty() ? info.displayName : id;
    info.FBUserId = info.id;
    return info;
}

// Counting starts at 1 so that a friend's number equals the place shown in the row: the sixth
// entry is Friend6 with a time of 60 seconds and reads "6. Friend6".
std::vector<UserLevelInfo> Friends(int count) {
    std::vector<UserLevelInfo> list;
    for (int i = 1; i <= count; ++i)
        list.push_back(Friend("Friend" + std::to_string(i), 10.0f * static_cast<float>(i)));
    return list;
}

// The list as the results dialog holds it: "NumberOne" and "Me" beside the panel, the paged
// view, and the list inside it.
class FriendsListTest : public CustomGameTest {
protected:
    // The objects above the list are made first, then the templates and the send-life callbacks
    // are set, and only then does a frame run. A test can therefore call Populate straight away.
    void SetUp() override {
        StartGame();
        Engine::GameObject& canvas = world->CreateObject("Canvas");
        canvas.AddRect() = {{0, 0}, {1, 1}, {0, 0}, {0, 0}};
        canvas.AddComponent<Engine::Canvas>();
        Engine::GameObject& playing = world->CreateObject("FriendsPlaying", &canvas);
        playing.AddRect() = {{0, 0}, {1, 0}, {0, 0}, {0, 300}};
        for (const char* mark : {"NumberOne", "Me"})
            world->CreateObject(mark, &playing).SetActive(false);
        Engine::GameObject& panel = world->CreateObject("FriendsPanel", &playing);
        panel.AddRect() = {{0, 0}, {1, 1}, {0, 0}, {0, 0}};
        Engine::GameObject& view = world->CreateObject("FriendsView", &panel);
        view.AddRect() = {{0, 0}, {1, 1}, {0, 0}, {0, -60}};
        view.AddComponent<Engine::VerticalScrollSnap>();
        Engine::GameObject& friends = world->CreateObject("Friends", &view);
        friends.AddRect() = {{0, 0}, {1, 1}, {0, 0}, {0, 0}};
        list = &friends.AddComponent<FriendsPopulate>();
        list->RowTemplate = "Leaderboard/FriendsRow";
        list->PageTemplate = "Leaderboard/FriendsPage";
        // The first callback records the ids of a send; the second tells whether a friend already
        // got a life. It reads alreadySent when asked, so a test can still set that after SetUp
        // has run.
        world->Service<FriendRequests>().UseSendLife(
            [this](const std::vector<std::string>& ids) { sent.push_back(ids); },
            [this](const std::string& id) { return alreadySent == id; });
        Frames(1);
    }

    [[nodiscard]] std::vector<std::string> PageNames() const {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < list->Owner().ChildCount(); ++i)
            names.push_back(list->Owner().Child(i)->Name());
        return names;
    }
    // Pages are numbered from 1 but their rows from 0: with two rows a page, Page(3).Child(1) is
    // the sixth friend.
    [[nodiscard]] Engine::GameObject& Page(int number) const {
        Engine::GameObject* page = list->Owner().FindChild("FriendsPage-" + std::to_string(number));
        EXPECT_NE(page, nullptr) << "no page " << number;
        return *page;
    }
    // Rows per page, in page order.
    [[nodiscard]] std::vector<std::size_t> RowsPerPage() const {
        // Every child of a page is taken for a row, so the counts hold only while the page
        // template brings no children of its own.
        std::vector<std::size_t> rows;
        for (std::size_t i = 0; i < list->Owner().ChildCount(); ++i)
            rows.push_back(list->Owner().Child(i)->ChildCount());
        return rows;
    }
    // Every row, in list order.
    [[nodiscard]] std::vector<Engine::GameObject*> Rows() const {
        // After one filling, the index here is the friend's index in the list given to Populate,
        // whatever the page: with two a page, Rows()[2] is the first row of page 2.
        std::vector<Engine::GameObject*> rows;
        for (std::size_t i = 0; i < list->Owner().ChildCount(); ++i)
            for (std::size_t j = 0; j < list->Owner().Child(i)->ChildCount(); ++j)
                rows.push_back(list->Owner().Child(i)->Child(j));
        return rows;
    }
    [[nodiscard]] static std::string TextOf(const Engine::GameObject& row, const char* part) {
        return row.FindInChildren(part)->GetComponent<Engine::Text>()->GetText();
    }
    [[nodiscard]] static bool Shown(const Engine::GameObject& row, const char* part) {
        return row.FindInChildren(part)->ActiveSelf();
    }
    // The search has to include inactive objects, since a hidden mark is one of the two answers
    // expected here.
    [[nodiscard]] bool MarkShown(const char* mark) const {
        return world->Find(mark, Engine::Inactive::Include)->ActiveSelf();
    }
    [[nodiscard]] Engine::ScrollSnap& View() const {
        return *list->Owner().GetComponentInParent<Engine::ScrollSnap>();
    }

    FriendsPopulate* list = nullptr;
    std::vector<std::vector<std::string>> sent;
    std::string alreadySent;
};

TEST_F(FriendsListTest, SevenFriendsTwoToAPageMakeFourPagesAndASecondFillingKeepsThem) {
    list->Populate(Friends(7), 4);
    EXPECT_EQ(PageNames(), (std::vector<std::string>{"FriendsPage-1", "FriendsPage-2",
                                                     "FriendsPage-3", "FriendsPage-4"}));
    EXPECT_EQ(RowsPerPage(), (std::vector<std::size_t>{2, 2, 2, 1}));
    EXPECT_EQ(View().PageCount(), 4);
    EXPECT_EQ(TextOf(*Page(3).Child(1), "Name"), "6. Friend6");

    // The pages there are left as they are, rows and all; only the fifth is new.
    list->Populate(Friends(9), 4);
    // Page 4 was made for Friend7 alone and is not topped up, so Friend8 gets no row. Page 5
    // starts with the ninth entry, and its place still comes from the list, not from the number of
    // rows shown.
    EXPECT_EQ(RowsPerPage(), (std::vector<std::size_t>{2, 2, 2, 1, 1}));
    EXPECT_EQ(TextOf(*Page(5).Child(0), "Name"), "9. Friend9");
}

TEST_F(FriendsListTest, FivePagesPlacesAndTheFirstTime) {
    list->Populate(Friends(5), 4);
    EXPECT_EQ(RowsPerPage(), (std::vector<std::size_t>{2, 2, 1}));
    std::vector<std::string> names;
    for (const Engine::GameObject* row : Rows()) names.push_back(TextOf(*row, "Name"));
    EXPECT_EQ(names, (std::vector<std::string>{"1. Friend1", "2. Friend2", "3. Friend3",
                                               "4. Friend4", "5. Friend5"}));
    EXPECT_EQ(TextOf(*Rows()[0], "Time"), "00:10");
    for (const Engine::GameObject* page : {&Page(1), &Page(3)}) {
        EXPECT_EQ(page->LocalScale().x, 1.0f);
        EXPECT_EQ(page->Parent(), &list->Owner()) << "pages are the paged list's own";
    }
}

TEST_F(FriendsListTest, NoItemsPerPagePutsEveryFriendOnOnePage) {
    // Zero means no limit, so the five friends share one page, which is still named with the
    // number 1. It has to be set before Populate, which lays out the pages.
    list->ItemsPerPage = 0;
    list->Populate(Friends(5), 4);
    EXPECT_EQ(PageNames(), std::vector<std::string>{"FriendsPage-1"});
    EXPECT_EQ(RowsPerPage(), std::vector<std::size_t>{5});
}

// The name is cut at the first white space, a tab included. A name that starts with a space
// therefore has an empty first word, and both it and an empty name leave just the place, with the
// space after the dot kept.
TEST_F(FriendsListTest, NamesShowTheirPlaceAndFirstWordOnly) {
    list->ItemsPerPage = 0;
    list->Populate(
        {Friend("Anna Maria Lopez", 12.0f, "a"), Friend("Bob", 13.0f, "b"),
         Friend("Cem\tYilmaz", 14.0f, "c"), Friend(" Dana", 15.0f, "d"), Friend("", 16.0f, "e")},
        4);
    std::vector<std::string> names;
    for (const Engine::GameObject* row : Rows()) names.push_back(TextOf(*row, "Name"));
    EXPECT_EQ(names, (std::vector<std::string>{"1. Anna", "2. Bob", "3. Cem", "4. ", "5. "}));
}

TEST(FriendsTimeTextTest, MinutesAndSecondsOfTwoDigitsEach) {
    struct Case {
        float seconds;
        const char* shown;
    };
    // Fractions are dropped, not rounded, so 59.99 stays at 59 seconds. 3725 seconds are 62
    // minutes and 5 seconds, and taking off the whole hour leaves 02:05. 2 to the power of 70 is
    // beyond a 64-bit integer; modulo 3600 it leaves 1024 seconds, which is 17:04. Negative,
    // infinite and not-a-number times come out as zero.
    for (const Case& c : {Case{75.4f, "01:15"}, Case{9.0f, "00:09"}, Case{59.99f, "00:59"},
                          Case{60.0f, "01:00"}, Case{3599.0f, "59:59"},
                          // Whole hours are not carried into the minutes.
                          Case{3725.0f, "02:05"},
                          // Whatever number the server sends shows as a time.
                          Case{0x1p70f, "17:04"}, Case{-5.0f, "00:00"},
                          Case{std::numeric_limits<float>::infinity(), "00:00"},
                          Case{std::numeric_limits<float>::quiet_NaN(), "00:00"}})
        EXPECT_EQ(FriendsPopulate::TimeText(c.seconds), c.shown) << c.seconds;
}

TEST_F(FriendsListTest, AFirstFriendWithATimeCrownsTheList) {
    list->Populate({Friend("Anna", 9.0f), Friend("Bob", 75.4f)}, 4);
    EXPECT_TRUE(Shown(*Rows()[0], "Time"));
    EXPECT_EQ(TextOf(*Rows()[0], "Time"), "00:09");
    EXPECT_EQ(TextOf(*Rows()[1], "Time"), "01:15");
    EXPECT_TRUE(MarkShown("NumberOne"));
    EXPECT_TRUE(MarkShown("Me"));
}

// A time of 0 stands for no time: its label is hidden rather than showing 00:00. Bob's 20 seconds
// show in his row but do not bring out the marks.
TEST_F(FriendsListTest, AFriendWithoutATimeShowsNoneAndCrownsNobody) {
    list->Populate({Friend("Anna", 0.0f), Friend("Bob", 20.0f)}, 4);
    EXPECT_FALSE(Shown(*Rows()[0], "Time"));
    EXPECT_TRUE(Shown(*Rows()[1], "Time"));
    EXPECT_FALSE(MarkShown("NumberOne")) << "only the first entry's time crowns";
    EXPECT_FALSE(MarkShown("Me"));
}

TEST_F(FriendsListTest, ALifeGoesToThatFriendOnceAndItsButtonGoes) {
    list->Populate({Friend("Anna", 9.0f, "id-anna"), Friend("Bob", 12.0f, "id-bob")}, 4);
    Engine::GameObject* bob = Rows()[1]->FindInChildren("SendLife");
    ASSERT_TRUE(bob->ActiveSelf());
    bob->GetComponent<Engine::Button>()->OnClick().Invoke();
    EXPECT_EQ(sent, (std::vector<std::vector<std::string>>{{"id-bob"}}));
    EXPECT_FALSE(bob->ActiveSelf());
    EXPECT_TRUE(Shown(*Rows()[0], "SendLife"));

    // sendLife takes a zero-based index into the list. With two friends 0 and 1 are valid, so 2
    // and -1 lie outside at either end and must add nothing to sent.
    list->sendLife(0);
    list->sendLife(2);  // past the list: nobody
    list->sendLife(-1);
    EXPECT_EQ(sent, (std::vector<std::vector<std::string>>{{"id-bob"}, {"id-anna"}}));
}

// Two separate reasons hide the button: Bob's id is the one already sent to, while the last entry
// has a different id and is hidden by its me flag alone.
TEST_F(FriendsListTest, AFriendGivenALifeEarlierAndThePlayerThemselvesHaveNoLifeButton) {
    alreadySent = "id-bob";
    UserLevelInfo me = Friend("Me Myself", 30.0f, "id-me");
    me.me = true;
    list->Populate({Friend("Anna", 9.0f, "id-anna"), Friend("Bob", 12.0f, "id-bob"), me}, 4);
    EXPECT_TRUE(Shown(*Rows()[0], "SendLife"));
    EXPECT_FALSE(Shown(*Rows()[1], "SendLife"));
    EXPECT_FALSE(Shown(*Rows()[2], "SendLife"));
}

// Entry 4 counted from 0, at two a page, lies on page 4 / 2 = 2, also counted from 0; that is the
// page named FriendsPage-3. The view is there as soon as Populate returns, without a frame in
// between.
TEST_F(FriendsListTest, TheListOpensOnThePageOfThePlayersOwnEntry) {
    std::vector<UserLevelInfo> friends = Friends(7);
    friends[4].me = true;
    list->Populate(friends, 4);
    EXPECT_EQ(list->MyIndex(), 4);
    EXPECT_EQ(View().CurrentPage(), 2);
    list->ScrollToFirst();
    EXPECT_EQ(View().CurrentPage(), 0);
    list->ScrollToMe(true);
    EXPECT_EQ(View().CurrentPage(), 2);
}

TEST_F(FriendsListTest, WithoutAnEntryOfThePlayersTheFirstPageShows) {
    list->Populate(Friends(7), 4);
    EXPECT_EQ(View().CurrentPage(), 0);
}

TEST_F(FriendsListTest, AFriendsPictureGoesToThatFriendsRow) {
    list->Populate({Friend("Anna", 9.0f, "id-anna"), Friend("Bob", 12.0f, "id-bob")}, 4);
    Frames(1);
    // The message carries the friend's id and the picture; only the row with that id changes,
    // while Anna's keeps its default picture.
    GameManager::SafeTriggerMessage(FacebookProfilePictureMessage("id-bob", "Pictures/bob"));
    const auto avatar = [](const Engine::GameObject& row) {
        return row.FindInChildren("Avatar")->GetComponent<Engine::RawImage>()->Texture();
    };
    EXPECT_EQ(avatar(*Rows()[1]), "Pictures/bob");
    EXPECT_EQ(avatar(*Rows()[0]), "Images/Leaderboard/Avatar");
}

// The backend sends each friend once; a list that repeats one still shows every row.
TEST_F(FriendsListTest, AFriendListedTwiceDoesNotUpsetTheList) {
    // Both entries share one id, so a lookup that kept a single row for each id could miss one.
    // The check is on the second row.
    list->Populate({Friend("Anna", 9.0f, "id-anna"), Friend("Anna", 9.0f, "id-anna")}, 4);
    EXPECT_EQ(Rows().size(), 2u);
    GameManager::SafeTriggerMessage(FacebookProfilePictureMessage("id-anna", "Pictures/anna"));
    EXPECT_EQ(Rows()[1]->FindInChildren("Avatar")->GetComponent<Engine::RawImage>()->Texture(),
              "Pictures/anna");
}

// No friends means no page at all, not a first page without rows.
TEST_F(FriendsListTest, AnEmptyListMakesNoPage) {
    list->Populate({}, 4);
    EXPECT_TRUE(PageNames().empty());
}

}  // namespace
}  // namespace ShellTest
