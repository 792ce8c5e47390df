/*
 * Control runs from OnClick, which draws through GetItemToCoinUnlock, to ShowDrawn, which records
 * the draw and hands the dialog a callback, and from there to PayFor when the dialog closes. Time
 * can pass between the last two, so the player is looked up afresh in each step and the draw's
 * outcome travels in the callback. The count of fruitless draws lives in the player's settings;
 * failedUnlockAttempts_ is only a copy of it, refreshed before each draw.
 */
#include "velmora/game_structure/game_items/components/abstract_classes/unlock_game_item_button.h"

#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/services/program_services.h"
#include "velmora/game_structure/game_items/components/item_managers.h"
#include "velmora/game_structure/game_manager.h"
#include "velmora/preferences/preferences_factory.h"
#include "velmora/ui/dialogs/components/dialog_manager.h"

namespace Velmora::GameStructure::GameItems::Components::AbstractClasses {

namespace {

using ObjectModel::GameItem;
using UI::Dialogs::Components::DialogInstance;
using UI::Dialogs::Components::DialogManager;
using UI::Dialogs::ObjectModel::DialogTemplate;

}  // namespace

void UnlockGameItemButtonBase::Awake() {
    button_ = Owner().GetComponent<Engine::Button>();
    animation_ = Owner().GetComponent<Engine::Animator>();
    // Must come before ReadFailedAttempts, whose key starts with this name. The name comes from a
    // pure virtual method, so a constructor of this class could not ask for it.
    localisationBase_ = ManagerTypeName();
    ReadFailedAttempts();
}

// Affordability is asked anew on each update, so the button follows coins earned or spent
// elsewhere. Without a player it counts as not affordable.
void UnlockGameItemButtonBase::Update() {
    const PlayerItem* player = CurrentPlayer();
    const bool affordable = player != nullptr && CanCoinUnlockNewItem(player->Coins());
    if (Engine::Button* button = button_.Get()) button->SetInteractable(affordable);
    // The animator is touched only when its state differs from the wanted one.
    if (Engine::Animator* animation = animation_.Get();
        animation != nullptr && animation->Enabled() != affordable)
        animation->SetEnabled(affordable);
}

// For the kind "Level" this is "Level.FailedUnlockAttempts": buttons of one kind share a count,
// different kinds count apart.
std::string UnlockGameItemButtonBase::FailedAttemptsKey() const {
    return localisationBase_ + ".FailedUnlockAttempts";
}

void UnlockGameItemButtonBase::ReadFailedAttempts() {
    const PlayerItem* player = CurrentPlayer();
    failedUnlockAttempts_ = player != nullptr ? player->GetSettingInt(FailedAttemptsKey(), 0) : 0;
}

void UnlockGameItemButtonBase::OnClick() {
    const PlayerItem* player = CurrentPlayer();
    auto* dialogs = DialogManager::Instance();
    if (player == nullptr || dialogs == nullptr) {
        Engine::Log().warn("{} on '{}': no {} to unlock with", TypeName(), Owner().PathFromRoot(),
                           player == nullptr ? "player" : "dialog manager");
        return;
    }
    const std::optional<DialogTemplate> content =
        ContentTemplate.empty() ? std::nullopt : std::optional(DialogTemplate{ContentTemplate});
    DialogInstance* dialog =
        dialogs->Create(std::nullopt, {}, content, {}, -1, ContentAnimatorController);
    // The dialog is created before the draw, so a failure here leaves the count and the coins as
    // they were.
    if (dialog == nullptr) return;
    // Another button of the kind may have drawn since this one last looked.
    ReadFailedAttempts();
    // The kind's override also passes FailedUnlockAttempts() to the manager, so the count has to
    // be current by now.
    GameItem* item = GetItemToCoinUnlock(player->Coins());
    // This dialog gets no closing callback, so nothing is charged for it.
    if (item == nullptr) {
        dialog->Show({.Text = std::string(kAllUnlockedText)}, {}, true,
                     DialogInstance::DialogButtonsType::Ok);
        return;
    }
    ShowDrawn(*item, *dialog);
}

// Remembers whether the item was unlocked at draw time, since that may change before the dialog
// closes. After two fruitless draws, an already unlocked item makes the count 3, while a new one
// sets it to 0, which equals the default and so removes the stored key.
void UnlockGameItemButtonBase::ShowDrawn(GameItem& item, DialogInstance& dialog) {
    const bool wasUnlocked = item.IsUnlocked;
    failedUnlockAttempts_ = wasUnlocked ? failedUnlockAttempts_ + 1 : 0;
    PlayerItem* player = CurrentPlayer();
    player->SetSetting(FailedAttemptsKey(), failedUnlockAttempts_, 0);
    player->UpdatePlayerPrefs();

    const std::string texts =
        localisationBase_ + (wasUnlocked ? ".Unlock.Existing." : ".Unlock.New.");
    std::optional<std::string> picture =
        item.GetSprite(GameItem::LocalisableSpriteType::UnlockWindow);
    if (!picture) picture = item.Sprite();
    // Each dialog pays for its own draw, even when the player opened another meanwhile.
    Engine::Ref<UnlockGameItemButtonBase> self = this;
    Engine::Ref<GameItem> drawn = &item;
    dialog.Show(
        {.TitleKey = localisationBase_ + ".Unlock.Title",
         .TextKey = texts + "Text1",
         .Text2Key = texts + "Text2",
         .Sprite = picture},
        [self, drawn, wasUnlocked](DialogInstance&) {
            // Both references are checked because the button or the item may be gone by the time
            // the dialog closes; then nothing is unlocked or charged.
            if (self && drawn) self->PayFor(*drawn, wasUnlocked);
        },
        true,
        ContentShowsButtons ? DialogInstance::DialogButtonsType::Custom
                            : DialogInstance::DialogButtonsType::Ok);
}

// Goes by the state at draw time: an item that was already unlocked skips the unlock and its
// report but costs the same ValueToUnlock.
void UnlockGameItemButtonBase::PayFor(GameItem& item, bool wasUnlocked) {
    PlayerItem* player = CurrentPlayer();
    if (player == nullptr) return;
    if (!wasUnlocked) {
        // Unlocked here as well, so that the purchase holds where no button of the item listens;
        // buttons that do listen then play their unlock.
        item.IsUnlocked = true;
        // The item's state is written before the listeners are told, and the Save at the end
        // covers both the item and the player's coins.
        item.UpdatePlayerPrefs();
        AnnounceUnlocked(item);
        GetWorld().Service<ProgramServices>().Analytics().Event(
            localisationBase_ + ".Unlock",
            {{"number", item.Number()}, {"timesplayed", GameManager::Instance()->TimesGamePlayed}});
    }
    player->RemoveCoins(item.ValueToUnlock);
    player->UpdatePlayerPrefs();
    Preferences::PreferencesFactory::Save();
}

}  // namespace Velmora::GameStructure::GameItems::Components::AbstractClasses
