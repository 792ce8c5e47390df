#pragma once
// An item manager has one callback slot per moment (an item unlocked, the selection changed),
// but every button of an item listens to it. The first listener turns the slot into a fan-out
// that keeps whatever was there before; the fan-out lives inside the slot, so it goes with
// the manager and listeners of a rebuilt list never reach the old one.
#include <functional>
#include <memory>
#include <utility>

#include "platform/engine/ui/event.h"

namespace Velmora::GameStructure::GameItems::Components::AbstractClasses {

template <class... Args>
class CallbackSubscription {
public:
    CallbackSubscription() = default;
    CallbackSubscription(std::function<void(Args...)>& slot,
                         std::function<void(Args...)> listener) {
        std::shared_ptr<Engine::Event<Args...>> event = FanOutOf(slot);
        token_ = event->Add(std::move(listener));
        event_ = event;
    }
    ~CallbackSubscription() { Reset(); }
    CallbackSubscription(const CallbackSubscription&) = delete;
    CallbackSubscription& operator=(const CallbackSubscription&) = delete;
    CallbackSubscription(CallbackSubscription&& other) noexcept
        : event_(std::move(other.event_)),
          token_(std::exchange(other.token_, Engine::ListenerToken::None)) {}
    CallbackSubscription& operator=(CallbackSubscription&& other) noexcept {
        if (this != &other) {
            Reset();
            event_ = std::move(other.event_);
            token_ = std::exchange(other.token_, Engine::ListenerToken::None);
        }
        return *this;
    }

    void Reset() {
        if (auto event = event_.lock()) event->Remove(token_);
        event_.reset();
        token_ = Engine::ListenerToken::None;
    }

private:
    struct FanOut {
        std::shared_ptr<Engine::Event<Args...>> event;
        std::function<void(Args...)> previous;
        void operator()(Args... args) const {
            if (previous) previous(args...);
            event->Invoke(args...);
        }
    };

    static std::shared_ptr<Engine::Event<Args...>> FanOutOf(std::function<void(Args...)>& slot) {
        if (const FanOut* existing = slot.template target<FanOut>()) return existing->event;
        FanOut fanOut{std::make_shared<Engine::Event<Args...>>(), std::move(slot)};
        std::shared_ptr<Engine::Event<Args...>> event = fanOut.event;
        slot = std::move(fanOut);
        return event;
    }

    std::weak_ptr<Engine::Event<Args...>> event_;
    Engine::ListenerToken token_ = Engine::ListenerToken::None;
};

}  // namespace Velmora::GameStructure::GameItems::Components::AbstractClasses
