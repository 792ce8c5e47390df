/*
 * Checks that Messenger delivers messages by class, at once through TriggerMessage or later
 * through QueueMessage and ProcessQueue. Recorders subscribe, write each call to a shared journal
 * and can run an action in the middle of a delivery; the tests compare the journal, whose order is
 * the order of the calls. A Subscription object holds one place on the bus, which is given up when
 * that object is reset, reassigned or destroyed. The last tests change subscriptions or post again
 * while a delivery is running.
 */
#include "velmora/messaging/messenger.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Velmora::Messaging {
namespace {

class PingMessage final : public NamedMessage<PingMessage> {
public:
    static constexpr std::string_view MessageName = "PingMessage";
    explicit PingMessage(int number = 0) : Number(number) {}
    int Number;
};

class PongMessage final : public NamedMessage<PongMessage> {
public:
    static constexpr std::string_view MessageName = "PongMessage";
};

// A message class that another one derives from.
class ParentMessage : public NamedMessage<ParentMessage> {
public:
    static constexpr std::string_view MessageName = "ParentMessage";
    ParentMessage() = default;

protected:
    // Lets a derived class hand its own name through this one, so that a ChildMessage reports
    // "ChildMessage" and not its parent's name.
    explicit ParentMessage(std::string_view name) : NamedMessage(name) {}
};

// The second template argument makes ParentMessage a base, so a ChildMessage is a ParentMessage in
// C++, while the bus treats the two as separate classes.
class ChildMessage final : public NamedMessage<ChildMessage, ParentMessage> {
public:
    static constexpr std::string_view MessageName = "ChildMessage";
};

// A subscriber that writes "<id>:<message name>" to a shared journal and may act during delivery.
class Recorder {
public:
    Recorder(std::string id, std::vector<std::string>& journal)
        : id_(std::move(id)), journal_(journal) {}

    // The journal is written before OnCall runs, so calls caused by the action stand after this
    // one. Handled is read last, so an action could still change the answer.
    bool Handle(const BaseMessage& message) {
        journal_.push_back(id_ + ":" + std::string(message.Name()));
        if (OnCall) OnCall();
        return Handled;
    }
    bool HandlePing(const PingMessage& message) {
        journal_.push_back(id_ + ":ping " + std::to_string(message.Number));
        return Handled;
    }

    // The result must be kept: a dropped Subscription leaves the bus at once, which is why the
    // function is marked nodiscard.
    template <MessageClass T = PingMessage>
    [[nodiscard]] Subscription SubscribeTo(Messenger& bus) {
        // Captures this, so the recorder has to stay at its address and live as long as the
        // subscription.
        return bus.Subscribe<T>([this](const BaseMessage& message) { return Handle(message); });
    }

    bool Handled = false;
    std::function<void()> OnCall;

private:
    std::string id_;
    std::vector<std::string>& journal_;
};

class MessengerTest : public ::testing::Test {
protected:
    // Members are destroyed in reverse order of declaration: the subscriptions leave first, while
    // the bus, the recorders and the journal they refer to still exist. Keep the journal above the
    // recorders and the subscriptions last.
    std::vector<std::string> journal;
    Messenger bus;
    Recorder a{"a", journal};
    Recorder b{"b", journal};
    Recorder c{"c", journal};

    std::vector<Subscription> subscriptions;

    // The subscriptions stay in `subscriptions`, in the given order.
    void SubscribeToPing(std::initializer_list<Recorder*> recorders) {
        for (Recorder* recorder : recorders) subscriptions.push_back(recorder->SubscribeTo(bus));
    }
    using Journal = std::vector<std::string>;
};

// The answer false means that the class has had no subscription so far. The message is not kept
// for later, as the count of 0 and the silent ProcessQueue after subscribing show.
TEST_F(MessengerTest, PostingWithoutAnySubscriptionFailsAndDropsTheMessage) {
    EXPECT_FALSE(bus.QueueMessage(PingMessage()));
    EXPECT_FALSE(bus.TriggerMessage(PingMessage()));
    EXPECT_EQ(bus.QueuedCount(), 0u);

    SubscribeToPing({&a});
    bus.ProcessQueue();
    EXPECT_TRUE(journal.empty()) << "a message queued before the subscription is lost";
}

TEST_F(MessengerTest, QueuedMessagesWaitForProcessingAndArriveInSubscriptionOrder) {
    SubscribeToPing({&a, &b});
    EXPECT_TRUE(bus.QueueMessage(PingMessage()));
    EXPECT_TRUE(journal.empty());

    bus.ProcessQueue();
    EXPECT_EQ(journal, (Journal{"a:PingMessage", "b:PingMessage"}));
    EXPECT_EQ(bus.QueuedCount(), 0u);
}

TEST_F(MessengerTest, TriggeredMessagesArriveAtOnce) {
    SubscribeToPing({&a});
    EXPECT_TRUE(bus.TriggerMessage(PingMessage()));
    EXPECT_EQ(journal, (Journal{"a:PingMessage"}));
}

TEST_F(MessengerTest, AClassOnceSubscribedKeepsAcceptingMessagesAfterEveryoneLeft) {
    SubscribeToPing({&a});
    subscriptions.front().Reset();

    // The bus remembers the class even when its last subscriber has left, so true means accepted,
    // not that a handler was called.
    EXPECT_TRUE(bus.QueueMessage(PingMessage()));
    EXPECT_TRUE(bus.TriggerMessage(PingMessage()));
    bus.ProcessQueue();
    EXPECT_TRUE(journal.empty());
}

TEST_F(MessengerTest, QueuedMessagesOfSeveralClassesKeepTheirPostingOrder) {
    const Subscription pong = a.SubscribeTo<PongMessage>(bus);
    SubscribeToPing({&a});
    bus.QueueMessage(PingMessage());
    bus.QueueMessage(PongMessage());
    bus.QueueMessage(PingMessage());

    bus.ProcessQueue();
    EXPECT_EQ(journal, (Journal{"a:PingMessage", "a:PongMessage", "a:PingMessage"}));
}

TEST_F(MessengerTest, MessagesQueuedByHandlersJoinTheEndOfTheSameProcessing) {
    const Subscription pong = b.SubscribeTo<PongMessage>(bus);
    SubscribeToPing({&a});
    // Each Ping adds a Pong behind what is waiting: the queue goes from Ping Ping to Ping Pong to
    // Pong Pong, and the one ProcessQueue works through them all.
    a.OnCall = [&] { bus.QueueMessage(PongMessage()); };
    bus.QueueMessage(PingMessage());
    bus.QueueMessage(PingMessage());

    bus.ProcessQueue();
    EXPECT_EQ(journal,
              (Journal{"a:PingMessage", "a:PingMessage", "b:PongMessage", "b:PongMessage"}));
    EXPECT_EQ(bus.QueuedCount(), 0u);
}

TEST_F(MessengerTest, EverySubscriptionIsItsOwnPlaceOnTheBus) {
    SubscribeToPing({&a, &b, &a});
    bus.TriggerMessage(PingMessage());
    EXPECT_EQ(journal, (Journal{"a:PingMessage", "b:PingMessage", "a:PingMessage"}));

    journal.clear();
    subscriptions[0].Reset();
    bus.TriggerMessage(PingMessage());
    EXPECT_EQ(journal, (Journal{"b:PingMessage", "a:PingMessage"})) << "only that place goes";
}

TEST_F(MessengerTest, ASubscriptionLeavesTheBusWhenItGoes) {
    {
        const Subscription scoped = a.SubscribeTo(bus);
        bus.TriggerMessage(PingMessage());
    }
    bus.TriggerMessage(PingMessage());
    EXPECT_EQ(journal, (Journal{"a:PingMessage"}));
}

TEST_F(MessengerTest, AMovedSubscriptionKeepsOnePlaceAndReassigningLeavesTheOldOne) {
    Subscription first = a.SubscribeTo(bus);
    Subscription moved = std::move(first);
    EXPECT_FALSE(first.Active());  // NOLINT(bugprone-use-after-move): a moved-from one is empty
    EXPECT_TRUE(moved.Active());
    bus.TriggerMessage(PingMessage());
    EXPECT_EQ(journal, (Journal{"a:PingMessage"})) << "called once, not twice";

    journal.clear();
    // Assigning ends the place that moved held for a and takes over b's, so just b answers.
    moved = b.SubscribeTo(bus);
    bus.TriggerMessage(PingMessage());
    EXPECT_EQ(journal, (Journal{"b:PingMessage"}));
}

TEST_F(MessengerTest, ResettingAnEmptyOrFinishedSubscriptionChangesNothing) {
    SubscribeToPing({&a});
    Subscription empty;
    // Neither an empty subscription nor a second Reset may touch another's place, so a, subscribed
    // before them, must still answer.
    empty.Reset();
    Subscription finished = b.SubscribeTo(bus);
    finished.Reset();
    finished.Reset();
    bus.TriggerMessage(PingMessage());
    EXPECT_EQ(journal, (Journal{"a:PingMessage"}));
}

TEST(SubscriptionTest, OutlivingItsBusIsHarmless) {
    std::vector<std::string> journal;
    Recorder recorder{"a", journal};
    Subscription survivor;
    {
        Messenger bus;
        survivor = recorder.SubscribeTo(bus);
        EXPECT_TRUE(survivor.Active());
    }
    // The bus went first. The subscription reports itself inactive, and Reset then has nothing to
    // leave.
    EXPECT_FALSE(survivor.Active());
    survivor.Reset();
}

TEST_F(MessengerTest, AHandlerForAParentClassGetsNothingForAChildMessage) {
    // Messages are matched by exact class: the handler for ParentMessage does not make
    // ChildMessage a subscribed class, hence the two false answers.
    const Subscription parent = a.SubscribeTo<ParentMessage>(bus);
    EXPECT_FALSE(bus.TriggerMessage(ChildMessage()));
    EXPECT_FALSE(bus.QueueMessage(ChildMessage()));
    bus.TriggerMessage(ParentMessage());
    EXPECT_EQ(journal, (Journal{"a:ParentMessage"}));
}

TEST_F(MessengerTest, TypedHandlersReceiveTheirClassOnly) {
    const Subscription ping = bus.Subscribe<PingMessage>(
        [this](const PingMessage& message) { return a.HandlePing(message); });
    const Subscription pong = b.SubscribeTo<PongMessage>(bus);
    a.Handled = true;

    bus.TriggerMessage(PingMessage(7));
    bus.TriggerMessage(PongMessage());
    EXPECT_EQ(journal, (Journal{"a:ping 7", "b:PongMessage"}));
}

struct SendModeCase {
    std::string Label;
    BaseMessage::SendModeType Mode;
    std::vector<bool> Handled;  // what a, b and c answer
    std::vector<std::string> Expected;
};

class SendModeTest : public MessengerTest, public ::testing::WithParamInterface<SendModeCase> {};

TEST_P(SendModeTest, DeliveryStopsOnlyAtTheFirstHandlingHandlerWhenSendingToFirst) {
    const SendModeCase& test = GetParam();
    Recorder* recorders[] = {&a, &b, &c};
    for (std::size_t i = 0; i < 3; ++i) recorders[i]->Handled = test.Handled[i];
    SubscribeToPing({&a, &b, &c});

    PingMessage message;
    message.SendMode = test.Mode;
    bus.TriggerMessage(message);
    EXPECT_EQ(journal, test.Expected) << "triggered";

    // The same message goes through the queue as well, since both ways have to obey SendMode
    // alike.
    journal.clear();
    bus.QueueMessage(message);
    bus.ProcessQueue();
    EXPECT_EQ(journal, test.Expected) << "queued";
}

using Mode = BaseMessage::SendModeType;
// With SendToFirst and the answers false, true, true, a declines, b handles the message and c is
// not called; with false three times it goes through to the end.
INSTANTIATE_TEST_SUITE_P(
    Cases, SendModeTest,
    ::testing::Values(SendModeCase{"AllIgnoresAnswers",
                                   Mode::SendToAll,
                                   {true, true, true},
                                   {"a:PingMessage", "b:PingMessage", "c:PingMessage"}},
                      SendModeCase{"FirstStopsAtSecond",
                                   Mode::SendToFirst,
                                   {false, true, true},
                                   {"a:PingMessage", "b:PingMessage"}},
                      SendModeCase{"FirstStopsAtFirst",
                                   Mode::SendToFirst,
                                   {true, false, false},
                                   {"a:PingMessage"}},
                      SendModeCase{"FirstUnhandledReachesAll",
                                   Mode::SendToFirst,
                                   {false, false, false},
                                   {"a:PingMessage", "b:PingMessage", "c:PingMessage"}}),
    [](const ::testing::TestParamInfo<SendModeCase>& param) { return param.param.Label; });

TEST(BaseMessageTest, DefaultsToSendingToAllUnderItsClassName) {
    ChildMessage child;
    EXPECT_EQ(child.SendMode, BaseMessage::SendModeType::SendToAll);
    EXPECT_EQ(child.Name(), "ChildMessage");
    EXPECT_EQ(child.ToString(), "ChildMessage");
    EXPECT_EQ(ParentMessage().Name(), "ParentMessage");
}

// Changes of the subscriptions while a message is being delivered.
class DeliveryChangesTest : public MessengerTest {};

// A running delivery takes in additions to its list, so b and c, subscribed while a is being
// called, get their turn after it.
TEST_F(DeliveryChangesTest, AHandlerSubscribedDuringDeliveryAlsoGetsThatMessage) {
    SubscribeToPing({&a});
    a.OnCall = [&] {
        a.OnCall = nullptr;
        SubscribeToPing({&b, &c});  // may move the list's storage
    };
    bus.TriggerMessage(PingMessage());
    EXPECT_EQ(journal, (Journal{"a:PingMessage", "b:PingMessage", "c:PingMessage"}));
}

// In a plain list, removing a at index 0 moves b to index 0 and c to index 1, so a delivery that
// simply counted on to index 1 would miss b. The second round shows that a is really gone.
TEST_F(DeliveryChangesTest, AHandlerUnsubscribingItselfMakesNoOtherMissTheMessage) {
    SubscribeToPing({&a, &b, &c});
    a.OnCall = [&] { subscriptions[0].Reset(); };
    bus.TriggerMessage(PingMessage());
    EXPECT_EQ(journal, (Journal{"a:PingMessage", "b:PingMessage", "c:PingMessage"}));

    journal.clear();
    bus.TriggerMessage(PingMessage());
    EXPECT_EQ(journal, (Journal{"b:PingMessage", "c:PingMessage"}));
}

// Here the place removed lies behind the current one: a goes while b is running. A delivery must
// then still reach c, and must not call b twice.
TEST_F(DeliveryChangesTest, RemovingAnEarlierHandlerNeitherSkipsNorRepeats) {
    SubscribeToPing({&a, &b, &c});
    b.OnCall = [&] { subscriptions[0].Reset(); };
    bus.TriggerMessage(PingMessage());
    EXPECT_EQ(journal, (Journal{"a:PingMessage", "b:PingMessage", "c:PingMessage"}));
}

// Place 1 is b's, given up while a is running, so leaving the bus takes effect within the current
// delivery and not just from the next message on.
TEST_F(DeliveryChangesTest, AHandlerRemovedBeforeItsTurnIsNotCalled) {
    SubscribeToPing({&a, &b, &c});
    a.OnCall = [&] { subscriptions[1].Reset(); };
    bus.TriggerMessage(PingMessage());
    EXPECT_EQ(journal, (Journal{"a:PingMessage", "c:PingMessage"}));
}

// The outer delivery is paused inside a while the inner one runs through. A change made during the
// inner one also counts for the outer one, and each has to keep its own position through it.
TEST_F(DeliveryChangesTest, ANestedDeliveryOfTheSameClassKeepsTheOuterOneOnTrack) {
    SubscribeToPing({&a, &b, &c});
    a.OnCall = [&] {
        a.OnCall = nullptr;
        bus.TriggerMessage(PingMessage());
    };
    b.OnCall = [&] { subscriptions[1].Reset(); };
    bus.TriggerMessage(PingMessage());
    // Inner: a, b (leaves), c. Outer goes on after a with c; b is gone.
    EXPECT_EQ(journal, (Journal{"a:PingMessage", "a:PingMessage", "b:PingMessage", "c:PingMessage",
                                "c:PingMessage"}));
}

}  // namespace
}  // namespace Velmora::Messaging
