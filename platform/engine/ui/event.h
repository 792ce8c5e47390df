#pragma once
// A list of callbacks that game code attaches to a control's moments (a click, a new value).
// Add returns a token for Remove. Callbacks may add and remove listeners, themselves included,
// while the event runs: a removed listener is not called again, an added one from the next run.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Engine {

enum class ListenerToken : std::uint64_t { None = 0 };

template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    ListenerToken Add(Listener listener) {
        const auto token = static_cast<ListenerToken>(++lastToken_);
        (running_ > 0 ? added_ : listeners_).push_back({token, std::move(listener)});
        return token;
    }
    // False when the token names no listener (already removed, or never added here).
    bool Remove(ListenerToken token) {
        for (auto* list : {&listeners_, &added_})
            for (Entry& entry : *list)
                if (entry.token == token && entry.listener) {
                    entry.listener = nullptr;
                    removedAny_ = true;
                    Compact();
                    return true;
                }
        return false;
    }
    void RemoveAll() {
        for (auto* list : {&listeners_, &added_})
            for (Entry& entry : *list) entry.listener = nullptr;
        removedAny_ = true;
        Compact();
    }
    void Invoke(Args... args) {
        ++running_;
        // Indexed: listeners added meanwhile wait in added_, so the list never grows under us.
        for (std::size_t i = 0; i < listeners_.size(); ++i)
            if (listeners_[i].listener) {
                Listener call = listeners_[i].listener;  // survives its own removal
                call(args...);
            }
        --running_;
        Compact();
    }
    [[nodiscard]] std::size_t Count() const {
        std::size_t count = 0;
        for (const auto* list : {&listeners_, &added_})
            for (const Entry& entry : *list) count += entry.listener ? 1 : 0;
        return count;
    }

private:
    struct Entry {
        ListenerToken token;
        Listener listener;
    };

    void Compact() {
        if (running_ > 0) return;
        if (removedAny_)
            std::erase_if(listeners_, [](const Entry& entry) { return !entry.listener; });
        removedAny_ = false;
        for (Entry& entry : added_)
            if (entry.listener) listeners_.push_back(std::move(entry));
        added_.clear();
    }

    std::vector<Entry> listeners_;
    std::vector<Entry> added_;
    std::uint64_t lastToken_ = 0;
    int running_ = 0;
    bool removedAny_ = false;
};

}  // namespace Engine
