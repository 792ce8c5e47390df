// The inbox of friends' requests: its rows and badges, ticking rows, and what accepting the ticked
// requests gives the player, sends to friends and leaves in the inbox.
#include "shell/social/messages/messages_controller.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "online/social/facebook_requests.h"
#include "online/social/messages/messages_received_message.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/interface_layout.h"
#include "platform/engine/ui/raw_image.h"
#include "platform/engine/ui/text.h"
#include "platform/engine/view/gesture_system.h"
#include "platform/input/raw_event.h"
#include "tests/shell/game_manager/custom_game_fixture.h"
#include "velmora/facebook/messages/facebook_profile_picture_message.h"
#include "velmora/game_structure/game_items/components/item_managers.h"
#include "velmora/game_structure/game_manager.h"
#include "velmora/game_structure/players/object_model/player.h"

namespace {

using Json = nlohmann::json;
using Velmora::Facebook::Messages::FacebookProfilePictureMessage;
using Velmora::GameStructure::GameManager;
using Velmora::GameStructure::GameItems::Components::CurrentPlayer;

// Runs the inbox from delivery to acceptance. Requests are built as JSON, queued as a received
// message and turned into rows by the controller. Ticking a row, by its button or by
// ToggleMessage, notes its position in the delivered list. Accepting then turns the ticked
// positions into lives for the player and friends to send to, recorded in FacebookRequests, and
// leaves the rest in the inbox. OpenInbox must come before anything that touches the controller,
// the request book or the badge, since it starts the game and creates them.
Json Request(const std::string& id, const std::string& from, const std::string& name,
             const std::string& type) {
    return {{"id", id}, {"from", {{"id", from}, {"name", name}}}, {"data", {{"type", type}}}};
}

// Looks for the child by name below the row. The marker for a missing text makes a comparison fail
// readably instead of following a null pointer.
std::string TextOf(const Engine::GameObject& row, std::string_view child) {
    const Engine::GameObject* object = row.FindInChildren(child);
    const auto* text = object != nullptr ? object->GetComponent<Engine::Text>() : nullptr;
    return text != nullptr ? text->GetText() : "<no text>";
}

// Looks at the child's own switch and not at its parents: most of these tests never open the
// inbox, and under a closed dialog nothing is active in the hierarchy. A missing child counts as
// inactive.
bool ChildActive(const Engine::GameObject& row, std::string_view child) {
    const Engine::GameObject* object = row.FindInChildren(child);
    return object != nullptr && object->ActiveSelf();
}

class MessagesControllerTest : public ShellTest::CustomGameTest {
protected:
    // The game, its request book and the inbox template with its controller, and a badge
    // button beside it; nothing delivered yet.
    MessagesController& OpenInbox() {
        StartGame();
        Engine::GameObject& social = world->CreateObject("Social");
        // The request book is in place before the controller, which records there the friends a
        // life goes to.
        requests = &social.AddComponent<FacebookRequests>();
        badge = &world->CreateObject("InboxButton");
        // The badge is found by the path Counter/Text below the button, so these names and their
        // nesting matter.
        Engine::GameObject& counter = world->CreateObject("Counter", badge);
        world->CreateObject("Text", &counter).AddComponent<Engine::Text>();
        Engine::GameObject* inbox = world->Instantiate("Social/Inbox");
        EXPECT_NE(inbox, nullptr);
        auto& controller = inbox->AddComponent<MessagesController>();
        // The controller's fields are filled in before its first frame runs below, so that it
        // starts with its badge, row templates and list at hand.
        controller.buttons = {*badge};
        controller.MessageItemTemplate = "Social/MessageRow";
        controller.MessageItemRedTemplate = "Social/MessageRowRed";
        controller.ScrollContent = inbox->FindChild("Dialog/Panel/List/Rows");
        Frames(1);
        return controller;
    }
    // A delivery replaces the inbox instead of adding to it: an empty one clears the rows. The
    // message waits in the queue, hence the frame.
    void Deliver(const Json& messages) {
        GameManager::SafeQueueMessage(MessagesReceivedMessage(messages));
        Frames(1);
    }
    // Keeps the inbox's order, so comparing the result checks the order of what is left as well.
    [[nodiscard]] static std::vector<std::string> Ids(const Json& messages) {
        std::vector<std::string> ids;
        for (const Json& message : messages) ids.push_back(message["id"].get<std::string>());
        return ids;
    }
    [[nodiscard]] static Engine::GameObject& Accept(const MessagesController& inbox) {
        return *inbox.Owner().FindInChildren("Accept");
    }
    [[nodiscard]] static float AcceptAlpha(const MessagesController& inbox) {
        return Accept(inbox).GetComponent<Engine::CanvasGroup>()->Alpha();
    }
    [[nodiscard]] static bool AcceptInteractable(const MessagesController& inbox) {
        return Accept(inbox).GetComponent<Engine::Button>()->Interactable();
    }
    // Asks for the current player on each call, so it stays right after RestartGame.
    [[nodiscard]] static int Lives() { return CurrentPlayer()->Lives(); }

    // Both pointers are null until OpenInbox has run; the world owns what they point to.
    FacebookRequests* requests = nullptr;
    Engine::GameObject* badge = nullptr;
};

TEST_F(MessagesControllerTest, EachRequestIsARowOfItsKindAndTheBadgesCountThem) {
    MessagesController& inbox = OpenInbox();
    Deliver(Json::array({Request("r1", "anna", "Anna Smith", "asklife"),
                         Request("r2", "ben", "Ben", "sendlife"),
                         Request("r3", "nameless", "", "sendlife")}));

    ASSERT_EQ(inbox.Rows().size(), 3u);
    EXPECT_EQ(TextOf(*inbox.Rows()[2].Get(), "Text"), "A friend sent you a life.")
        << "an account without a name";
    const Engine::GameObject& asking = *inbox.Rows()[0].Get();
    const Engine::GameObject& giving = *inbox.Rows()[1].Get();
    // An instance carries its template's name with "(Clone)" added, which shows the template a row
    // came from: the red one for someone asking, the plain one for a gift.
    EXPECT_EQ(asking.Name(), "MessageRowRed(Clone)");
    EXPECT_EQ(giving.Name(), "MessageRow(Clone)");
    EXPECT_EQ(TextOf(asking, "Title"), "A friend needs a life");
    EXPECT_EQ(TextOf(asking, "Text"), "Anna is asking you for a life.");
    EXPECT_EQ(TextOf(giving, "Title"), "A gift from a friend");
    EXPECT_EQ(TextOf(giving, "Text"), "Ben sent you a life.");
    // The two boxes are a pair of which one is active: CheckboxSelect on an unticked row,
    // CheckboxSelected on a ticked one.
    EXPECT_TRUE(ChildActive(asking, "CheckboxSelect"));
    EXPECT_FALSE(ChildActive(asking, "CheckboxSelected"));

    EXPECT_TRUE(badge->FindChild("Counter")->ActiveSelf());
    EXPECT_EQ(badge->FindChild("Counter/Text")->GetComponent<Engine::Text>()->GetText(), "3");
    EXPECT_FALSE(ChildActive(inbox.Owner(), "Empty"));
    // With nothing ticked there is nothing to accept, so the button is both locked and dimmed.
    EXPECT_FALSE(AcceptInteractable(inbox));
    EXPECT_FLOAT_EQ(AcceptAlpha(inbox), MessagesController::AcceptDisabledAlpha);
}

TEST_F(MessagesControllerTest, AnEmptyInboxHidesTheBadgeAndSaysSo) {
    MessagesController& inbox = OpenInbox();
    // One request comes first, so that the empty delivery has a row and a badge to clear away.
    Deliver(Json::array({Request("r1", "anna", "Anna", "sendlife")}));
    Deliver(Json::array());
    EXPECT_TRUE(inbox.Rows().empty());
    EXPECT_FALSE(badge->FindChild("Counter")->ActiveSelf());
    EXPECT_TRUE(ChildActive(inbox.Owner(), "Empty"));
}

TEST_F(MessagesControllerTest, TheSendersFirstWordNamesThem) {
    // Blanks before the first word are skipped and a tab ends a word like a space, so "  Jo  Li"
    // gives "Jo". A name of nothing but blanks has no first word and comes back unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"Anna Maria Smith", "Anna"}, {"Cher", "Cher"}, {"  Jo  Li", "Jo"},
        {"Ana\tLopez", "Ana"},        {"", ""},         {"   ", "   "},
    };
    for (const auto& [name, first] : cases)
        EXPECT_EQ(MessagesController::FirstName(name), first) << '"' << name << '"';
}

TEST_F(MessagesControllerTest, AClickOnARowTicksItAndAnotherUnticksIt) {
    MessagesController& inbox = OpenInbox();
    Deliver(Json::array({Request("r1", "anna", "Anna", "asklife"),
                         Request("r2", "ben", "Ben", "sendlife"),
                         Request("r3", "cleo", "Cleo", "sendlife")}));
    Engine::GameObject& third = *inbox.Rows()[2].Get();

    // The third row is ticked before the first, so the expected {2, 0} shows that positions are
    // kept in the order of ticking and not sorted. Accepting depends on that order.
    third.GetComponent<Engine::Button>()->OnClick().Invoke();
    inbox.Rows()[0]->GetComponent<Engine::Button>()->OnClick().Invoke();
    EXPECT_EQ(inbox.SelectedMessages(), (std::vector<std::size_t>{2, 0}));
    EXPECT_TRUE(ChildActive(third, "CheckboxSelected"));
    EXPECT_FALSE(ChildActive(third, "CheckboxSelect"));
    EXPECT_TRUE(AcceptInteractable(inbox));
    EXPECT_FLOAT_EQ(AcceptAlpha(inbox), 1.0f);

    third.GetComponent<Engine::Button>()->OnClick().Invoke();
    // Has the same effect as a click on the row's button, which is why the other tests may use it
    // as a shortcut.
    inbox.ToggleMessage(0);
    EXPECT_TRUE(inbox.SelectedMessages().empty());
    EXPECT_TRUE(ChildActive(third, "CheckboxSelect"));
    EXPECT_FALSE(ChildActive(third, "CheckboxSelected"));
    EXPECT_FALSE(AcceptInteractable(inbox));
    EXPECT_FLOAT_EQ(AcceptAlpha(inbox), MessagesController::AcceptDisabledAlpha);
}

// One inbox, the ticks made in it and what accepting them must leave behind. The positions count
// from 0 in the delivered list and may lie outside it.
struct AcceptCase {
    const char* name;
    Json messages;
    std::vector<std::size_t> selected;  // in the order the player ticks them
    int livesGained;
    std::vector<std::string> left;    // request ids still in the inbox
    std::vector<std::string> sentTo;  // friends a life goes to, in the order ticked
};

// GoogleTest finds this by the type of its argument and prints the case's name in its messages
// instead of a dump of the fields.
void PrintTo(const AcceptCase& c, std::ostream* out) {
    *out << c.name;
}

class AcceptingTest : public MessagesControllerTest,
                      public ::testing::WithParamInterface<AcceptCase> {};

TEST_P(AcceptingTest, GivesOneLifePerGiverAndSendsOnePerAsker) {
    const AcceptCase& c = GetParam();
    MessagesController& inbox = OpenInbox();
    Deliver(c.messages);
    const int lives = Lives();
    // The ticks go straight to the controller, because a position beyond the inbox has no row to
    // click.
    for (const std::size_t position : c.selected) inbox.ToggleMessage(position);

    // Accepting goes through the button, so its connection to the controller and its unlocking by
    // the ticks are tested too.
    Accept(inbox).GetComponent<Engine::Button>()->OnClick().Invoke();

    EXPECT_EQ(Lives(), lives + c.livesGained);
    EXPECT_EQ(Ids(inbox.messages), c.left);
    EXPECT_EQ(inbox.Rows().size(), c.left.size()) << "the rows are those of what is left";
    EXPECT_TRUE(inbox.SelectedMessages().empty());
    // Compared with its order: friends stand in the order their asks were ticked, each once.
    EXPECT_EQ(requests->_sentFBFriends, c.sentTo);
}

// Each ask gets its own id and its own friend, so none of them are merged and the count of friends
// equals the count of asks.
Json Asks(int count) {
    Json messages = Json::array();
    for (int i = 0; i < count; ++i) {
        const std::string n = std::to_string(i);
        messages.push_back(Request("ask" + n, "friend" + n, "Friend " + n, "asklife"));
    }
    return messages;
}

// The order of ticking for the large cases: for 3 it gives 0, 1, 2, or 2, 1, 0 backwards.
std::vector<std::size_t> Positions(int count, bool backwards = false) {
    std::vector<std::size_t> positions;
    for (int i = 0; i < count; ++i)
        positions.push_back(static_cast<std::size_t>(backwards ? count - 1 - i : i));
    return positions;
}

// The friends that Asks() created, in the order Positions() ticks them, so the expected list
// follows the same direction.
std::vector<std::string> Friends(int count, bool backwards = false) {
    std::vector<std::string> friends;
    for (const std::size_t i : Positions(count, backwards))
        friends.push_back("friend" + std::to_string(i));
    return friends;
}

// Gifts and asks are counted by person and not by request: two gifts from Anna and one from Ben
// make 2 lives, and two asks by Anna send her one. The merged requests still leave the inbox. A
// request of another kind stays even when ticked, and a position of 4 in an inbox of one changes
// nothing. For the limit, the order of ticking decides and not the place in the list: ticked
// backwards, the last of fifty is position 0, so ask0 is the one that stays.
INSTANTIATE_TEST_SUITE_P(
    Inbox, AcceptingTest,
    ::testing::Values(
        AcceptCase{"TwoGiftsOfOneGiverAreOneLife",
                   Json::array({Request("g1", "anna", "Anna", "sendlife"),
                                Request("g2", "anna", "Anna", "sendlife")}),
                   {0, 1},
                   1,
                   {},
                   {}},
        AcceptCase{"ThreeGiftsOfTwoGiversAreTwoLives",
                   Json::array({Request("g1", "anna", "Anna", "sendlife"),
                                Request("g2", "ben", "Ben", "sendlife"),
                                Request("g3", "anna", "Anna", "sendlife")}),
                   {0, 1, 2},
                   2,
                   {},
                   {}},
        AcceptCase{"OnlyTheTickedPositionsGo",
                   Json::array({Request("r0", "anna", "Anna", "sendlife"),
                                Request("r1", "ben", "Ben", "sendlife"),
                                Request("r2", "cleo", "Cleo", "asklife")}),
                   {0, 2},
                   1,
                   {"r1"},
                   {"cleo"}},
        AcceptCase{"TwoAsksOfOneFriendSendOneLife",
                   Json::array({Request("a1", "anna", "Anna", "asklife"),
                                Request("a2", "anna", "Anna", "asklife")}),
                   {1, 0},
                   0,
                   {},
                   {"anna"}},
        AcceptCase{"APositionBeyondTheInboxIsIgnored",
                   Json::array({Request("r0", "anna", "Anna", "sendlife")}),
                   {4},
                   0,
                   {"r0"},
                   {}},
        AcceptCase{"AnUnknownKindStaysAndCountsForNothing",
                   Json::array({Request("x0", "anna", "Anna", "poke"),
                                Request("g1", "ben", "Ben", "sendlife")}),
                   {0, 1},
                   1,
                   {"x0"},
                   {}},
        // The fiftieth friend to send a life to is as many as one request reaches: that ask
        // waits in the inbox for the next acceptance.
        AcceptCase{
            "FiftyAsksKeepTheLastTicked", Asks(50), Positions(50), 0, {"ask49"}, Friends(50)},
        AcceptCase{"FiftyAsksTickedBackwardsKeepTheFirst",
                   Asks(50),
                   Positions(50, true),
                   0,
                   {"ask0"},
                   Friends(50, true)},
        AcceptCase{"FortyNineAsksAllGo", Asks(49), Positions(49), 0, {}, Friends(49)}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(MessagesControllerTest, AcceptedLivesAreSaved) {
    MessagesController& inbox = OpenInbox();
    Deliver(Json::array({Request("g1", "anna", "Anna", "sendlife")}));
    const int lives = Lives();
    inbox.ToggleMessage(0);
    inbox.AcceptMessages();
    // The new game reads its player from storage, so the life is there just if accepting saved it.
    // The inbox belongs to the old game and must not be used after this.
    RestartGame();
    EXPECT_EQ(Lives(), lives + 1);
}

TEST_F(MessagesControllerTest, ASendersPictureGoesOnEachOfTheirRows) {
    MessagesController& inbox = OpenInbox();
    Deliver(Json::array({Request("r1", "anna", "Anna", "asklife"),
                         Request("r2", "ben", "Ben", "sendlife"),
                         Request("r3", "anna", "Anna", "sendlife")}));
    // Reads a row's picture afresh on each call, so the same helper serves before and after the
    // message.
    const auto avatar = [&](std::size_t row) {
        return inbox.Rows()[row]
            ->FindInChildren("Avatar")
            ->GetComponent<Engine::RawImage>()
            ->Texture();
    };
    const std::string before = avatar(1);

    // The picture is matched by the sender's id and not by a row, so both of Anna's requests get
    // it while Ben's row keeps its own.
    GameManager::SafeQueueMessage(FacebookProfilePictureMessage("anna", "/pictures/anna.png"));
    Frames(1);

    EXPECT_EQ(avatar(0), "/pictures/anna.png");
    EXPECT_EQ(avatar(2), "/pictures/anna.png");
    EXPECT_EQ(avatar(1), before);
}

TEST_F(MessagesControllerTest, ItOpensAndClosesAndTheBackKeyClosesIt) {
    MessagesController& inbox = OpenInbox();
    Engine::GameObject& dialog = *inbox.Owner().FindChild("Dialog");
    EXPECT_FALSE(dialog.ActiveSelf()) << "closed until asked";

    inbox.Show();
    EXPECT_TRUE(dialog.ActiveSelf());
    inbox.Close();
    // Half a second is too short for the way out and the 40 frames after it are enough. The dialog
    // must stay active meanwhile, or it would vanish instead of leaving.
    Frames(30);
    EXPECT_TRUE(dialog.ActiveSelf()) << "the panel is still on its way out";
    Frames(40);
    EXPECT_FALSE(dialog.ActiveSelf());

    inbox.Show();
    Frames(1);
    world->Service<Engine::GestureSystem>().Handle(Input::BackPressed{});
    // The same 70 frames that closing by hand took above, so the key leads to the same way out.
    Frames(70);
    EXPECT_FALSE(dialog.ActiveSelf());
    EXPECT_FALSE(inbox.IsShown());
}

// More requests than the list shows: a drag that starts on a row moves the rows and ticks
// nothing, a tap on a row ticks it.
TEST_F(MessagesControllerTest, ADragOnTheRowsScrollsThemAndATapTicksOne) {
    MessagesController& inbox = OpenInbox();
    Json many = Json::array();
    for (int i = 0; i < 9; ++i) {
        const std::string n = std::to_string(i);
        many.push_back(Request("r" + n, "f" + n, "Friend " + n, "sendlife"));
    }
    Deliver(many);
    inbox.Show();
    // Lets the opening panel come to rest, because the positions on screen are measured next.
    Frames(30);
    auto& layout = world->Service<Engine::InterfaceLayout>();
    auto& gestures = world->Service<Engine::GestureSystem>();
    // Measures the row where it is at the moment of the call; a position kept from before a scroll
    // would point at another row.
    const auto centre = [&](std::size_t row) {
        const Engine::Rect rect = layout.ScreenRectOf(*inbox.Rows()[row]).value();
        return Engine::Vector2{rect.x + rect.width / 2, rect.y + rect.height / 2};
    };
    double now = 0.0;
    // Plays one input event as a device would: handle it, let a frame pass, then move the event
    // time on by a sixtieth of a second, so that times rise from event to event.
    const auto send = [&](const Input::RawEvent& event) {
        gestures.Handle(event);
        Frames(1);
        now += 1.0 / 60.0;
    };
    const Engine::Vector2 from = centre(1);
    send(Input::PointerDown{Input::kMousePointer, from, now});
    // Twenty steps of 10 move the pointer 200 upwards, where y gets smaller. Small steps make it a
    // drag under way rather than a single jump.
    for (int step = 1; step <= 20; ++step)
        send(Input::PointerMoved{Input::kMousePointer, {from.x, from.y - 10.0f * step}, now});
    // Lets go where the last step ended, so the release itself adds no movement.
    send(Input::PointerUp{Input::kMousePointer, {from.x, from.y - 200.0f}, now});
    Frames(2);
    // Asks for more than 150 of the 200 and not for the exact distance, so the test doesn't depend
    // on how closely the list follows the pointer.
    EXPECT_LT(centre(1).y, from.y - 150.0f) << "the rows followed the finger up";
    EXPECT_TRUE(inbox.SelectedMessages().empty()) << "a drag ticks nothing";

    // Measured after the scroll, which has moved the rows. Pressing and letting go at the same
    // point makes it a tap.
    const Engine::Vector2 at = centre(5);
    send(Input::PointerDown{Input::kMousePointer, at, now});
    send(Input::PointerUp{Input::kMousePointer, at, now});
    // Position 5 alone also shows that row 1, where the drag began, was not ticked late.
    EXPECT_EQ(inbox.SelectedMessages(), (std::vector<std::size_t>{5}));
}

}  // namespace
