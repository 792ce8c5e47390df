// A component that keeps its subscription as a member is never called once it is destroyed,
// whether or not it left the bus itself.
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/component.h"
#include "tests/velmora/game_fixture.h"
#include "velmora/messaging/dummy_message.h"
#include "velmora/messaging/subscription.h"

namespace {

using Velmora::GameStructure::GameManager;
using Velmora::Messaging::DummyMessage;

// The handler captures `this`, so it must not run after the component is gone. Holding the
// subscription as a member ties the two lifetimes together.
class DummyCounter : public Engine::Component {
public:
    // Shared so that a test can still read the count after the component is destroyed.
    std::shared_ptr<int> calls = std::make_shared<int>(0);

protected:
    void Awake() override {
        subscription_ = GameManager::SafeSubscribe<DummyMessage>([this](const DummyMessage&) {
            ++*calls;
            return true;
        });
    }

private:
    Velmora::Messaging::Subscription subscription_;
};

class SubscriptionComponentTest : public VelmoraTest::GameTest {};

TEST_F(SubscriptionComponentTest, ADestroyedSubscriberIsNeverCalled) {
    StartGame();
    Engine::GameObject& object = world->CreateObject("Counter");
    const std::shared_ptr<int> calls = object.AddComponent<DummyCounter>().calls;
    GameManager::SafeQueueMessage(DummyMessage());
    Frames(1);
    ASSERT_EQ(*calls, 1);

    world->Destroy(object);
    Frames(1);
    // Both ways of sending are tried once the counter is gone: a queued message with a frame to
    // deliver it, then a triggered one.
    GameManager::SafeQueueMessage(DummyMessage());
    Frames(1);
    GameManager::SafeTriggerMessage(DummyMessage());
    EXPECT_EQ(*calls, 1);
}

TEST_F(SubscriptionComponentTest, ASubscriberThatOutlivesTheGameManagerLeavesQuietly) {
    GameManager& manager = StartGame();
    Engine::GameObject& object = world->CreateObject("Counter");
    const std::shared_ptr<int> calls = object.AddComponent<DummyCounter>().calls;
    // The manager goes first, so the counter's subscription ends after it. No message is sent
    // here; the point is that the second Destroy runs through without harm.
    world->Destroy(manager.Owner());
    Frames(1);
    world->Destroy(object);
    Frames(1);
    EXPECT_EQ(*calls, 0);
}

}  // namespace
