/*
 * Keeps handlers in one list per name and calls them in the order added, with each Deliver
 * registering its position in walks_ so that Remove can correct it when a handler unsubscribes
 * mid-delivery.
 */
#include "velmora/messaging/handler_lists.h"

#include <algorithm>
#include <utility>

namespace Velmora::Messaging::Detail {

std::uint64_t HandlerLists::Add(std::string_view name, Handler handler) {
    auto list = lists_.find(name);
    if (list == lists_.end()) list = lists_.emplace(std::string(name), List{}).first;
    list->second.push_back({++lastId_, std::move(handler)});
    return lastId_;
}

void HandlerLists::Remove(std::string_view name, std::uint64_t id) {
    const auto list = lists_.find(name);
    if (list == lists_.end()) return;
    List& entries = list->second;
    const auto found =
        std::find_if(entries.begin(), entries.end(), [id](const Entry& e) { return e.Id == id; });
    if (found == entries.end()) return;
    const auto index = static_cast<std::size_t>(found - entries.begin());
    // An emptied list stays in the map, so Deliver still returns true for its name and a walk's
    // Over stays valid.
    entries.erase(found);
    // With Next at 2, removing index 0 shifts the unvisited entry from 2 to 1, so Next follows it.
    for (Walk* walk : walks_)
        if (walk->Over == &entries && index < walk->Next) --walk->Next;
}

bool HandlerLists::Deliver(const BaseMessage& message) {
    const auto found = lists_.find(message.Name());
    if (found == lists_.end()) return false;
    List& list = found->second;
    Walk walk{&list, 0};
    walks_.push_back(&walk);
    // Runs on a throw too; nested deliveries end in reverse order, so the last walk is this one.
    struct Unregister {
        std::vector<Walk*>& Walks;
        ~Unregister() { Walks.pop_back(); }
    } unregister{walks_};
    // The length is read again at every step: handlers added meanwhile are reached too.
    while (walk.Next < list.size()) {
        // A copy: the handler may add handlers and so move the list's storage, or leave.
        const Handler handle = list[walk.Next++].Handle;
        const bool handled = handle(message);
        if (handled && message.SendMode == BaseMessage::SendModeType::SendToFirst) break;
    }
    return true;
}

}  // namespace Velmora::Messaging::Detail
