/*
 * Drives an item button from wake-up to destruction. Waking finds the optional child parts;
 * starting fills them, completes an unlock whose animation is still pending, and then subscribes
 * to manager, language and coin changes. A click branches on the item's unlocked flag: an unlocked
 * item is selected and may load a scene, a locked one is bought or explained in a dialog. A
 * purchase does not unlock directly but announces the item through the manager, whose callback
 * leads back to Unlock on the buttons with that number.
 */
#include "velmora/game_structure/game_items/components/abstract_classes/game_item_button.h"

#include "platform/engine/log.h"
#include "platform/engine/rendering/animator.h"
#include "velmora/game_structure/game_manager.h"
#include "velmora/localisation/composite_format.h"
#include "velmora/localisation/messages/localisation_changed_message.h"
#include "velmora/preferences/preferences_factory.h"
#include "velmora/ui/dialogs/components/dialog_manager.h"

namespace Velmora::GameStructure::GameItems::Components::AbstractClasses {

using Localisation::Messages::LocalisationChangedMessage;

PlayerItem* GameItemButtonBase::CurrentPlayer() const {
    const GameManager* game = GameManager::Instance();
    return game != nullptr ? game->Player() : nullptr;
}

void GameItemButtonBase::Awake() {
    nameText_ = ChildComponent<Engine::Text>("Name");
    displayImage_ = ChildComponent<Engine::Image>("Sprite");
    lock_ = Owner().FindChild("Lock");
    highScore_ = Owner().FindChild("HighScore");
    highScoreText_ = ChildComponent<Engine::Text>("HighScore/HighScoreText");
    valueToUnlock_ = Owner().FindChild("ValueToUnlock");
    valueToUnlockAmount_ = ChildComponent<Engine::Text>("ValueToUnlock/ValueToUnlockAmount");
    highlight_ = Owner().FindChild("Highlight");
    if (Item() == nullptr)
        Engine::Log().warn("{} on '{}': there is no item {}", TypeName(), Owner().PathFromRoot(),
                           Number);
}

void GameItemButtonBase::Start() {
    OnButtonClick::Start();
    SetupDisplay();
    // An item unlocked elsewhere is saved with its animation flag unset. The button completes that
    // here, and since Unlock sets the flag, the next start skips it.
    if (const GameItem* item = Item();
        item != nullptr && item->IsUnlocked && !item->IsUnlockedAnimationShown)
        Unlock();
    SubscribeToManager();
    localisationChanged_ = GameManager::SafeSubscribe<LocalisationChangedMessage>(
        this, &GameItemButtonBase::OnLocalisationChanged);
    coinsChanged_ = GameManager::SafeSubscribe<PlayerCoinsChangedMessage>(
        this, &GameItemButtonBase::OnPlayerCoinsChanged);
}

void GameItemButtonBase::OnDestroy() {
    // Manager callbacks hold a pointer to this button, so they are released before it goes away.
    UnsubscribeFromManager();
    localisationChanged_.Reset();
    coinsChanged_.Reset();
    OnButtonClick::OnDestroy();
}

bool GameItemButtonBase::IsShownUnlocked(const GameItem& item) const {
    return item.IsUnlocked && item.IsUnlockedAnimationShown;
}

void GameItemButtonBase::SetupDisplay() {
    const GameItem* item = Item();
    if (item == nullptr) return;
    SetText(nameText_.Get(), item->Name());
    if (Engine::Image* image = displayImage_.Get()) {
        // The selection-menu picture takes precedence over the general one; with neither, the
        // image keeps what the template gave it.
        std::optional<std::string> sprite =
            item->GetSprite(GameItem::LocalisableSpriteType::SelectionMenu);
        if (!sprite) sprite = item->Sprite();
        if (sprite) image->SetSprite(*sprite);
    }
    // The lock waits for the animation flag while the high score needs only the unlocked flag, so
    // an item with a pending animation shows both.
    Show(lock_, !IsShownUnlocked(*item));
    Show(highScore_, item->IsUnlocked);
    SetText(highScoreText_.Get(), std::to_string(item->HighScore()));
    Show(valueToUnlock_, item->UnlockWithCoins && !IsShownUnlocked(*item));
    SetText(valueToUnlockAmount_.Get(), "x" + std::to_string(item->ValueToUnlock));
    if (const PlayerItem* player = CurrentPlayer()) ColourPrice(player->Coins());
    // In ClickThrough mode the highlight is left as the template has it.
    if (SelectionMode == SelectionModeType::Select) Show(highlight_, IsSelected());
}

void GameItemButtonBase::OnClick() {
    const GameItem* item = Item();
    if (item == nullptr) return;
    if (item->IsUnlocked)
        ClickUnlocked();
    else
        ClickLocked();
}

void GameItemButtonBase::ClickUnlocked() {
    SelectItem();
    // Saved before the scene load, so the new selection is stored by the time the scene changes.
    Preferences::PreferencesFactory::Save();
    // The item number fills the placeholder: "Level{0}" on button 3 loads "Level3".
    if (!ClickUnlockedSceneToLoad.empty())
        GameManager::LoadSceneWithTransitions(
            Localisation::CompositeFormatValues(ClickUnlockedSceneToLoad, Number));
}

void GameItemButtonBase::ClickLocked() {
    const GameItem* item = Item();
    PlayerItem* player = CurrentPlayer();
    if (item == nullptr || player == nullptr || !item->UnlockWithCoins) return;
    // Kept in a local so that the amount charged is the amount checked, whatever the unlock
    // callbacks do to the item in between.
    const int price = item->ValueToUnlock;
    // An exact match is enough: 100 coins buy an item priced 100 and leave 0.
    if (ClickToUnlock && player->Coins() >= price) {
        AnnounceUnlocked();
        player->RemoveCoins(price);
        player->UpdatePlayerPrefs();
        Preferences::PreferencesFactory::Save();
        return;
    }
    auto* dialogs = UI::Dialogs::Components::DialogManager::Instance();
    if (dialogs == nullptr) {
        Engine::Log().warn("{} on '{}': no dialog manager to say the item cannot be bought",
                           TypeName(), Owner().PathFromRoot());
        return;
    }
    // Reached when the coins fall short and also when ClickToUnlock is off, however many coins the
    // player has.
    dialogs->ShowInfo({.TextKey = item->IdentifierBase() + ".Buy.NotEnabled"});
}

// Charges nothing; payment belongs to ClickLocked. Both flags are set before the display is
// refreshed, because the lock and the price disappear only when both are true.
void GameItemButtonBase::Unlock() {
    GameItem* item = Item();
    if (item == nullptr) return;
    item->IsUnlocked = true;
    item->IsUnlockedAnimationShown = true;
    item->UpdatePlayerPrefs();
    Preferences::PreferencesFactory::Save();
    if (Engine::Animator* animator = Owner().GetComponent<Engine::Animator>())
        animator->SetTrigger("Unlock");
    // Our animations only move and fade the button and cannot call back, so the parts it
    // reveals come from the display at once.
    SetupDisplay();
}

void GameItemButtonBase::UnlockIfNumberMatches(int number) {
    if (number == Number) Unlock();
}

// Uses the balance carried by the message instead of asking the player again.
bool GameItemButtonBase::OnPlayerCoinsChanged(const PlayerCoinsChangedMessage& message) {
    ColourPrice(message.NewCoins);
    return true;
}

void GameItemButtonBase::ColourPrice(int coins) {
    const GameItem* item = Item();
    // Uses the same limit as the purchase: at price 100, 99 coins give the cannot-unlock colour
    // and 100 the can-unlock colour.
    if (Engine::Text* price = valueToUnlockAmount_.Get(); price != nullptr && item != nullptr)
        price->SetColor(coins < item->ValueToUnlock ? CoinColorCantUnlock : CoinColorCanUnlock);
}

bool GameItemButtonBase::OnLocalisationChanged(const LocalisationChangedMessage& /*message*/) {
    SetupDisplay();
    return true;
}

}  // namespace Velmora::GameStructure::GameItems::Components::AbstractClasses
