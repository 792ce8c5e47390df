#pragma once
// A button that spends coins on an item drawn by the manager: the next locked one, a random
// locked one, or (RandomAll) a random one that may already be unlocked, until too many draws in
// a row brought nothing new. It is interactable only while an unlock is affordable; each draw
// is shown in a dialog and paid for when the dialog closes, whether the item was new or not.
// UnlockGameItemButton<T> works on the game's manager of the kind; each kind has its member.
// An unlock is reported to the program's analytics as "<kind>.Unlock".
#include <string>
#include <string_view>

#include "platform/engine/object.h"
#include "platform/engine/rendering/animator.h"
#include "platform/engine/settings.h"
#include "platform/engine/ui/button.h"
#include "velmora/game_structure/game_items/components/item_managers.h"
#include "velmora/game_structure/game_items/object_model/game_item.h"
#include "velmora/game_structure/game_items/object_model/game_item_manager.h"
#include "velmora/ui/buttons/components/abstract_classes/on_button_click.h"

namespace Velmora::UI::Dialogs::Components {
class DialogInstance;
}

namespace Velmora::GameStructure::GameItems::Components::AbstractClasses {

// What does not depend on the item class.
class UnlockGameItemButtonBase : public UI::Buttons::Components::AbstractClasses::OnButtonClick {
public:
    using UnlockModeType = ObjectModel::GameItemManagerBase::UnlockModeType;

    static constexpr std::string_view kAllUnlockedText = "All items are already unlocked";

    UnlockModeType UnlockMode = UnlockModeType::RandomAll;
    int MaxFailedUnlocks = 999;
    // An object template shown inside the dialog's "Content"; empty: none.
    std::string ContentTemplate;
    std::string ContentAnimatorController;
    // The content brings its own buttons, so the dialog's are hidden.
    bool ContentShowsButtons = false;

    template <class C>
    static void DeclareSettings(Engine::Settings<C>& s) {
        s.Field("UnlockMode", &UnlockGameItemButtonBase::UnlockMode)
            .Field("MaxFailedUnlocks", &UnlockGameItemButtonBase::MaxFailedUnlocks)
            .Field("ContentTemplate", &UnlockGameItemButtonBase::ContentTemplate)
            .Field("ContentAnimatorController",
                   &UnlockGameItemButtonBase::ContentAnimatorController)
            .Field("ContentShowsButtons", &UnlockGameItemButtonBase::ContentShowsButtons);
    }

    // Draws an item and shows it; the price is taken when the dialog closes.
    void OnClick() override;

    // The kind's name, which prefixes the localisation keys and the player setting ("Level").
    [[nodiscard]] const std::string& LocalisationBase() const { return localisationBase_; }
    // Draws in a row that brought an already unlocked item, as the player's setting keeps it.
    [[nodiscard]] int FailedUnlockAttempts() const { return failedUnlockAttempts_; }

protected:
    UnlockGameItemButtonBase() = default;

    void Awake() override;
    void Update() override;

    [[nodiscard]] virtual std::string ManagerTypeName() const = 0;
    [[nodiscard]] virtual bool CanCoinUnlockNewItem(int coins) const = 0;
    [[nodiscard]] virtual ObjectModel::GameItem* GetItemToCoinUnlock(int coins) const = 0;
    // Every button of the item unlocks through the manager's callback.
    virtual void AnnounceUnlocked(ObjectModel::GameItem& item) = 0;

private:
    [[nodiscard]] std::string FailedAttemptsKey() const;
    void ReadFailedAttempts();
    void ShowDrawn(ObjectModel::GameItem& item, UI::Dialogs::Components::DialogInstance& dialog);
    void PayFor(ObjectModel::GameItem& item, bool wasUnlocked);

    std::string localisationBase_;
    int failedUnlockAttempts_ = 0;
    Engine::Ref<Engine::Button> button_;
    Engine::Ref<Engine::Animator> animation_;
};

template <class T>
class UnlockGameItemButton : public UnlockGameItemButtonBase {
public:
    using Manager = ObjectModel::GameItemManager<T>;

    // The game's manager of the kind; a member may name another.
    [[nodiscard]] virtual Manager* GetGameItemManager() const { return ManagerOf<T>(); }

protected:
    [[nodiscard]] std::string ManagerTypeName() const override {
        return std::string(Manager::TypeName);
    }
    [[nodiscard]] bool CanCoinUnlockNewItem(int coins) const override {
        const Manager* manager = GetGameItemManager();
        return manager != nullptr && manager->CanCoinUnlockNewItem(UnlockMode, coins);
    }
    [[nodiscard]] ObjectModel::GameItem* GetItemToCoinUnlock(int coins) const override {
        const Manager* manager = GetGameItemManager();
        return manager != nullptr ? manager->GetItemToCoinUnlock(
                                        UnlockMode, coins, FailedUnlockAttempts(), MaxFailedUnlocks)
                                  : nullptr;
    }
    void AnnounceUnlocked(ObjectModel::GameItem& item) override {
        Manager* manager = GetGameItemManager();
        // The item was drawn from this manager, so it is of its class.
        if (manager != nullptr && manager->Unlocked) manager->Unlocked(static_cast<T*>(&item));
    }
};

}  // namespace Velmora::GameStructure::GameItems::Components::AbstractClasses
