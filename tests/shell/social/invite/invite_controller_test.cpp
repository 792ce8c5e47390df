// The invitation panel without a backend: the day's reward for an invitation on the corrected
// clock, the panel's texts and its way out, the balloon of the level selection, and what the
// player types as a friend's code.
#include "shell/social/invite/invite_controller.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "platform/engine/animation/tweens.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/text.h"
#include "platform/engine/view/gesture_system.h"
#include "platform/services/date_text.h"
#include "progression/register_progression.h"
#include "tests/shell/game_manager/custom_game_fixture.h"
#include "tests/support/recording_analytics.h"
#include "velmora/facebook/messages/facebook_app_request_message.h"
#include "velmora/game_structure/game_manager.h"
#include "velmora/ui/dialogs/components/dialog_manager.h"

namespace {

using namespace std::chrono_literals;
using Reported = TestSupport::RecordingAnalytics::Reported;
using Velmora::Facebook::Messages::FacebookAppRequestMessage;
using Velmora::Facebook::Messages::FacebookResult;
using Velmora::GameStructure::GameManager;
using Velmora::Preferences::PreferencesFactory;
using Velmora::UI::Dialogs::Components::DialogManager;

// Drives the invitation panel through its static functions, its own methods and queued Facebook
// messages, and reads the effect from coins, preferences, recorded analytics, the clipboard and
// the objects on screen. SetUp starts the game and puts the recorders in place before a test body
// runs; Panel() then builds the balloon and the panel, in that order. Time passes in two separate
// ways: moving the clock changes the date, while running frames moves the animations. The entry
// and link checks at the end are plain functions and need no game.
class InviteTest : public ShellTest::CustomGameTest {
protected:
    InviteTest() { RegisterProgressionComponents(registry); }

    void SetUp() override {
        StartGame();
        // The services get a pointer, while the recorder stays a member of the fixture.
        world->Service<ProgramServices>().UseAnalytics(&analytics);
        // The view is copied into a string of its own, since its characters need not outlive the
        // call.
        world->Service<ProgramServices>().UseClipboard(
            [this](std::string_view text) { clipboard.emplace_back(text); });
        Engine::GameObject& dialogs = world->CreateObject("Dialogs");
        dialogs.AddRect() = {{0, 0}, {1, 1}, {0, 0}, {0, 0}};
        dialogs.AddComponent<Engine::Canvas>();
        // The copy and entry tests read a dialog's title and text, so a manager has to be there to
        // open it.
        dialogs.AddComponent<DialogManager>();
    }

    // The panel as the level selection has it, with the balloon beside its button.
    InviteController& Panel() {
        // The balloon has to exist before the panel's first frame, when the panel looks for it by
        // name and may show it.
        balloon = &world->CreateObject(std::string(InviteController::BalloonName));
        balloon->SetActive(false);
        // A size other than 1 lets the tests tell the balloon's own size, restored, from a fixed
        // size of 1.
        balloon->SetLocalScale({1.5f, 1.5f, 1.0f});
        Engine::GameObject* panel = world->Instantiate(InviteController::PanelTemplate);
        EXPECT_NE(panel, nullptr);
        Frames(1);
        return *InviteController::Instance();
    }
    // A missing object or one without text gives a marker, so the comparison fails readably
    // instead of following a null pointer.
    [[nodiscard]] std::string Shown(const char* name) const {
        Engine::GameObject* object = world->Find(name, Engine::Inactive::Include);
        auto* text = object != nullptr ? object->GetComponent<Engine::Text>() : nullptr;
        return text != nullptr ? text->GetText() : "<none>";
    }
    // Asks about the object together with its parents. An object that doesn't exist counts as
    // inactive.
    [[nodiscard]] bool Active(const char* name) const {
        Engine::GameObject* object = world->Find(name, Engine::Inactive::Include);
        return object != nullptr && object->ActiveInHierarchy();
    }
    [[nodiscard]] static int Coins() { return GameManager::Instance()->Player()->Coins(); }
    [[nodiscard]] static int Invites() {
        return PreferencesFactory::GetInt(Constants::KeyInvitesTotal, 0);
    }
    // Compares the event's name alone; where the parameters matter, the tests search for the whole
    // event.
    [[nodiscard]] bool WasReported(const std::string& name) const {
        for (const auto& event : analytics.events)
            if (event.name == name) return true;
        return false;
    }
    // The message is queued, not delivered on the spot, so the frames are needed before its effect
    // can be seen.
    void Finished(FacebookResult result, std::vector<std::string> friends) {
        GameManager::SafeQueueMessage(FacebookAppRequestMessage(result, std::move(friends), ""));
        Frames(2);
    }
    // Rounds down to whole frames and adds one, so the wait is never too short: 0.5 seconds gives
    // 31 frames at 60 a second.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f) + 1); }

    TestSupport::RecordingAnalytics analytics;
    std::vector<std::string> clipboard;
    // Null until Panel() has run; the world owns the object.
    Engine::GameObject* balloon = nullptr;
};

TEST_F(InviteTest, TheFirstInvitationOfADayPaysAndTheNextDayPaysAgain) {
    EXPECT_TRUE(InviteController::WillRewardInvite(clock.Now())) << "nothing stored: yesterday";
    const int coins = Coins();
    EXPECT_TRUE(InviteController::InviteBonusCoins(*world));
    // One paid invitation is worth 2700 coins. Unlike the four asks for a boost, a second
    // invitation on the same day pays nothing and just raises the total.
    EXPECT_EQ(Coins(), coins + 2700);
    EXPECT_EQ(Invites(), 1);
    EXPECT_EQ(PreferencesFactory::GetString(Constants::KeyInviteLastDate),
              Services::FormatDateText(clock.Now()));

    EXPECT_FALSE(InviteController::InviteBonusCoins(*world)) << "the same day";
    EXPECT_EQ(Coins(), coins + 2700);
    EXPECT_EQ(Invites(), 2) << "it counts all the same";

    // From the morning's 10:00 this reaches 23:59, and the minute after it opens a new date. The
    // total, by then 3, starts again at 1, and the second reward makes 5400 coins.
    clock.Advance(13h + 59min);  // 23:59
    EXPECT_FALSE(InviteController::WillRewardInvite(clock.Now()));
    EXPECT_FALSE(InviteController::InviteBonusCoins(*world));
    EXPECT_EQ(Invites(), 3);
    clock.Advance(1min);  // midnight
    EXPECT_TRUE(InviteController::WillRewardInvite(clock.Now()));
    EXPECT_TRUE(InviteController::InviteBonusCoins(*world));
    EXPECT_EQ(Coins(), coins + 5400);
    EXPECT_EQ(Invites(), 1);
}

TEST_F(InviteTest, AFinishedInvitationPaysOnceAndTheTextSaysSo) {
    InviteController& invite = Panel();
    invite.Show();
    EXPECT_TRUE(invite.active);
    EXPECT_EQ(Shown("Text"), "Invite your friends and get 2700 coins and boosts!");
    // Comparing the whole list shows that opening the panel reports its screen once and nothing
    // besides.
    EXPECT_EQ(analytics.screenViews, std::vector<std::string>{"Invite/Dialog"});
    const int coins = Coins();

    // Two near misses: friends without success, then success without friends. A reward needs both,
    // and neither of these counts towards the total.
    Finished(FacebookResult::CANCELLED, {"friend"});
    Finished(FacebookResult::OK, {});
    EXPECT_EQ(Coins(), coins) << "no invitation went out";
    EXPECT_EQ(Invites(), 0);

    Finished(FacebookResult::OK, {"friend"});
    EXPECT_EQ(Coins(), coins + 2700);
    // With the day's reward taken, the offer on the panel changes at once, without opening it
    // again.
    EXPECT_EQ(Shown("Text"), "Invite your friends and get 2700 coins!");
    EXPECT_TRUE(WasReported("Share_Facebook"));
    EXPECT_NE(std::find(analytics.events.begin(), analytics.events.end(),
                        Reported{"Invite", {}, {{"method", "Facebook"}}}),
              analytics.events.end());

    // Messenger has its own way in but shares the day's reward and the total with Facebook, so it
    // pays nothing and makes the total 2.
    invite.MessengerInviteCallback();
    EXPECT_EQ(Coins(), coins + 2700) << "the day's reward is taken";
    EXPECT_EQ(Invites(), 2);
    EXPECT_TRUE(WasReported("Share_Messenger"));
}

TEST_F(InviteTest, TheBackKeyClosesThePanelAndAClosedPanelHearsNoInvitation) {
    InviteController& invite = Panel();
    invite.Show();
    Seconds(0.6f);
    EXPECT_TRUE(Active("Dialog"));
    world->Service<Engine::GestureSystem>().Handle(Input::BackPressed{});
    Frames(1);
    // The flag drops as soon as closing begins, while the objects stay active until the panel has
    // gone out. Code asking whether the panel is open should use the flag.
    EXPECT_FALSE(invite.active);
    EXPECT_TRUE(Active("Dialog")) << "still going out";
    Seconds(InviteController::CloseSeconds);
    EXPECT_FALSE(Active("Dialog"));
    EXPECT_FALSE(Active("Background"));
    const int coins = Coins();
    // The message would pay with the panel open; a closed one doesn't react.
    Finished(FacebookResult::OK, {"friend"});
    EXPECT_EQ(Coins(), coins);
}

TEST_F(InviteTest, OpenedAgainWhileGoingOutThePanelStaysOpen) {
    InviteController& invite = Panel();
    Engine::GameObject& dialog = *world->Find("Dialog", Engine::Inactive::Include);
    // Taken before the first opening moves anything, so it is the dialog's place at rest.
    const Engine::Vector2 place = dialog.AddRect().AnchoredPosition();
    invite.Show();
    Seconds(InviteController::TransitionSeconds + 0.1f);
    invite.Close();
    // Halfway out, the dialog is away from its place and its switching off is still to come.
    // Opening again must undo both.
    Seconds(InviteController::CloseSeconds / 2);
    invite.Show();
    // Waits beyond the moment at which the first Close would have switched the dialog off, so a
    // leftover of it would show here.
    Seconds(InviteController::CloseSeconds + 0.2f);
    EXPECT_TRUE(Active("Dialog"));
    EXPECT_TRUE(invite.active);
    EXPECT_FLOAT_EQ(dialog.AddRect().AnchoredPosition().y, place.y) << "back in its place";
}

TEST_F(InviteTest, WithoutACodeThereIsNoLinkToCopy) {
    // Makes sure the next call has to build the panel, as it would in a scene that has none.
    ASSERT_EQ(InviteController::Instance(), nullptr);
    InviteController::ShowPanel(*world);  // a scene without the panel builds one
    ASSERT_NE(InviteController::Instance(), nullptr);
    InviteController& invite = *InviteController::Instance();
    EXPECT_TRUE(invite.active);
    Frames(1);
    EXPECT_EQ(Shown("CodeNote"), "Your code comes once the game reaches its server.");
    EXPECT_TRUE(Active("CodeNote"));
    EXPECT_FALSE(Active("CodeBox")) << "no code to show";
    // Without a link the clipboard and the analytics stay untouched, and the player is told the
    // reason in a dialog.
    invite.CopyLink();
    Frames(2);
    EXPECT_TRUE(clipboard.empty());
    EXPECT_FALSE(WasReported("Share_CopyLink"));
    EXPECT_EQ(Shown("ph_Text"), "Your code comes once the game reaches its server.");
}

TEST_F(InviteTest, CopyingTheLinkPutsItOnTheClipboardAndSaysSo) {
    InviteController& invite = Panel();
    // Set by hand, because without a backend no code arrives from which a link could be made.
    invite.AndroidLinkAddress = "http://127.0.0.1:8787/invite/ABCDEFGHJK";
    invite.CopyLink();
    Frames(2);
    EXPECT_EQ(clipboard, std::vector<std::string>{"http://127.0.0.1:8787/invite/ABCDEFGHJK"});
    EXPECT_TRUE(WasReported("Share_CopyLink"));
    EXPECT_NE(std::find(analytics.events.begin(), analytics.events.end(),
                        Reported{"Invite", {}, {{"method", "CopyLink"}}}),
              analytics.events.end());
    EXPECT_EQ(Shown("ph_Title"), "Link copied");
}

TEST_F(InviteTest, AnEmptyEntryAsksForACodeFirst) {
    InviteController& invite = Panel();
    invite.Show();
    // Nothing has been typed since the panel opened, so the answer is a request for a code.
    invite.AcceptCode();
    Frames(2);
    EXPECT_EQ(Shown("ph_Text"), "Type or paste a friend's code or link first.");
}

TEST_F(InviteTest, TheBalloonShowsOnceADayUntilThePanelIsOpened) {
    InviteController& invite = Panel();
    EXPECT_TRUE(balloon->ActiveSelf()) << "never opened: the scene's start shows it";
    Seconds(InviteController::BalloonSeconds + 0.1f);
    EXPECT_FLOAT_EQ(balloon->LocalScale().x, 1.5f) << "grown back to its own size";

    invite.Show();
    // Opening the panel, not showing the balloon, stores the date that keeps the balloon away for
    // the day.
    EXPECT_EQ(PreferencesFactory::GetString(Constants::KeyInviteBalloonShowedDate),
              Services::FormatDateText(clock.Now()));
    // The balloon leaves in two steps: it shrinks to nothing, then is switched off. At this point
    // the first is done and the second still to come.
    Seconds(InviteController::BalloonSeconds + 0.1f);
    EXPECT_TRUE(balloon->ActiveSelf()) << "shrunk first";
    EXPECT_FLOAT_EQ(balloon->LocalScale().x, 0.0f);
    // Together with the wait above this makes BalloonHideSeconds plus 0.1, just past the switching
    // off.
    Seconds(InviteController::BalloonHideSeconds - InviteController::BalloonSeconds);
    EXPECT_FALSE(balloon->ActiveSelf());

    invite.PrepareAndShowInviteBalloon();
    EXPECT_FALSE(balloon->ActiveSelf()) << "opened today";
    clock.Advance(24h);
    invite.PrepareAndShowInviteBalloon();
    EXPECT_TRUE(balloon->ActiveSelf());
    Seconds(InviteController::BalloonSeconds + 0.1f);
    // The scale was 0 when the balloon was hidden, so 1.5 has to come from a remembered size;
    // taking the current scale as the goal would leave it invisible.
    EXPECT_FLOAT_EQ(balloon->LocalScale().x, 1.5f) << "its size was kept while hidden";
}

// What the player typed and the code expected from it; an empty code means the entry held none.
struct EntryCase {
    const char* typed;
    const char* code;
};

class InviteEntryTest : public ::testing::TestWithParam<EntryCase> {};

TEST_P(InviteEntryTest, TheCodeIsTheLastPartWithoutBlanksInCapitals) {
    EXPECT_EQ(InviteController::CodeFromEntry(GetParam().typed), GetParam().code);
}

// Blanks go wherever they stand: " abcde fghjk" with its line end becomes ABCDEFGHJK. Of a link,
// the last part that isn't empty counts, so a closing slash does no harm. Entries of nothing but
// blanks or slashes give an empty code.
INSTANTIATE_TEST_SUITE_P(
    Entries, InviteEntryTest,
    ::testing::Values(EntryCase{"abcdefghjk", "ABCDEFGHJK"},
                      EntryCase{" abcde fghjk\n", "ABCDEFGHJK"},
                      EntryCase{"http://127.0.0.1:8787/invite/abcdefghjk", "ABCDEFGHJK"},
                      EntryCase{"http://127.0.0.1:8787/invite/ABCDEFGHJK/ ", "ABCDEFGHJK"},
                      EntryCase{"", ""}, EntryCase{"  \t", ""}, EntryCase{"///", ""}));

// Exactly one slash stands between base and code, whether or not the base ends in one. If either
// is empty there is no link at all, rather than half of one.
TEST(InviteLinkTest, TheLinkIsTheBaseAndTheCode) {
    EXPECT_EQ(InviteController::LinkFor("http://h/invite/", "ABC"), "http://h/invite/ABC");
    EXPECT_EQ(InviteController::LinkFor("http://h/invite", "ABC"), "http://h/invite/ABC");
    EXPECT_EQ(InviteController::LinkFor("http://h/invite/", ""), "");
    EXPECT_EQ(InviteController::LinkFor("", "ABC"), "") << "offline there is no base";
}

}  // namespace
