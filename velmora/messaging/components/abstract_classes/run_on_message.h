/*
 * Ties message subscriptions to a component's lifecycle. The engine callbacks in MessageSubscriber
 * compare SubscribeType and call the derived Subscribe or Unsubscribe, which go through Add and
 * Remove to the game manager. Arriving messages reach a private Handle function, which calls the
 * virtual RunMethod, and its result goes back to the bus.
 */
#pragma once
// Components that run an operation for every message of one class, RunOnMessage<T>, or of two
// classes, RunOnMessage<T1, T2>. They subscribe and unsubscribe at the moments their
// SubscribeType setting names, and unsubscribe only what they did subscribe (without a game
// manager at that moment there is nothing to undo).
#include "platform/engine/component.h"
#include "platform/engine/settings.h"
#include "velmora/game_structure/game_manager.h"
#include "velmora/messaging/components/abstract_classes/run_on_message_attribute.h"
#include "velmora/messaging/message_listener_delegate.h"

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

    template <auto Handler, class M>
    [[nodiscard]] bool Add(Derived* receiver) {
        // M must be the class Handler takes, because the bound handler answers "not handled" to
        // other classes.
        return GameStructure::GameManager::SafeAddListener<M>(
            MessageListenerDelegate::Bind<Handler>(receiver));
    }
    template <auto Handler, class M>
    void Remove(Derived* receiver, bool& isAdded) {
        if (isAdded)
            GameStructure::GameManager::SafeRemoveListener<M>(
                MessageListenerDelegate::Bind<Handler>(receiver));
        // Clearing the flag makes a repeated Unsubscribe harmless and readies it for the next
        // enable.
        isAdded = false;
    }

private:
    Derived& Self() { return static_cast<Derived&>(*this); }
};

// T2 defaults to void only to select the one-class specialisation below. T1 and T2 must differ, or
// the two RunMethod declarations would clash.
template <class T1, class T2 = void>
class RunOnMessage : public MessageSubscriber<RunOnMessage<T1, T2>> {
    using Base = MessageSubscriber<RunOnMessage<T1, T2>>;
    // Lets the base call the private Subscribe and Unsubscribe through Self().
    friend Base;

public:
    virtual bool RunMethod(const T1& message) = 0;
    virtual bool RunMethod(const T2& message) = 0;

protected:
    explicit RunOnMessage(SubscribeTypeOptions subscribeType = SubscribeTypeOptions::EnableDisable)
        : Base(subscribeType) {}

private:
    // RunMethod is overloaded, so its address could not be deduced as Add's auto parameter;
    // separate names give each message class its own handler.
    bool Handle1(const T1& message) { return RunMethod(message); }
    bool Handle2(const T2& message) { return RunMethod(message); }
    void Subscribe() {
        // Each result has its own flag, so Unsubscribe undoes exactly the additions that
        // succeeded.
        _isListener1Added = this->template Add<&RunOnMessage::Handle1, T1>(this);
        _isListener2Added = this->template Add<&RunOnMessage::Handle2, T2>(this);
    }
    void Unsubscribe() {
        this->template Remove<&RunOnMessage::Handle1, T1>(this, _isListener1Added);
        this->template Remove<&RunOnMessage::Handle2, T2>(this, _isListener2Added);
    }

    bool _isListener1Added = false;
    bool _isListener2Added = false;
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

    [[nodiscard]] bool IsListenerAdded() const { return _isListenerAdded; }

private:
    bool Handle(const T& message) { return RunMethod(message); }
    void Subscribe() { _isListenerAdded = this->template Add<&RunOnMessage::Handle, T>(this); }
    void Unsubscribe() { this->template Remove<&RunOnMessage::Handle, T>(this, _isListenerAdded); }

    bool _isListenerAdded = false;
};

}  // namespace Velmora::Messaging::Components::AbstractClasses
