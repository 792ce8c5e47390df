/*
 * Keeps the player's boost counts and runs the shop panel that sells boosts, lives and a special
 * deal. GameSetup builds the offers in items_, then reads the owned counts into playerItems_,
 * whose entries are made from the boosts in items_. A purchase goes from Buy to the method for its
 * kind, through Pay, to StorePurchase, which saves coins and counts and redraws the badges. Show
 * and Close drive the panel with active_ and closing_, and pause and resume the level around it.
 */
#include "progression/boosts/boost_controller.h"

#include <algorithm>

#include "platform/engine/log.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/text.h"
#include "platform/engine/ui/transitions.h"
#include "platform/engine/view/gesture_system.h"
#include "platform/engine/world.h"
#include "platform/services/program_services.h"
#include "progression/boosts/boost_catalogue.h"
#include "progression/boosts/messages/boost_dialog_hidden.h"
#include "progression/boosts/messages/boost_item_purchased.h"
#include "progression/boosts/messages/boost_used_message.h"
#include "progression/boosts/special_deal.h"
#include "progression/market/market_controller.h"
#include "velmora/game_structure/game_items/components/item_managers.h"
#include "velmora/game_structure/game_manager.h"
#include "velmora/game_structure/levels/level_manager.h"
#include "velmora/localisation/localise_text.h"
#include "velmora/localisation/messages/localisation_changed_message.h"
#include "velmora/preferences/preferences_factory.h"
#include "velmora/ui/dialogs/components/dialog_manager.h"

namespace {

using Velmora::GameStructure::GameManager;
using Velmora::GameStructure::PlayerItem;
using Velmora::GameStructure::GameItems::Components::CurrentPlayer;
using Velmora::GameStructure::Levels::LevelManager;
using Velmora::Localisation::LocaliseText;
using Velmora::Localisation::Messages::LocalisationChangedMessage;
using Velmora::Preferences::PreferencesFactory;
using Velmora::UI::Dialogs::Components::DialogManager;

constexpr std::string_view kCloseAction = "Close";

struct Gift {
    std::string_view key;
    int number;
};
// The keys must match those of the catalogue, since GiveStartingGift skips a key without a player
// entry.
constexpr Gift kStartingGift[] = {{"scrab", 3}, {"time-machine", 3}, {"pyramid", 1}, {"ra", 3}};

std::string CountKey(std::string_view key) {
    return std::string(BoostController::CountKeyPrefix) + std::string(key);
}

std::string CoinsText(int coins) {
    return LocaliseText::FormatValues("Text.Coins", coins);
}

// A null row gives a null part, so the helpers below accept the result of a failed search.
Engine::GameObject* Part(Engine::GameObject* row, std::string_view name) {
    return row != nullptr ? row->FindInChildren(name) : nullptr;
}

void SetChildText(Engine::GameObject* row, std::string_view child, std::string text) {
    Engine::GameObject* target = Part(row, child);
    if (auto* label = target != nullptr ? target->GetComponent<Engine::Text>() : nullptr)
        label->SetText(std::move(text));
}

void SetChildImage(Engine::GameObject* row, std::string_view child, std::string sprite) {
    Engine::GameObject* target = Part(row, child);
    if (auto* image = target != nullptr ? target->GetComponent<Engine::Image>() : nullptr)
        image->SetSprite(std::move(sprite));
}

// "x" and the count, as on the in-level boost buttons; no badge for none.
void ShowBadge(Engine::GameObject* row, int count) {
    Engine::GameObject* badge = Part(row, "Badge");
    if (badge == nullptr) return;
    badge->SetActive(count > 0);
    SetChildText(badge, "Text", "x" + std::to_string(count));
}

// What the offer is and costs; a boost row shows its boost's own picture.
void ShowOffer(Engine::GameObject* row, const BoostItem& offer) {
    SetChildText(row, "Price", CoinsText(offer.Coins));
    SetChildText(row, "Name", offer.Name);
    SetChildText(row, "Description", offer.Description);
    if (offer.Type == BoostType::Boost)
        SetChildImage(row, "Icon", std::string(BoostController::BoostImagePrefix) + offer.Key);
}

// An empty string becomes no value, so the dialog manager gets only the texts that were given.
std::optional<std::string> KeyOrNone(const std::string& key) {
    return key.empty() ? std::nullopt : std::optional<std::string>(key);
}

// Walks depth first and adds a parent before its children, so found follows the order of the
// hierarchy; UpdateText relies on this to pair row i with boost i.
void CollectNamed(const Engine::GameObject& parent, std::string_view name,
                  std::vector<Engine::Ref<Engine::GameObject>>& found) {
    for (std::size_t i = 0; i < parent.ChildCount(); ++i) {
        Engine::GameObject* child = parent.Child(i);
        if (child->Name() == name) found.emplace_back(child);
        CollectNamed(*child, name, found);
    }
}

}  // namespace

std::vector<BoostItem> BoostController::GetBoostItems() const {
    std::vector<BoostItem> boosts;
    std::copy_if(items_.begin(), items_.end(), std::back_inserter(boosts),
                 [](const BoostItem& item) { return item.Type == BoostType::Boost; });
    return boosts;
}

const BoostItem& BoostController::RandomBoost() {
    const std::vector<BoostItem> boosts = GetBoostItems();
    const int drawn = GetWorld().Rand().Range(0, static_cast<int>(boosts.size()));
    // boosts is a local copy, so the drawn key is looked up in items_ to return a reference that
    // outlives the call. items_ must hold a boost by then, so GameSetup has to come first.
    return *Catalogue(boosts[static_cast<std::size_t>(drawn)].Key);
}

int BoostController::Count(std::string_view key) const {
    const BoostItem* entry = GetBoostItemWithKey(key, std::span(playerItems_));
    return entry != nullptr ? entry->NumberItems : 0;
}

BoostItem* BoostController::Catalogue(std::string_view key) {
    return GetBoostItemWithKey(key, std::span(items_));
}

// The result points into playerItems_, so it must not be kept across LoadPlayerItems, which clears
// the vector.
BoostItem* BoostController::PlayerEntry(std::string_view key) {
    return GetBoostItemWithKey(key, std::span(playerItems_));
}

BoostItem* BoostController::Special() {
    return GetBoostItemWithType(BoostType::Special, std::span(items_));
}

const Services::CorrectedClock& BoostController::Clock() const {
    return GetWorld().Service<ProgramServices>().Clock();
}

void BoostController::GameSetup() {
    items_ = BoostCatalogue::Build();
    if (ItemsContainer) CollectNamed(*ItemsContainer, "BuyItem", boostRows_);
    // Needs items_ to be built, and must come before the starting gift, which adds to the entries
    // loaded here.
    LoadPlayerItems();
    GenerateSpecialDeal();
    if (const BoostItem* special = Special();
        special != nullptr && special->Coins > 0 && ItemsContainer)
        if (Engine::GameObject* row = ItemsContainer->FindInChildren("BuyItemSpecial"))
            row->SetActive(true);
    UpdateText();
    if (!PreferencesFactory::IsFlagSet(KeyStartupBoosts)) GiveStartingGift();
    localisationChanged_ = GameManager::SafeSubscribe<LocalisationChangedMessage>(
        this, &BoostController::OnLocalisationChanged);
}

void BoostController::GameDestroy() {
    localisationChanged_.Reset();
}

void BoostController::LoadPlayerItems() {
    playerItems_.clear();
    for (const BoostItem& boost : GetBoostItems()) {
        BoostItem owned;
        owned.Key = boost.Key;
        owned.Name = boost.Name;
        owned.Type = boost.Type;
        owned.NumberItems = PreferencesFactory::GetInt(CountKey(boost.Key), 0);
        playerItems_.push_back(std::move(owned));
    }
}

// Stored at once together with the flag, so that an early end of the program loses neither.
void BoostController::GiveStartingGift() {
    // The gift is added to what was loaded: a stored count of 2 for "scrab" becomes 5.
    for (const Gift& gift : kStartingGift)
        if (BoostItem* entry = PlayerEntry(gift.key)) entry->NumberItems += gift.number;
    PreferencesFactory::SetFlag(KeyStartupBoosts);
    SaveState();
}

// Picks the boost for the current day, fills the Special entry of items_ from it and returns that
// boost, not the deal. When it returns null, the Special entry is left as it was.
const BoostItem* BoostController::GenerateSpecialDeal() {
    // Cut down to the whole day, so 09:00 and 23:00 of one date give the same value.
    const auto today = std::chrono::floor<std::chrono::days>(Clock().Now());
    const std::vector<BoostItem> boosts = GetBoostItems();
    const auto key = SpecialDeal::BoostKeyFor(today, boosts, GetWorld().Rand());
    const BoostItem* boost = key ? Catalogue(*key) : nullptr;
    BoostItem* special = Special();
    if (boost == nullptr || boost->Type != BoostType::Boost || special == nullptr) return nullptr;
    SpecialDeal::Fill(*special, *boost);
    return boost;
}

void BoostController::AddBoost(std::string_view key, int number) {
    BoostItem* entry = PlayerEntry(key);
    if (entry == nullptr) return;
    entry->NumberItems += number;
    StorePurchase();
    GameManager::SafeQueueMessage(BoostItemPurchased{});
}

void BoostController::AddBoostAnywhere(std::string_view key, int number) {
    if (BoostController* boosts = Instance()) {
        boosts->AddBoost(key, number);
        return;
    }
    // No controller holds the counts now, so the stored number is raised directly: 2 stored plus 3
    // gives 5. LoadPlayerItems reads it when a controller is next set up.
    PreferencesFactory::SetInt(CountKey(key),
                               PreferencesFactory::GetInt(CountKey(key), 0) + number);
    PreferencesFactory::Save();
}

bool BoostController::ConsumeBoost(std::string_view key) {
    BoostItem* entry = PlayerEntry(key);
    // Keeps the count from going below 0. Using the last one takes it from 1 to 0, and SaveState
    // then removes its key.
    if (entry == nullptr || entry->NumberItems <= 0) return false;
    --entry->NumberItems;
    StorePurchase();
    GameManager::SafeQueueMessage(BoostUsedMessage{});
    return true;
}

// Only boost packs are sold by key: the life and the deal have their own purchases, and a key
// that names no boost would take the coins for nothing.
bool BoostController::BuyBoost(std::string_view key) {
    const BoostItem* offer = Catalogue(key);
    if (offer == nullptr || offer->Type != BoostType::Boost) return false;
    return BuyPack(*offer, key);
}

bool BoostController::BuySpecialDeal() {
    if (!PreferencesFactory::HasKey(SpecialDeal::KeyBoost)) return false;
    const std::string key = PreferencesFactory::GetString(SpecialDeal::KeyBoost);
    const BoostItem* special = Special();
    // A deal still at its starting price of 0 is refused here, or its boost would be handed out
    // for nothing.
    if (PlayerEntry(key) == nullptr || special == nullptr || special->Coins <= 0) return false;
    return BuyPack(*special, key);
}

// boostKey must have a player entry, which both callers make sure of, since the entry is used
// without a test once the coins are gone. For a deal, offer is the Special entry while the pack
// goes to the boost it sells.
bool BoostController::BuyPack(const BoostItem& offer, std::string_view boostKey) {
    const int number = offer.NumberItems;
    if (!Pay(offer.Coins)) return false;
    PlayerEntry(boostKey)->NumberItems += number;
    StorePurchase();
    ReportPurchase(offer);
    ShowSuccess("Boost.SuccessDescr");
    GameManager::SafeQueueMessage(BoostItemPurchased{});
    return true;
}

bool BoostController::BuyLife() {
    const BoostItem* life = GetBoostItemWithType(BoostType::Life, std::span(items_));
    PlayerItem* player = CurrentPlayer();
    // Pay stands last so that no coins are taken when the offer or the player is missing.
    if (life == nullptr || player == nullptr || !Pay(life->Coins)) return false;
    player->SetLives(player->Lives() + life->NumberItems);
    StorePurchase();
    ReportPurchase(*life);
    ShowSuccess("Boost.BuyLifeSuccess");
    return true;
}

bool BoostController::Buy(std::string_view key) {
    if (key == BoostCatalogue::LifeKey) return BuyLife();
    if (key == BoostCatalogue::SpecialKey) return BuySpecialDeal();
    return BuyBoost(key);
}

bool BoostController::Pay(int coins) {
    PlayerItem* player = CurrentPlayer();
    if (player == nullptr) return false;
    // The exact amount is enough: 900 coins buy a pack at 900, while 899 lead to NotEnoughCoins
    // and nothing is taken.
    if (player->Coins() < coins) {
        NotEnoughCoins(coins);
        return false;
    }
    player->RemoveCoins(coins);
    return true;
}

// Tries the OpenMarket hook first, then the market controller, and falls back to a message with
// the price and the player's coins.
void BoostController::NotEnoughCoins(int price) const {
    if (OpenMarket) {
        OpenMarket();
        return;
    }
    if (MarketController* market = MarketController::Instance()) {
        market->Show();
        return;
    }
    const PlayerItem* player = CurrentPlayer();
    const int coins = player != nullptr ? player->Coins() : 0;
    OpenDialog({.Template = GeneralMessageOkButton,
                .TitleKey = "Boost.NotEnoughCoinsTitle",
                .TextKey = "",
                .Text = LocaliseText::FormatValues("Boost.NotEnoughCoins", price, coins)});
}

// Coins and boosts reach the disk together, so that a purchase is never half kept.
void BoostController::StorePurchase() {
    // The player is written first because SaveState ends with the Save call.
    if (PlayerItem* player = CurrentPlayer()) player->UpdatePlayerPrefs();
    SaveState();
    ShowCounts();
}

void BoostController::ReportPurchase(const BoostItem& item) const {
    // The life has an empty event code, so its purchase is not reported.
    if (!item.EventCode.empty())
        GetWorld().Service<ProgramServices>().Analytics().Event(item.EventCode, {});
}

void BoostController::ShowSuccess(std::string textKey) const {
    OpenDialog({GeneralMessageOkButton, "Text.Success", std::move(textKey)});
}

void BoostController::NoMoreLife() {
    OpenDialog({std::string(NoMoreLivesDialog), "", ""});
}

void BoostController::OpenDialog(const DialogRequest& request) const {
    // A ShowDialog hook takes the request in place of the dialog manager; with neither, the
    // request is only logged.
    if (ShowDialog) {
        ShowDialog(request);
        return;
    }
    DialogManager* dialogs = DialogManager::Instance();
    if (dialogs == nullptr) {
        Engine::Log().warn("BoostController: no dialog manager to open \"{}\"", request.Template);
        return;
    }
    dialogs->Show(request.Template, {.TitleKey = KeyOrNone(request.TitleKey),
                                     .Text = KeyOrNone(request.Text),
                                     .TextKey = KeyOrNone(request.TextKey)});
}

void BoostController::SaveState() {
    for (const BoostItem& entry : playerItems_) {
        // Only counts other than 0 are stored; a deleted key reads back as 0 in LoadPlayerItems.
        if (entry.NumberItems != 0)
            PreferencesFactory::SetInt(CountKey(entry.Key), entry.NumberItems);
        else
            PreferencesFactory::DeleteKey(CountKey(entry.Key));
    }
    PreferencesFactory::Save();
}

// Puts the stored counts in place of those in memory, so a change not yet saved is lost.
void BoostController::Reload() {
    LoadPlayerItems();
    ShowCounts();
}

void BoostController::UpdateText() {
    const std::vector<BoostItem> boosts = GetBoostItems();
    // Rows and boosts are paired by position and the shorter list ends the loop: three rows with
    // four boosts leave the last boost unshown.
    for (std::size_t i = 0; i < boostRows_.size() && i < boosts.size(); ++i)
        ShowOffer(boostRows_[i].Get(), boosts[i]);
    const BoostItem* deal = GenerateSpecialDeal();
    if (ItemsContainer) {
        if (const BoostItem* special = Special();
            deal != nullptr && special != nullptr && special->Coins > 0) {
            Engine::GameObject* row = ItemsContainer->FindInChildren("BuyItemSpecial");
            ShowOffer(row, *special);
            // Replaces the name that ShowOffer has just set, so it must come after it: a count of
            // 3 gives "3 × " and the boost's name. ShowOffer sets no icon for a deal, hence the
            // next line.
            SetChildText(row, "Name", std::to_string(special->NumberItems) + " × " + deal->Name);
            SetChildImage(row, "Icon", std::string(BoostImagePrefix) + deal->Key);
        }
        if (const BoostItem* life = GetBoostItemWithType(BoostType::Life, std::span(items_)))
            ShowOffer(ItemsContainer->FindInChildren("BuyLifes"), *life);
    }
    ShowCounts();
}

void BoostController::ShowCounts() {
    const std::vector<BoostItem> boosts = GetBoostItems();
    for (std::size_t i = 0; i < boostRows_.size() && i < boosts.size(); ++i)
        ShowBadge(boostRows_[i].Get(), Count(boosts[i].Key));
    if (!ItemsContainer) return;
    // The deal's badge shows how many the player owns of the boost it sells, not the size of the
    // deal.
    if (PreferencesFactory::HasKey(SpecialDeal::KeyBoost))
        ShowBadge(ItemsContainer->FindInChildren("BuyItemSpecial"),
                  Count(PreferencesFactory::GetString(SpecialDeal::KeyBoost)));
    const PlayerItem* player = CurrentPlayer();
    ShowBadge(ItemsContainer->FindInChildren("BuyLifes"), player != nullptr ? player->Lives() : 0);
}

bool BoostController::OnLocalisationChanged(const LocalisationChangedMessage& /*message*/) {
    // The boosts need their new names first, as UpdateText fills the deal from them and draws the
    // rows.
    BoostCatalogue::Localise(items_);
    UpdateText();
    return true;
}

void BoostController::Show() {
    // active_ stays true until the closing slide has ended, so a call during the slide is ignored.
    if (active_) return;
    active_ = true;
    ShowCounts();  // lives may have come back since
    Engine::SlidePanelIn(Owner(), CloseSeconds);
    PauseLevel();
    GetWorld().Service<ProgramServices>().Analytics().ScreenView(ScreenName, "Dialog");
}

void BoostController::Close() {
    // closing_ stops a second press from starting another HideAfterClosing, which would queue
    // BoostDialogHidden twice.
    if (!active_ || closing_) return;
    closing_ = true;
    Engine::SlidePanelOut(Owner(), CloseSeconds);
    StartRoutine(HideAfterClosing());
}

// Real seconds: the level's clock stands still while the shop is open.
Engine::Routine BoostController::HideAfterClosing() {
    co_await Engine::WaitRealSeconds{CloseSeconds};
    if (Engine::GameObject* dialog = Owner().FindChild("Dialog")) dialog->SetActive(false);
    ResumeLevel();
    GameManager::SafeQueueMessage(BoostDialogHidden{});
    // Cleared last, so Show and Close do nothing until the panel is hidden and the level resumed.
    active_ = false;
    closing_ = false;
}

// Only a level this panel paused is resumed by it: a level paused before stays paused.
void BoostController::PauseLevel() {
    LevelManager* level = LevelManager::Instance();
    pausedLevel_ = level != nullptr && level->IsLevelRunning();
    if (pausedLevel_) level->PauseLevel(false, 0.0f);
}

void BoostController::ResumeLevel() {
    LevelManager* level = LevelManager::Instance();
    if (pausedLevel_ && level != nullptr) level->ResumeLevel();
    // Cleared so that a further call cannot resume a level that something else has paused since.
    pausedLevel_ = false;
}

bool BoostController::HasAction(std::string_view action) const {
    return action == kCloseAction;
}

bool BoostController::RunAction(std::string_view action, int /*customReturnCode*/) {
    // An unknown action returns false and leaves the panel open.
    if (!HasAction(action)) return false;
    Close();
    return true;
}

// A message opened over the panel (a purchase confirmed) takes the back key first.
void BoostController::Update() {
    if (!active_ || closing_ || !GetWorld().Service<Engine::GestureSystem>().BackPressed()) return;
    const DialogManager* dialogs = DialogManager::Instance();
    // Without a dialog manager there is no message to hold the back key, so the panel closes.
    if (dialogs == nullptr || !dialogs->HoldsBackKey()) Close();
}
