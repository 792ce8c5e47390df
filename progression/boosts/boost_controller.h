#pragma once
// The boost shop and the player's boosts: what can be bought with coins (packs of boosts, the
// daily special deal, a life), the player's count of each boost and its storage, the shop
// panel, and boosts granted by rewards.
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/engine/settings.h"
#include "platform/services/corrected_clock.h"
#include "progression/boosts/boost_item.h"
#include "progression/boosts/dialog_request.h"
#include "velmora/messaging/subscription.h"
#include "velmora/scene_objects/singleton.h"
#include "velmora/ui/dialogs/components/dialog_actions.h"

namespace Velmora::Localisation::Messages {
class LocalisationChangedMessage;
}

class BoostController : public Velmora::SceneObjects::Singleton<BoostController>,
                        public Velmora::UI::Dialogs::Components::DialogActions {
public:
    static constexpr std::string_view TypeNameFull = "BoostController";
    static constexpr std::string_view ScreenName = "Boosts";
    static constexpr std::string_view KeyStartupBoosts = "StartupBoosts";
    static constexpr std::string_view CountKeyPrefix = "boost-";
    static constexpr std::string_view BoostImagePrefix = "Images/Game/boost-";
    static constexpr std::string_view NoMoreLivesDialog = "NoMoreLivesDialog";
    static constexpr float CloseSeconds = 0.5f;

    // Holds the shop rows: "BuyItem" for each boost in order, "BuyItemSpecial", "BuyLifes".
    // A row's parts, at any depth below it: "Icon", "Badge" (with a child "Text"), "Name",
    // "Description" and "Price".
    Engine::Ref<Engine::GameObject> ItemsContainer;

    static void DeclareSettings(Engine::Settings<BoostController>& s) {
        s.Field("ItemsContainer", &BoostController::ItemsContainer);
    }

    // Set, it takes the dialogs that otherwise open through the dialog manager.
    ShowDialogHandler ShowDialog;
    // Opens the coin market instead of the scene's market panel; with neither, too few coins are
    // explained in a message.
    std::function<void()> OpenMarket;

    // First entry of the list with that key (ordinal comparison) or that type; none otherwise.
    template <class Item>
    [[nodiscard]] static Item* GetBoostItemWithKey(std::string_view key, std::span<Item> items) {
        return FirstWhere(items, [key](const BoostItem& item) { return item.Key == key; });
    }
    template <class Item>
    [[nodiscard]] static Item* GetBoostItemWithType(BoostType type, std::span<Item> items) {
        return FirstWhere(items, [type](const BoostItem& item) { return item.Type == type; });
    }

    // The catalogue, in shop order.
    [[nodiscard]] const std::vector<BoostItem>& Items() const { return items_; }
    // One entry per boost, in catalogue order; NumberItems is the count owned.
    [[nodiscard]] const std::vector<BoostItem>& PlayerItems() const { return playerItems_; }
    [[nodiscard]] std::vector<BoostItem> GetBoostItems() const;
    [[nodiscard]] const BoostItem& RandomBoost();
    // The count owned of that boost; 0 for a key that is no boost.
    [[nodiscard]] int Count(std::string_view key) const;

    // A reward's boosts; keys that are no boost are ignored.
    void AddBoost(std::string_view key, int number);
    // The same where no controller may be running any more (a scene ending): then straight
    // into the stored count. The key must name a boost.
    static void AddBoostAnywhere(std::string_view key, int number);
    // True when bought; without enough coins the coin market opens instead.
    bool BuyBoost(std::string_view key);
    bool BuySpecialDeal();
    bool BuyLife();
    // A shop row's buy button: a boost's key, the deal's ("special") or the life's ("life").
    bool Buy(std::string_view key);
    // Opens the coin market, or where there is none says what the price is and what the
    // player has.
    void NotEnoughCoins(int price) const;
    // Takes one boost for an effect that ran on the board; false, and nothing taken, when the
    // player has none.
    bool ConsumeBoost(std::string_view key);

    // The deal of today filled into the special entry; the deal's boost, or none.
    const BoostItem* GenerateSpecialDeal();

    // The shop panel. While it is open the running level is paused.
    void Show();
    void Close();
    [[nodiscard]] bool IsShown() const { return active_; }
    void NoMoreLife();

    // After the preferences were replaced (progress restored, signed out).
    void Reload();
    void SaveState() override;
    void UpdateText();

    void GameSetup() override;
    void GameDestroy() override;

    // The shop panel's close button: "Close".
    [[nodiscard]] bool HasAction(std::string_view action) const override;
    bool RunAction(std::string_view action, int customReturnCode) override;

protected:
    void Update() override;

private:
    template <class Item, class Predicate>
    static Item* FirstWhere(std::span<Item> items, Predicate predicate) {
        for (Item& item : items)
            if (predicate(item)) return &item;
        return nullptr;
    }
    [[nodiscard]] BoostItem* Catalogue(std::string_view key);
    [[nodiscard]] BoostItem* PlayerEntry(std::string_view key);
    // The special deal's entry of the catalogue; none before the catalogue is built.
    [[nodiscard]] BoostItem* Special();
    // The program's clock.
    [[nodiscard]] const Services::CorrectedClock& Clock() const;

    void LoadPlayerItems();
    void GiveStartingGift();
    bool BuyPack(const BoostItem& offer, std::string_view boostKey);
    // Takes the price when the purse holds it; otherwise opens the coin market.
    bool Pay(int coins);
    void StorePurchase();
    // The entry's event code to the analytics, when it has one.
    void ReportPurchase(const BoostItem& item) const;
    void ShowSuccess(std::string textKey) const;
    void OpenDialog(const DialogRequest& request) const;
    // The badges of the rows: the count owned of each boost, the lives of the life row.
    void ShowCounts();
    void PauseLevel();
    void ResumeLevel();
    Engine::Routine HideAfterClosing();
    bool OnLocalisationChanged(
        const Velmora::Localisation::Messages::LocalisationChangedMessage& message);
    Velmora::Messaging::Subscription localisationChanged_;

    std::vector<BoostItem> items_;
    std::vector<BoostItem> playerItems_;
    std::vector<Engine::Ref<Engine::GameObject>> boostRows_;
    bool active_ = false;
    bool closing_ = false;
    bool pausedLevel_ = false;
};
