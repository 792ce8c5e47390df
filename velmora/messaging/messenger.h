#pragma once
// The message bus. Queued messages wait for ProcessQueue (once per frame); triggered messages are
// delivered at once. Handlers run in subscription order under the message's simple class name.
#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "velmora/messaging/base_message.h"
#include "velmora/messaging/message_listener_delegate.h"

namespace Velmora::Messaging {

class Messenger {
public:
    using MessageListenerDelegate = Messaging::MessageListenerDelegate;

    Messenger() = default;
    Messenger(const Messenger&) = delete;
    Messenger& operator=(const Messenger&) = delete;

    // The same handler may be added twice; it is then called twice per message.
    template <MessageClass T>
    void AddListener(const MessageListenerDelegate& handler) {
        AddListener(T::MessageName, handler);
    }

    // Removes the first handler equal to the given one; an unknown handler changes nothing.
    template <MessageClass T>
    void RemoveListener(const MessageListenerDelegate& handler) {
        RemoveListener(T::MessageName, handler);
    }

    // False, and the message is dropped, when no handler was ever added for its class.
    bool QueueMessage(std::unique_ptr<BaseMessage> message);

    template <MessageClass T>
    bool QueueMessage(T message) {
        return QueueMessage(std::make_unique<T>(std::move(message)));
    }

    // Delivers at once; false when no handler was ever added for the message's class.
    bool TriggerMessage(const BaseMessage& message);

    // Delivers the queue oldest first, including messages queued by the handlers meanwhile.
    void ProcessQueue();

    [[nodiscard]] std::size_t QueuedCount() const { return _messageQueue.size(); }

private:
    using HandlerList = std::vector<MessageListenerDelegate>;

    // A delivery in progress over one list. Removing a handler before Next moves Next back, so
    // a handler that unsubscribes during delivery makes no other handler miss the message.
    struct Walk {
        const HandlerList* List;
        std::size_t Next;
    };

    void AddListener(std::string_view name, const MessageListenerDelegate& handler);
    void RemoveListener(std::string_view name, const MessageListenerDelegate& handler);
    void Deliver(HandlerList& list, const BaseMessage& message);

    std::map<std::string, HandlerList, std::less<>> _listeners;
    std::deque<std::unique_ptr<BaseMessage>> _messageQueue;
    std::vector<Walk*> _walks;
};

}  // namespace Velmora::Messaging
