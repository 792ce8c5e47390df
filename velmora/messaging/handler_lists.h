#pragma once
// The bus's handlers, one list per message class, shared with the subscriptions so that a
// subscription can leave even while a message is being delivered, and can tell when the bus is
// gone. Internal to the bus and its subscriptions.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "velmora/messaging/base_message.h"

namespace Velmora::Messaging::Detail {

using Handler = std::function<bool(const BaseMessage&)>;

class HandlerLists {
public:
    // A new entry at the end of the class's list; its number identifies it for Remove.
    std::uint64_t Add(std::string_view name, Handler handler);
    void Remove(std::string_view name, std::uint64_t id);
    [[nodiscard]] bool Knows(std::string_view name) const { return lists_.contains(name); }
    // False when no handler was ever added for the message's class.
    bool Deliver(const BaseMessage& message);

private:
    struct Entry {
        std::uint64_t Id;
        Handler Handle;
    };
    using List = std::vector<Entry>;

    // A delivery in progress over one list. Removing an entry before Next moves Next back, so
    // a handler that unsubscribes during delivery makes no other handler miss the message.
    struct Walk {
        const List* Over;
        std::size_t Next;
    };

    std::map<std::string, List, std::less<>> lists_;
    std::vector<Walk*> walks_;
    std::uint64_t lastId_ = 0;
};

}  // namespace Velmora::Messaging::Detail
