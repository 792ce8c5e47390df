#pragma once
// The message bus. Queued messages wait for ProcessQueue (once per frame); triggered messages are
// delivered at once. Handlers run in subscription order under the message's simple class name;
// each stays on the bus as long as the subscription that Subscribe returns.
#include <cstddef>
#include <deque>
#include <memory>
#include <type_traits>
#include <utility>

#include "velmora/messaging/base_message.h"
#include "velmora/messaging/handler_lists.h"
#include "velmora/messaging/subscription.h"

namespace Velmora::Messaging {

class Messenger {
public:
    Messenger() = default;
    Messenger(const Messenger&) = delete;
    Messenger& operator=(const Messenger&) = delete;

    // `handler` is called as bool(const T&) for every message of class T (not of classes derived
    // from it); its answer counts for SendToFirst. Subscribing twice calls it twice.
    template <MessageClass T, class Handler>
    [[nodiscard]] Subscription Subscribe(Handler handler) {
        const auto id =
            lists_->Add(T::MessageName, [handler = std::move(handler)](const BaseMessage& message) {
                if constexpr (std::is_same_v<T, BaseMessage>) {
                    return handler(message);
                } else {
                    const auto* typed = dynamic_cast<const T*>(&message);
                    return typed != nullptr && handler(*typed);
                }
            });
        return Subscription(lists_, T::MessageName, id);
    }

    // False, and the message is dropped, when no handler was ever added for its class.
    bool QueueMessage(std::unique_ptr<BaseMessage> message);

    template <MessageClass T>
    bool QueueMessage(T message) {
        return QueueMessage(std::make_unique<T>(std::move(message)));
    }

    // Delivers at once; false when no handler was ever added for the message's class.
    bool TriggerMessage(const BaseMessage& message) { return lists_->Deliver(message); }

    // Delivers the queue oldest first, including messages queued by the handlers meanwhile.
    void ProcessQueue();

    [[nodiscard]] std::size_t QueuedCount() const { return _messageQueue.size(); }

private:
    std::shared_ptr<Detail::HandlerLists> lists_ = std::make_shared<Detail::HandlerLists>();
    std::deque<std::unique_ptr<BaseMessage>> _messageQueue;
};

}  // namespace Velmora::Messaging
