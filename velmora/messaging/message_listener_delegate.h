#pragma once
// A handler on the bus: a member function bound to its receiving object. Two handlers are equal
// when they bind the same object and the same member function, so a subscriber unsubscribes by
// binding again rather than by keeping the handler it subscribed.
#include <concepts>
#include <type_traits>

#include "velmora/messaging/base_message.h"

namespace Velmora::Messaging {

namespace Detail {

template <class Operation>
struct HandlerTraits;

template <class R, class M>
struct HandlerTraits<bool (R::*)(const M&)> {
    using Receiver = R;
    using Message = M;
};

template <class R, class M>
struct HandlerTraits<bool (R::*)(const M&) const> {
    using Receiver = const R;
    using Message = M;
};

}  // namespace Detail

class MessageListenerDelegate {
public:
    // Operation is `bool (Receiver::*)(const M&)`, const or not, where M is BaseMessage or a
    // message class. A message of another class than M reaches it as "not handled".
    template <auto Operation>
    [[nodiscard]] static MessageListenerDelegate Bind(
        typename Detail::HandlerTraits<decltype(Operation)>::Receiver* receiver) {
        using Traits = Detail::HandlerTraits<decltype(Operation)>;
        static_assert(std::derived_from<typename Traits::Message, BaseMessage>);
        return MessageListenerDelegate(receiver, &Invoke<Operation>);
    }

    bool operator()(const BaseMessage& message) const { return invoke_(receiver_, message); }

    friend bool operator==(const MessageListenerDelegate&,
                           const MessageListenerDelegate&) = default;

private:
    using Invoker = bool (*)(const void* receiver, const BaseMessage& message);

    MessageListenerDelegate(const void* receiver, Invoker invoke)
        : receiver_(receiver), invoke_(invoke) {}

    // One instance per bound member function, so its address identifies the operation.
    template <auto Operation>
    static bool Invoke(const void* receiver, const BaseMessage& message) {
        using Traits = Detail::HandlerTraits<decltype(Operation)>;
        using Message = typename Traits::Message;
        // The receiver was given to Bind as a (possibly non-const) Receiver*.
        auto* target = const_cast<typename Traits::Receiver*>(
            static_cast<const typename Traits::Receiver*>(receiver));
        if constexpr (std::is_same_v<Message, BaseMessage>) {
            return (target->*Operation)(message);
        } else {
            const auto* typed = dynamic_cast<const Message*>(&message);
            return typed != nullptr && (target->*Operation)(*typed);
        }
    }

    const void* receiver_;
    Invoker invoke_;
};

}  // namespace Velmora::Messaging
