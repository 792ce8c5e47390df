/*
 * Splits an item button into a base class that handles display, clicks and purchase through the
 * general GameItem, and a template that connects it to the manager of one item class. The base
 * reaches the item, the selection and the manager's callbacks only through pure virtual functions,
 * which the template implements from GetGameItemManager. Number is the link between them: items
 * are looked up and callbacks matched by it, not by pointer. Subscriptions are taken in Start and
 * released in OnDestroy, so overrides of those two must call the base.
 */
#pragma once
// A button that shows one game item (name, picture, lock, high score, price, selection) from
// child objects found by name, and selects the item, or buys it with coins, when clicked.
// GameItemButton<T> names the kind; each kind's member only names its manager.
#include <string>
#include <string_view>

#include "platform/engine/game_object.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/engine/settings.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/text.h"
#include "velmora/game_structure/game_items/components/abstract_classes/item_callbacks.h"
#include "velmora/game_structure/game_items/object_model/game_item.h"
#include "velmora/game_structure/game_items/object_model/game_item_manager.h"
#include "velmora/game_structure/players/messages/player_coins_changed_message.h"
#include "velmora/messaging/subscription.h"
#include "velmora/ui/buttons/components/abstract_classes/on_button_click.h"

namespace Velmora::Localisation::Messages {
class LocalisationChangedMessage;
}

namespace Velmora::GameStructure::GameItems::Components::AbstractClasses {

using ObjectModel::GameItem;
using ObjectModel::PlayerItem;
using Players::Messages::PlayerCoinsChangedMessage;

// What does not depend on the item class.
class GameItemButtonBase : public UI::Buttons::Components::AbstractClasses::OnButtonClick {
public:
    // Select makes the button show and hide its highlight with the selection; a click does the
    // same in both modes.
    enum class SelectionModeType { ClickThrough = 0, Select = 1 };

    // Set it before the button wakes: Awake already looks the item up, and the item found is kept
    // while it exists, so a later change would not switch to another.
    int Number = 0;
    SelectionModeType SelectionMode = SelectionModeType::ClickThrough;
    Engine::Color CoinColorCanUnlock{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color CoinColorCantUnlock{0.9f, 0.25f, 0.2f, 1.0f};
    // A composite format of the item number; empty: the scene stays.
    std::string ClickUnlockedSceneToLoad;
    // When false, clicking a locked item that has a coin price opens the information dialog
    // instead of buying.
    bool ClickToUnlock = false;

    template <class C>
    static void DeclareSettings(Engine::Settings<C>& s) {
        // Registered through the derived class's settings object, so a button kind calls this from
        // its own DeclareSettings to accept the shared fields.
        s.Field("Number", &GameItemButtonBase::Number)
            .Field("SelectionMode", &GameItemButtonBase::SelectionMode)
            .Field("CoinColorCanUnlock", &GameItemButtonBase::CoinColorCanUnlock)
            .Field("CoinColorCantUnlock", &GameItemButtonBase::CoinColorCantUnlock)
            .Field("ClickUnlockedSceneToLoad", &GameItemButtonBase::ClickUnlockedSceneToLoad)
            .Field("ClickToUnlock", &GameItemButtonBase::ClickToUnlock);
    }

    // None when the manager has no item of this number (or the list was rebuilt since).
    [[nodiscard]] virtual GameItem* Item() const = 0;
    // Null when there is no game manager, in which case prices keep their colour and locked items
    // cannot be bought.
    [[nodiscard]] PlayerItem* CurrentPlayer() const;
    [[nodiscard]] Engine::Image* DisplayImage() const { return displayImage_.Get(); }

    void OnClick() override;
    // Can be repeated at will, as it derives the display from the item's current state; language,
    // selection and unlock changes all call it.
    virtual void SetupDisplay();
    virtual void ClickUnlocked();
    virtual void ClickLocked();
    // Marks the item unlocked, saves it and refreshes this button. With several buttons for one
    // item, it runs on each that receives the manager's callback.
    virtual void Unlock();
    virtual bool OnPlayerCoinsChanged(const PlayerCoinsChangedMessage& message);
    void UnlockIfNumberMatches(int number);

protected:
    GameItemButtonBase() = default;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Read only in Select mode, to decide whether the highlight is shown.
    [[nodiscard]] virtual bool IsSelected() const = 0;
    virtual void SelectItem() = 0;
    // Every button of the item unlocks through the manager's callback.
    virtual void AnnounceUnlocked() = 0;
    // Called once from Start, after the first display; UnsubscribeFromManager has to release
    // whatever this takes.
    virtual void SubscribeToManager() = 0;
    virtual void UnsubscribeFromManager() = 0;

    // A child's component, when the child is there.
    template <class C>
    [[nodiscard]] C* ChildComponent(std::string_view path) const {
        // A template may leave out any part: a missing child gives null here, and Show and SetText
        // then do nothing.
        Engine::GameObject* child = Owner().FindChild(path);
        return child != nullptr ? child->GetComponent<C>() : nullptr;
    }
    static void Show(const Engine::Ref<Engine::GameObject>& child, bool shown) {
        if (Engine::GameObject* object = child.Get()) object->SetActive(shown);
    }
    static void SetText(Engine::Text* text, std::string value) {
        if (text != nullptr) text->SetText(std::move(value));
    }

    Engine::Ref<Engine::Text> nameText_;
    Engine::Ref<Engine::GameObject> lock_;
    Engine::Ref<Engine::GameObject> highScore_;
    Engine::Ref<Engine::Text> highScoreText_;
    Engine::Ref<Engine::GameObject> valueToUnlock_;
    Engine::Ref<Engine::Text> valueToUnlockAmount_;
    Engine::Ref<Engine::GameObject> highlight_;

private:
    bool OnLocalisationChanged(const Localisation::Messages::LocalisationChangedMessage& message);
    // False while an unlock still waits for its animation, so the lock and the price remain
    // visible until Unlock has run.
    [[nodiscard]] bool IsShownUnlocked(const GameItem& item) const;
    void ColourPrice(int coins);

    Engine::Ref<Engine::Image> displayImage_;
    // Held as members so that the message handlers stay registered from Start until OnDestroy
    // resets them.
    Messaging::Subscription localisationChanged_;
    Messaging::Subscription coinsChanged_;
};

template <class T>
class GameItemButton : public GameItemButtonBase {
public:
    using Manager = ObjectModel::GameItemManager<T>;

    // May return null; the functions below check for that and then do nothing or report no item.
    [[nodiscard]] virtual Manager* GetGameItemManager() const = 0;

    // A reloaded item list holds new items of the same numbers: the button follows them.
    [[nodiscard]] T* CurrentItem() const {
        // The cached reference is used while its item exists. Once a reload has destroyed it, the
        // lookup by number runs again, so button 4 finds the new item 4.
        if (T* item = currentItem_.Get()) return item;
        const Manager* manager = GetGameItemManager();
        currentItem_ = manager != nullptr ? manager->GetItem(Number) : nullptr;
        return currentItem_.Get();
    }
    [[nodiscard]] GameItem* Item() const override { return CurrentItem(); }

    void UnlockIfGameItemMatches(T* item) {
        if (item != nullptr) UnlockIfNumberMatches(item->Number());
    }
    // When the selection moves from item 2 to item 5, buttons 2 and 5 refresh and the rest ignore
    // the call. Either pointer may be null, for no previous or no new selection.
    void SelectedChanged(T* oldItem, T* newItem) {
        if ((oldItem != nullptr && oldItem->Number() == Number) ||
            (newItem != nullptr && newItem->Number() == Number))
            SetupDisplay();
    }

protected:
    [[nodiscard]] bool IsSelected() const override {
        const Manager* manager = GetGameItemManager();
        // Numbers are compared instead of pointers, so the result does not depend on the cached
        // item being the manager's current object.
        return manager != nullptr && manager->Selected() != nullptr &&
               manager->Selected()->Number() == Number;
    }
    void SelectItem() override {
        if (Manager* manager = GetGameItemManager()) manager->SetSelected(CurrentItem());
    }
    void AnnounceUnlocked() override {
        Manager* manager = GetGameItemManager();
        // The callback is tested first because it may be empty, with nothing to call.
        if (manager != nullptr && manager->Unlocked) manager->Unlocked(CurrentItem());
    }
    void SubscribeToManager() override {
        Manager* manager = GetGameItemManager();
        if (manager == nullptr) return;
        // The lambdas capture this button, so neither subscription may outlive it.
        unlocked_ = {manager->Unlocked, [this](T* item) { UnlockIfGameItemMatches(item); }};
        selectedChanged_ = {manager->SelectedChanged,
                            [this](T* oldItem, T* newItem) { SelectedChanged(oldItem, newItem); }};
    }
    void UnsubscribeFromManager() override {
        unlocked_.Reset();
        selectedChanged_.Reset();
    }

private:
    // Mutable because CurrentItem is const yet has to replace the reference after a reload.
    mutable Engine::Ref<T> currentItem_;
    CallbackSubscription<T*> unlocked_;
    CallbackSubscription<T*, T*> selectedChanged_;
};

}  // namespace Velmora::GameStructure::GameItems::Components::AbstractClasses
