/*
 * Owns a list of items and keeps one of them selected across runs. Load fills the list from
 * definition resources or defaults, then restores the stored choice; until it finishes, selection
 * changes are neither announced nor saved. Later changes go through SetSelected, which updates the
 * pointer, informs listeners and writes the store. The coin queries only find candidates and
 * prices, leaving payment and the unlocking itself to the caller. Item pointers handed out become
 * invalid at the next Load.
 */
#pragma once
// The items of one kind: creates or loads them, remembers (and persists) which one is selected,
// moves the selection and answers questions about unlocking items with coins.
#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "velmora/game_structure/game_items/object_model/game_item.h"
#include "velmora/game_structure/game_items/object_model/game_item_context.h"

namespace Velmora::GameStructure::GameItems::ObjectModel {

// What does not depend on the item class.
class GameItemManagerBase {
public:
    // How GetItemToCoinUnlock picks among affordable coin items: a random one, a random locked
    // one, or the first locked one in list order.
    enum class UnlockModeType { RandomAll = 0, RandomLocked = 1, NextLocked = 2 };

    virtual ~GameItemManagerBase() = default;

protected:
    GameItemManagerBase() = default;
    GameItemManagerBase(const GameItemManagerBase&) = delete;
    GameItemManagerBase& operator=(const GameItemManagerBase&) = delete;

    // The selection is kept by the store directly for players, else as a setting of the
    // selected player.
    [[nodiscard]] static int ReadSelection(bool holdsPlayers, const std::string& key);
    // For items other than players, both calls need an active GameManager with a current player;
    // without one, reading gives -1 and writing does nothing.
    static void WriteSelection(bool holdsPlayers, const std::string& key, int number);
    // A uniformly drawn index below count, from the game's random source.
    [[nodiscard]] static std::size_t RandomIndex(std::size_t count);
};

template <class T, class TParent = GameItem>
class GameItemManager : public GameItemManagerBase {
    static_assert(std::is_base_of_v<GameItem, T>);

public:
    using ItemList = std::vector<std::unique_ptr<T>>;

    static constexpr std::string_view TypeName = T::TypeName;
    static constexpr std::string_view TypeNameFull = T::TypeNameFull;

    GameItemManager() = default;
    // The parent's prefix is copied once, so its identifiers and number must be set beforehand. A
    // parent prefix of "W2." leads to a selection key such as "W2.SelectedLevel".
    explicit GameItemManager(TParent* parent)
        : parent_(parent), baseKey_(parent != nullptr ? parent->FullKey("") : std::string{}) {}

    std::function<void(T*)> Unlocked;             // run when an item is unlocked with coins
    std::function<void(T*, T*)> SelectedChanged;  // (old, new)

    [[nodiscard]] const ItemList& Items() const { return items_; }
    [[nodiscard]] TParent* Parent() const { return parent_.Get(); }
    [[nodiscard]] bool IsLoaded() const { return isLoaded_; }
    [[nodiscard]] T* EnumeratorCurrent() const { return enumeratorCurrent_; }

    // Both bounds are inclusive: 1 to 3 makes three items, and a start above the end leaves the
    // list empty. Existing items are destroyed, so this must not run inside an Enumerate visitor.
    virtual void Load(int startNumber, int lastNumber, int valueToUnlock, bool loadFromResources) {
        isLoaded_ = false;
        selected_ = nullptr;
        items_.clear();
        bool anyDefinition = false;
        for (int number = startNumber; number <= lastNumber; ++number) {
            std::unique_ptr<T> item = GameItem::LoadFromResources<T>(TypeName, number);
            if (item) {
                anyDefinition = true;
                // The null player makes the item use the GameManager's current one. The
                // valueToUnlock argument is not applied here, only to items without a definition.
                item->InitialiseRuntimeValues(nullptr, loadFromResources);
            } else {
                item = std::make_unique<T>();
                item->Initialise(number, LocalisableText::CreateLocalised(),
                                 LocalisableText::CreateLocalised(), std::nullopt, valueToUnlock,
                                 nullptr, {}, {}, loadFromResources);
            }
            items_.push_back(std::move(item));
        }
        RestoreSelection();
        // Without any definition, no resource can mark an item as starting unlocked, so the
        // selected one is opened and saved here. A single definition turns this off. Setting
        // StartUnlocked also keeps the item out of CoinUnlockableItems.
        if (!anyDefinition && selected_ != nullptr && !selected_->IsUnlocked) {
            selected_->IsUnlocked = true;
            selected_->IsUnlockedAnimationShown = true;
            selected_->StartUnlocked = true;
            selected_->UpdatePlayerPrefs();
        }
        isLoaded_ = true;
    }

    [[nodiscard]] T* Selected() const { return selected_; }
    // Announces and persists a change once the manager is loaded. An item of another manager
    // is a caller error and leaves the selection as it was.
    void SetSelected(T* item) {
        // SelectNext and SelectPrevious pass null at the ends of the list; the selection then
        // stays where it is.
        if (item == nullptr || GetItemIndex(item) < 0) return;
        T* old = selected_;
        selected_ = item;
        // While loading, only the pointer changes. Comparing numbers makes choosing the current
        // item again a silent no-op.
        if (!isLoaded_ || (old != nullptr && old->Number() == item->Number())) return;
        // Listeners run after Selected has changed but before the store is written, so the stored
        // number is still the old one.
        if (SelectedChanged) SelectedChanged(old, item);
        OnSelectedChanged(item, old);
        WriteSelection(holdsPlayers, SelectionKey(), item->Number());
    }
    void SetSelected(int number) { SetSelected(GetItem(number)); }

    [[nodiscard]] int GetItemIndex(int number) const {
        for (std::size_t i = 0; i < items_.size(); ++i)
            if (items_[i]->Number() == number) return static_cast<int>(i);
        return -1;
    }
    [[nodiscard]] T* GetItem(int number) const {
        const int index = GetItemIndex(number);
        return index < 0 ? nullptr : items_[static_cast<std::size_t>(index)].get();
    }

    [[nodiscard]] T* GetNextItem() const { return GetNextItem(selected_); }
    // Neighbours follow list order without wrapping around; a null or unknown item has none.
    [[nodiscard]] T* GetNextItem(const T* item) const { return Neighbour(GetItemIndex(item), 1); }
    [[nodiscard]] T* GetNextItem(int number) const { return Neighbour(GetItemIndex(number), 1); }
    [[nodiscard]] T* GetPreviousItem() const { return GetPreviousItem(selected_); }
    [[nodiscard]] T* GetPreviousItem(const T* item) const {
        return Neighbour(GetItemIndex(item), -1);
    }
    [[nodiscard]] T* GetPreviousItem(int number) const {
        return Neighbour(GetItemIndex(number), -1);
    }
    void SelectNext() { SetSelected(GetNextItem()); }
    void SelectPrevious() { SetSelected(GetPreviousItem()); }

    T* GetReferencedGameItem(GameItemContext& context) const {
        T* found = nullptr;
        switch (context.ContextMode) {
            case GameItemContext::ContextModeType::Selected:
                found = selected_;
                break;
            case GameItemContext::ContextModeType::ByNumber:
                found = GetItem(context.Number);
                break;
            case GameItemContext::ContextModeType::FromLoop:
                // The loop item changes at each step, so it is returned without being kept in the
                // context. Outside Enumerate the result is null.
                context.GameItem.Reset();
                return enumeratorCurrent_;
        }
        context.GameItem = found;
        return found;
    }

    // Visits the items in order, up to the first missing one; EnumeratorCurrent stands on the
    // visited item meanwhile.
    template <class Visit>
    void Enumerate(Visit&& visit) {
        // A visitor must not start another Enumerate on this manager: the inner one resets the
        // current item to null for the rest of that visit.
        for (const std::unique_ptr<T>& item : items_) {
            if (!item) break;
            enumeratorCurrent_ = item.get();
            visit(*item);
        }
        enumeratorCurrent_ = nullptr;
    }

    // Coin unlocking.
    [[nodiscard]] std::vector<T*> CoinUnlockableItems(int currentValue, bool lockedOnly) const {
        // With 50 coins, an unlocked item priced 20 and locked ones priced 40 and 80, lockedOnly
        // yields just the 40; without it, the 20 is included too.
        std::vector<T*> found;
        for (const std::unique_ptr<T>& item : items_)
            if (!item->StartUnlocked && item->UnlockWithCoins &&
                !(lockedOnly && item->IsUnlocked) && currentValue >= item->ValueToUnlock)
                found.push_back(item.get());
        return found;
    }
    [[nodiscard]] std::vector<T*> UnlockableItems(int currentValue, bool lockedOnly) const {
        return CoinUnlockableItems(currentValue, lockedOnly);
    }
    [[nodiscard]] T* CoinUnlockableItem(int currentValue) const {
        // Takes the first match in list order, not the cheapest: with 50 coins and locked prices
        // 100, 30 and 20 it returns the 30.
        for (const std::unique_ptr<T>& item : items_)
            if (!item->IsUnlocked && item->UnlockWithCoins && item->ValueToUnlock <= currentValue)
                return item.get();
        return nullptr;
    }
    // -1 when nothing is left to unlock with coins.
    [[nodiscard]] int MinimumCoinsToUnlock() const {
        // The largest int as balance lets every price pass, leaving only the lock and coin
        // conditions.
        const std::vector<T*> candidates =
            CoinUnlockableItems(std::numeric_limits<int>::max(), true);
        if (candidates.empty()) return -1;
        return (*std::min_element(candidates.begin(), candidates.end(),
                                  [](T* a, T* b) { return a->ValueToUnlock < b->ValueToUnlock; }))
            ->ValueToUnlock;
    }
    [[nodiscard]] int MinimumValueToUnlock() const { return MinimumCoinsToUnlock(); }
    [[nodiscard]] int ExtraCoinsNeededToUnlock(int currentValue) const {
        const int minimum = MinimumCoinsToUnlock();
        // A minimum of 40 with 25 coins gives 15, and with 60 gives 0. Passing -1 on keeps
        // "nothing left" distinct from "affordable now".
        return minimum == -1 ? -1 : std::max(minimum - currentValue, 0);
    }
    [[nodiscard]] int ExtraValueNeededToUnlock(int currentValue) const {
        return ExtraCoinsNeededToUnlock(currentValue);
    }
    [[nodiscard]] bool CanCoinUnlockNewItem(UnlockModeType unlockMode, int coins) const {
        switch (unlockMode) {
            case UnlockModeType::RandomAll:
            case UnlockModeType::RandomLocked:
                // Zero means some locked item is affordable, while -1 must not count. This applies
                // to RandomAll too, although its draw may land on an unlocked item.
                return ExtraCoinsNeededToUnlock(coins) == 0;
            case UnlockModeType::NextLocked: {
                const T* next = CoinUnlockableItem(coins);
                return next != nullptr && coins >= next->ValueToUnlock;
            }
        }
        return false;
    }
    // Random draws may pick already unlocked items until the failed attempts reach the limit.
    [[nodiscard]] T* GetItemToCoinUnlock(UnlockModeType unlockMode, int coins,
                                         int failedUnlockAttempts, int maxFailedUnlocks) const {
        switch (unlockMode) {
            case UnlockModeType::NextLocked:
                return CoinUnlockableItem(coins);
            case UnlockModeType::RandomLocked:
                return RandomOf(CoinUnlockableItems(coins, true));
            case UnlockModeType::RandomAll:
                // With a limit of 3, failed counts 0 to 2 draw from unlocked items as well; from 3
                // on, only locked ones qualify.
                return RandomOf(
                    CoinUnlockableItems(coins, failedUnlockAttempts >= maxFailedUnlocks));
        }
        return nullptr;
    }

protected:
    // Each kind's manager announces its selection message here.
    virtual void OnSelectedChanged(T* /*newSelection*/, T* /*oldSelection*/) {}

    // The selected player cannot be stored under a player's own settings, since it must be
    // readable before any player is chosen.
    static constexpr bool holdsPlayers = TypeName == "Player";

private:
    [[nodiscard]] std::string SelectionKey() const {
        return holdsPlayers ? "Selected" + std::string(TypeName)
                            : baseKey_ + "Selected" + std::string(TypeName);
    }
    // Sets the pointer directly, so restoring is neither announced nor saved. The first item
    // stands in when the stored number matches none; an empty list gives null.
    void RestoreSelection() {
        const int number = ReadSelection(holdsPlayers, SelectionKey());
        selected_ = items_.empty() ? nullptr : items_.front().get();
        for (const std::unique_ptr<T>& item : items_)
            if (item->Number() == number) selected_ = item.get();
    }
    [[nodiscard]] int GetItemIndex(const T* item) const {
        for (std::size_t i = 0; i < items_.size(); ++i)
            if (items_[i].get() == item) return static_cast<int>(i);
        return -1;
    }
    [[nodiscard]] T* Neighbour(int index, int step) const {
        // Without this check, a failed lookup of -1 plus a step of 1 would give index 0 and return
        // the first item.
        if (index < 0) return nullptr;
        const int neighbour = index + step;
        if (neighbour < 0 || neighbour >= static_cast<int>(items_.size())) return nullptr;
        return items_[static_cast<std::size_t>(neighbour)].get();
    }
    [[nodiscard]] static T* RandomOf(const std::vector<T*>& candidates) {
        // Empty input is caught here because RandomIndex returns 0 for it, which would be out of
        // bounds.
        return candidates.empty() ? nullptr : candidates[RandomIndex(candidates.size())];
    }

    Engine::Ref<TParent> parent_;
    std::string baseKey_;
    ItemList items_;
    T* selected_ = nullptr;
    T* enumeratorCurrent_ = nullptr;
    bool isLoaded_ = false;
};

}  // namespace Velmora::GameStructure::GameItems::ObjectModel
