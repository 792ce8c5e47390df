/*
 * Keeps handler lists by message name and delivers messages to them, at once or from a queue.
 * ProcessQueue and TriggerMessage both end in Deliver, which registers its position in _walks so
 * that RemoveListener can correct it during a delivery. Handlers hold plain pointers to their
 * receivers, so a receiver must be removed before it is destroyed.
 */
#include "velmora/messaging/messenger.h"

#include <algorithm>
#include <cassert>

#include "platform/engine/log.h"

namespace Velmora::Messaging {

void Messenger::AddListener(std::string_view name, const MessageListenerDelegate& handler) {
    auto list = _listeners.find(name);
    if (list == _listeners.end()) list = _listeners.emplace(std::string(name), HandlerList{}).first;
    list->second.push_back(handler);
}

void Messenger::RemoveListener(std::string_view name, const MessageListenerDelegate& handler) {
    auto list = _listeners.find(name);
    if (list == _listeners.end()) {
        Engine::Log().warn("RemoveListener: no handler was ever added for {}", name);
        return;
    }
    HandlerList& handlers = list->second;
    auto found = std::find(handlers.begin(), handlers.end(), handler);
    if (found == handlers.end()) return;
    auto index = static_cast<std::size_t>(found - handlers.begin());
    // The list stays in the map even when empty, so queueing and triggering still return true for
    // that name.
    handlers.erase(found);
    for (Walk* walk : _walks) {
        // With A, B, C and B running, Next is 2. If B removes itself, index 1 is below 2, so Next
        // becomes 1, where C now stands.
        if (walk->List == &handlers && index < walk->Next) --walk->Next;
    }
}

bool Messenger::QueueMessage(std::unique_ptr<BaseMessage> message) {
    assert(message != nullptr);
    if (!_listeners.contains(message->Name())) return false;
    _messageQueue.push_back(std::move(message));
    return true;
}

bool Messenger::TriggerMessage(const BaseMessage& message) {
    auto list = _listeners.find(message.Name());
    if (list == _listeners.end()) return false;
    Deliver(list->second, message);
    return true;
}

void Messenger::ProcessQueue() {
    while (!_messageQueue.empty()) {
        std::unique_ptr<BaseMessage> message = std::move(_messageQueue.front());
        // Taken off before delivery, so a handler that calls ProcessQueue does not deliver this
        // message again.
        _messageQueue.pop_front();
        TriggerMessage(*message);
    }
}

void Messenger::Deliver(HandlerList& list, const BaseMessage& message) {
    Walk walk{&list, 0};
    _walks.push_back(&walk);
    struct Unregister {
        std::vector<Walk*>& Walks;
        // Nested deliveries finish first, so the last entry is this one, even when a handler
        // throws.
        ~Unregister() { Walks.pop_back(); }
    } unregister{_walks};
    // The length is read again at every step: handlers added meanwhile are reached too.
    while (walk.Next < list.size()) {
        // A copy: the handler may add handlers and so move the list's storage.
        MessageListenerDelegate handler = list[walk.Next++];
        bool handled = handler(message);
        if (handled && message.SendMode == BaseMessage::SendModeType::SendToFirst) break;
    }
}

}  // namespace Velmora::Messaging
