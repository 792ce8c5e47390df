#pragma once
// Components that run an operation for every message of one class, RunOnMessage<T>, or of two
// classes, RunOnMessage<T1, T2>. They subscribe and unsubscribe at the moments their
// SubscribeType setting names; a subscription made without a game manager is inactive, and
// leaving it changes nothing.
#include "platform/engine/component.h"
#include "platform/engine/settings.h"
#include "velmora/game_structure/game_manager.h"
#include "velmora/messaging/components/abstract_classes/run_on_message_attribute.h"
#include "velmora/messaging/subscription.h"

namespace Velmora::Messaging::Components::AbstractClasses {

using SubscribeTypeOptions = RunOnMessageAttribute::SubscribeTypeOptions;

// The subscription moments shared by both forms; Derived supplies Subscribe and Unsubscribe.
template <class Derived>
class MessageSubscriber : public Engine::Component {
public:
    // Every callback reads this again, so it must not change between subscribing and
    // unsubscribing.
    SubscribeTypeOptions SubscribeType = SubscribeTypeOptions::EnableDisable;

    template <class C>
    static void DeclareSettings(Engine::Settings<C>& s) {
        // A subclass with its own DeclareSettings hides this one and must call it to keep the
        // setting.
        s.Field("SubscribeType", &MessageSubscriber::SubscribeType);
    }

protected:
    // A subclass names another default in its constructor, as a class attribute would.
    explicit MessageSubscriber(SubscribeTypeOptions subscribeType) : SubscribeType(subscribeType) {}

    void Awake() override {
        if (SubscribeType == SubscribeTypeOptions::CreateDestroy) Self().Subscribe();
    }
    // An override must call this base version, or FirstFrameDestroy never subscribes.
    void Start() override {
        if (SubscribeType == SubscribeTypeOptions::FirstFrameDestroy) Self().Subscribe();
    }
    void OnEnable() override {
        if (SubscribeType == SubscribeTypeOptions::EnableDisable) Self().Subscribe();
    }
    void OnDisable() override {
        if (SubscribeType == SubscribeTypeOptions::EnableDisable) Self().Unsubscribe();
    }
    void OnDestroy() override {
        // Covers both other options. If the component is destroyed before Start ran, the added
        // flag is still false and Remove does nothing.
        if (SubscribeType != SubscribeTypeOptions::EnableDisable) Self().Unsubscribe();
    }

private:
    Derived& Self() { return static_cast<Derived&>(*this); }
};

template <class T1, class T2 = void>
class RunOnMessage : public MessageSubscriber<RunOnMessage<T1, T2>> {
    using Base = MessageSubscriber<RunOnMessage<T1, T2>>;
    friend Base;

public:
    virtual bool RunMethod(const T1& message) = 0;
    virtual bool RunMethod(const T2& message) = 0;

protected:
    explicit RunOnMessage(SubscribeTypeOptions subscribeType = SubscribeTypeOptions::EnableDisable)
        : Base(subscribeType) {}

private:
    void Subscribe() {
        _subscription1 = GameStructure::GameManager::SafeSubscribe<T1>(
            [this](const T1& message) { return RunMethod(message); });
        _subscription2 = GameStructure::GameManager::SafeSubscribe<T2>(
            [this](const T2& message) { return RunMethod(message); });
    }
    void Unsubscribe() {
        _subscription1.Reset();
        _subscription2.Reset();
    }

    Subscription _subscription1;
    Subscription _subscription2;
};

template <class T>
class RunOnMessage<T, void> : public MessageSubscriber<RunOnMessage<T, void>> {
    using Base = MessageSubscriber<RunOnMessage<T, void>>;
    friend Base;

public:
    // Returning true means handled, which ends the delivery of a SendToFirst message.
    virtual bool RunMethod(const T& message) = 0;

protected:
    explicit RunOnMessage(SubscribeTypeOptions subscribeType = SubscribeTypeOptions::EnableDisable)
        : Base(subscribeType) {}

    [[nodiscard]] bool IsListenerAdded() const { return _subscription.Active(); }

private:
    void Subscribe() {
        _subscription = GameStructure::GameManager::SafeSubscribe<T>(
            [this](const T& message) { return RunMethod(message); });
    }
    void Unsubscribe() { _subscription.Reset(); }

    Subscription _subscription;
};

}  // namespace Velmora::Messaging::Components::AbstractClasses
