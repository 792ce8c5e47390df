/*
 * Holds queued messages and passes them to the handler lists oldest first.
 */
#include "velmora/messaging/messenger.h"

#include <cassert>

namespace Velmora::Messaging {

bool Messenger::QueueMessage(std::unique_ptr<BaseMessage> message) {
    assert(message != nullptr);
    if (!lists_->Knows(message->Name())) return false;
    _messageQueue.push_back(std::move(message));
    return true;
}

void Messenger::ProcessQueue() {
    while (!_messageQueue.empty()) {
        // Taken off the queue before delivery, so a handler that calls ProcessQueue starts with
        // the next message.
        std::unique_ptr<BaseMessage> message = std::move(_messageQueue.front());
        _messageQueue.pop_front();
        TriggerMessage(*message);
    }
}

}  // namespace Velmora::Messaging
