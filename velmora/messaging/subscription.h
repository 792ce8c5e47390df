#pragma once
// A handler's place on the bus, held by the subscriber: it leaves the bus when the subscription
// is reset, reassigned or destroyed, so a subscriber that is gone is never called. Outliving the
// bus is harmless. An empty subscription (the default, or one made without a bus) is inactive.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "velmora/messaging/handler_lists.h"

namespace Velmora::Messaging {

class Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<Detail::HandlerLists> lists, std::string_view name, std::uint64_t id)
        : lists_(std::move(lists)), name_(name), id_(id) {}
    ~Subscription() { Reset(); }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&& other) noexcept { *this = std::move(other); }
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            lists_ = std::move(other.lists_);
            name_ = std::move(other.name_);
            id_ = other.id_;
            other.lists_.reset();
        }
        return *this;
    }

    void Reset() {
        if (const auto lists = lists_.lock()) lists->Remove(name_, id_);
        lists_.reset();
    }
    // Subscribed to a bus that still exists.
    [[nodiscard]] bool Active() const { return !lists_.expired(); }

private:
    std::weak_ptr<Detail::HandlerLists> lists_;
    std::string name_;
    std::uint64_t id_ = 0;
};

}  // namespace Velmora::Messaging
