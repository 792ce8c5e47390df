/*
 * Draws one boost per local day and keeps it in the preferences, so later calls that day return
 * the same key, even after a restart. BoostKeyFor draws only when StoredDayLasts finds no day that
 * still holds. Fill then turns the chosen boost into the special offer.
 */
#include "progression/boosts/special_deal.h"

#include "platform/services/date_text.h"
#include "velmora/preferences/preferences_factory.h"

namespace SpecialDeal {

namespace {

using Velmora::Preferences::PreferencesFactory;

// An unreadable stored day counts as over, so that a new deal is drawn and stored readably.
bool StoredDayLasts(std::chrono::local_days today) {
    const std::string stored = PreferencesFactory::GetString(KeyLastDate);
    if (stored.empty()) return false;
    const auto day = Services::ParseDateText(stored);
    // A stored day later than today also lasts, so setting the clock back draws no new deal.
    return day && today <= std::chrono::floor<std::chrono::days>(*day);
}

}  // namespace

std::optional<std::string> BoostKeyFor(std::chrono::local_days today,
                                       std::span<const BoostItem> boosts, Engine::Random& random) {
    if (StoredDayLasts(today)) {
        if (!PreferencesFactory::HasKey(KeyBoost)) return std::nullopt;
        return PreferencesFactory::GetString(KeyBoost);
    }
    if (boosts.empty()) return std::nullopt;
    const auto index = static_cast<std::size_t>(random.Range(0, static_cast<int>(boosts.size())));
    const std::string& key = boosts[index].Key;
    PreferencesFactory::SetString(KeyBoost, key);
    PreferencesFactory::SetString(KeyLastDate,
                                  Services::FormatDateText(Services::LocalTime(today)));
    PreferencesFactory::Save();
    return key;
}

// A scarab pack of 5 for 1300 coins becomes 15 for 2600. The entry's own key, type and description
// stay.
void Fill(BoostItem& special, const BoostItem& boost) {
    special.NumberItems = NumberItems;
    special.Name = boost.Name;
    special.Coins = PriceFactor * boost.Coins;
}

}  // namespace SpecialDeal
