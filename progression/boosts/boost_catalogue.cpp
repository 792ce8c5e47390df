/*
 * Builds the shop's list of offers and fills in their texts. Build sets up fixed entries with text
 * keys, prices and pack sizes, then has Localise look up the words. Localise can run again on the
 * same list because it starts from the keys, which it leaves unchanged.
 */
#include "progression/boosts/boost_catalogue.h"

#include "velmora/localisation/localise_text.h"

namespace BoostCatalogue {

namespace {

using Velmora::Localisation::LocaliseText;

// coins is the price of the whole pack and number is what it holds: 1300 and 5 sell five for 1300
// coins.
BoostItem Entry(std::string key, BoostType type, std::string nameKey, int coins, int number,
                std::string descriptionKey, std::string eventCode) {
    BoostItem item;
    item.Key = std::move(key);
    item.Type = type;
    item.NameLanguageKey = std::move(nameKey);
    item.Coins = coins;
    item.NumberItems = number;
    item.DescriptionLanguageKey = std::move(descriptionKey);
    item.EventCode = std::move(eventCode);
    return item;
}

std::string Text(const std::string& key) {
    if (key.empty()) return {};
    // When the lookup finds nothing, the key itself is shown.
    return LocaliseText::Get(key).value_or(key);
}

}  // namespace

std::vector<BoostItem> Build() {
    // BoostController pairs the boost entries with its shop rows by position, so their order here
    // must match the rows. The deal starts at price 0, which the controller takes as nothing to
    // sell.
    std::vector<BoostItem> items{
        Entry("scrab", BoostType::Boost, "Boost.ScarabName", 1300, 5, "Boost.ScarabDescr",
              "Boosters_5xScarab"),
        Entry("time-machine", BoostType::Boost, "Boost.TimeMashineName", 900, 5,
              "Boost.TimeMashineDescr", "Boosters_5xReverseTime"),
        Entry("pyramid", BoostType::Boost, "Boost.KingTutName", 2700, 5, "Boost.KingTutDescr",
              "Boosters_5xKingTutSolution"),
        Entry("ra", BoostType::Boost, "Boost.WisdomOfThothName", 1100, 5,
              "Boost.WisdomOfThothDescr", "Boosters_5xWisdomofThoth"),
        Entry(std::string(LifeKey), BoostType::Life, "Boost.Life", 400, 1, "Boost.LifeDescr", ""),
        Entry(std::string(SpecialKey), BoostType::Special, "", 0, 0, "Boost.SpecialDeal",
              "Boosters_SpecialDeal"),
    };
    Localise(items);
    return items;
}

void Localise(std::vector<BoostItem>& items) {
    for (BoostItem& item : items) {
        // The deal's name is the name of the boost it sells, filled in with the deal.
        if (item.Type != BoostType::Special) item.Name = Text(item.NameLanguageKey);
        // The special deal's count changes with the deal, so its description has no count.
        item.Description =
            item.NumberItems != 0 && item.Type != BoostType::Special
                ? LocaliseText::FormatValues(item.DescriptionLanguageKey, item.NumberItems)
                : Text(item.DescriptionLanguageKey);
    }
}

}  // namespace BoostCatalogue
