// Subscriber components: when they subscribe and unsubscribe, and what they receive.
#include "velmora/messaging/components/abstract_classes/run_on_message.h"

#include <gtest/gtest.h>

#include "platform/engine/log.h"
#include "tests/velmora/game_fixture.h"
#include "velmora/game_structure/players/messages/custom_name_changed_message.h"
#include "velmora/game_structure/players/messages/lives_changed_message.h"

namespace VelmoraTest {
namespace {

using Velmora::GameStructure::Players::Messages::CustomNameChangedMessage;
using Velmora::GameStructure::Players::Messages::LivesChangedMessage;
using Velmora::Messaging::Components::AbstractClasses::RunOnMessage;
using Velmora::Messaging::Components::AbstractClasses::SubscribeTypeOptions;

// Notes the new lives of each message it receives, so a test can tell from the numbers which posts
// arrived while it was subscribed.
class LivesWatcher final : public RunOnMessage<LivesChangedMessage> {
public:
    explicit LivesWatcher(SubscribeTypeOptions subscribeType) : RunOnMessage(subscribeType) {}
    bool RunMethod(const LivesChangedMessage& message) override {
        seen.push_back(message.NewLives);
        return true;
    }
    std::vector<int> seen;
};

// Handles two message classes through one RunMethod overload each. Both write strings into the
// same list, which keeps the order of arrival across the classes visible.
class LivesAndNameWatcher final
    : public RunOnMessage<LivesChangedMessage, CustomNameChangedMessage> {
public:
    bool RunMethod(const LivesChangedMessage& message) override {
        seen.push_back(std::to_string(message.NewLives));
        return true;
    }
    bool RunMethod(const CustomNameChangedMessage& message) override {
        seen.push_back(message.NewName);
        return true;
    }
    std::vector<std::string> seen;
};

class RunOnMessageTest : public GameTest {
protected:
    // The subscribe type is passed through the constructor because the new object is already
    // active when the component is added, which leaves no later moment to set it before the
    // component awakes.
    template <class W, class... Args>
    W& Watcher(Args&&... args) {
        return world->CreateObject("Watcher").AddComponent<W>(std::forward<Args>(args)...);
    }
    // Posts a lives message and lets one frame deliver it.
    void PostLives(int lives) {
        GameManager::SafeQueueMessage(LivesChangedMessage(lives, 0));
        Frames(1);
    }
};

// Posts 1 and 3 find the component enabled on an active object. Post 2 falls while the component
// itself is disabled and post 4 while its object is inactive, so either state alone must end the
// subscription.
TEST_F(RunOnMessageTest, EnableDisableFollowsTheComponentsActivity) {
    StartGame();
    LivesWatcher& watcher = Watcher<LivesWatcher>(SubscribeTypeOptions::EnableDisable);
    PostLives(1);
    watcher.SetEnabled(false);
    PostLives(2);
    watcher.Owner().SetActive(true);
    watcher.SetEnabled(true);
    PostLives(3);
    watcher.Owner().SetActive(false);
    PostLives(4);
    EXPECT_EQ(watcher.seen, (std::vector<int>{1, 3}));
}

TEST_F(RunOnMessageTest, DefaultsToEnableDisable) {
    StartGame();
    struct Default final : RunOnMessage<LivesChangedMessage> {
        bool RunMethod(const LivesChangedMessage&) override { return true; }
    };
    EXPECT_EQ(Watcher<Default>().SubscribeType, SubscribeTypeOptions::EnableDisable);
}

TEST_F(RunOnMessageTest, CreateDestroyListensWhileDisabledUntilDestroyed) {
    StartGame();
    LivesWatcher& watcher = Watcher<LivesWatcher>(SubscribeTypeOptions::CreateDestroy);
    // Under EnableDisable this would unsubscribe the watcher; with CreateDestroy the next post
    // must still arrive.
    watcher.SetEnabled(false);
    PostLives(1);
    EXPECT_EQ(watcher.seen, std::vector<int>{1});

    world->Destroy(watcher.Owner());
    // The frame lets the destruction take effect before the next message is posted. The watcher
    // reference must not be used from here on, so the rest of the test looks at the bus alone.
    Frames(1);
    EXPECT_TRUE(GameManager::SafeQueueMessage(LivesChangedMessage(2, 0)))
        << "the class stays known to the bus";
    Frames(1);  // delivering to the destroyed component would read freed memory
}

TEST_F(RunOnMessageTest, FirstFrameDestroyWaitsForTheFirstFrame) {
    StartGame();
    LivesWatcher& watcher = Watcher<LivesWatcher>(SubscribeTypeOptions::FirstFrameDestroy);
    // The refusal shows that neither awaking nor being enabled subscribed the watcher, because the
    // bus accepts a class as soon as one handler was added for it. The refused message is dropped,
    // which is why only the 2 posted after the first frame is seen.
    EXPECT_FALSE(GameManager::SafeQueueMessage(LivesChangedMessage(1, 0)))
        << "nobody subscribed before the first frame";
    Frames(1);
    PostLives(2);
    EXPECT_EQ(watcher.seen, std::vector<int>{2});
}

TEST_F(RunOnMessageTest, AComponentThatNeverSubscribedDoesNotUnsubscribe) {
    // The watcher must be created before StartGame: with no game manager yet, enabling it has
    // nothing to subscribe to. That leaves it enabled but unsubscribed, the state this test needs.
    LivesWatcher& watcher = Watcher<LivesWatcher>(SubscribeTypeOptions::EnableDisable);
    StartGame();
    Engine::LogCapture log;
    watcher.SetEnabled(false);  // would remove from a class the bus never heard of
    EXPECT_FALSE(log.Contains("RemoveListener"));
    watcher.SetEnabled(true);
    PostLives(5);
    EXPECT_EQ(watcher.seen, std::vector<int>{5}) << "enabling again subscribes";
}

TEST_F(RunOnMessageTest, TwoMessageClassesAreDeliveredToTheirOwnOperation) {
    StartGame();
    LivesAndNameWatcher& watcher = Watcher<LivesAndNameWatcher>();
    PostLives(2);
    GameManager::SafeQueueMessage(CustomNameChangedMessage("Ana", ""));
    Frames(1);
    // Disabling must end both subscriptions. If either were left, "3" or "Bo" would appear in the
    // list as well.
    watcher.SetEnabled(false);
    PostLives(3);
    GameManager::SafeQueueMessage(CustomNameChangedMessage("Bo", "Ana"));
    Frames(1);
    EXPECT_EQ(watcher.seen, (std::vector<std::string>{"2", "Ana"}));
}

}  // namespace
}  // namespace VelmoraTest
