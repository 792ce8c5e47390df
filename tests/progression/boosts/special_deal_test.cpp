// The daily special deal: one boost kind per calendar day of the corrected clock.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/services/date_text.h"
#include "tests/progression/boosts/boost_fixture.h"
#include "velmora/preferences/preferences_factory.h"

namespace BoostTest {
namespace {

using Velmora::Preferences::PreferencesFactory;

std::string DealKey() {
    return PreferencesFactory::GetString("SpecialDealBoostKey", "<none>");
}
std::string DealDay() {
    return PreferencesFactory::GetString("SpecialDealLastDate", "<none>");
}

// Refers into the controller's own item list, so the result must not be used after a restart has
// replaced the controller.
const BoostItem& Special(const BoostController& controller) {
    return *BoostController::GetBoostItemWithType(BoostType::Special,
                                                  std::span(controller.Items()));
}

TEST_F(BoostControllerTest, TheFirstDealIsStoredWithTheLocalDayAtMidnight) {
    // The start time is 11:00 local on 7 March, so 13 h 30 min later the local date has already
    // changed. The stored text keeps that date and drops the 00:30.
    clock.Set(StartTime() + 13h + 30min);  // 00:30 on 8 March in the player's zone
    StartController();
    EXPECT_EQ(DealDay(), "03/08/2024 00:00:00");
    EXPECT_NE(DealKey(), "<none>");
}

TEST_F(BoostControllerTest, TheDealStaysTheSameAllDayAndAcrossRestarts) {
    BoostController& controller = StartController();
    const std::string first = DealKey();
    clock.Advance(12h);  // 23:00 local
    // Asking twenty times makes a redraw visible: with four boosts to draw from, the same key
    // would hardly come up each time by chance.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(controller.GenerateSpecialDeal()->Key, first);
    // A new controller has to find the deal in the preferences, not in memory.
    EXPECT_EQ(RestartController().GenerateSpecialDeal()->Key, first);
    EXPECT_EQ(DealDay(), "03/07/2024 00:00:00");
}

TEST_F(BoostControllerTest, ANewDayDrawsAgainAndOverDaysEveryBoostComesUp) {
    BoostController& controller = StartController();
    std::set<std::string> drawn;
    // Forty draws leave little room for chance: if the four boosts were equally likely, one given
    // boost would be missing about once in 100,000 runs.
    for (int day = 1; day <= 40; ++day) {
        clock.Advance(24h);
        drawn.insert(controller.GenerateSpecialDeal()->Key);
        EXPECT_EQ(DealDay(),
                  Services::FormatDateText(std::chrono::floor<std::chrono::days>(clock.Now())));
    }
    EXPECT_EQ(drawn, (std::set<std::string>{"pyramid", "ra", "scrab", "time-machine"}));
}

TEST_F(BoostControllerTest, AClockSetBackKeepsTheStoredDeal) {
    BoostController& controller = StartController();
    const std::string first = DealKey();
    for (int day = 1; day <= 10; ++day) {
        // The stored day now lies in the future, by up to ten days. Only a later day may draw
        // again, so turning the clock back gives no fresh deal.
        clock.Set(StartTime() - day * 24h);
        EXPECT_EQ(controller.GenerateSpecialDeal()->Key, first);
    }
}

// What the deal item must show for a stored boost key: the doubled pack price and the boost's own
// name.
struct DealCase {
    std::string key;
    int coins;
    std::string name;
};

class DealPrice : public BoostControllerTest, public testing::WithParamInterface<DealCase> {};

TEST_P(DealPrice, FifteenBoostsForTwiceThePackPrice) {
    // Key and day are stored before the controller starts. The day is the test clock's own, so the
    // controller takes this deal over instead of drawing one.
    PreferencesFactory::SetString("SpecialDealBoostKey", GetParam().key);
    PreferencesFactory::SetString("SpecialDealLastDate", "03/07/2024 00:00:00");
    const BoostController& controller = StartController();
    EXPECT_EQ(Special(controller).Coins, GetParam().coins);
    EXPECT_EQ(Special(controller).NumberItems, 15);
    EXPECT_EQ(Special(controller).Name, GetParam().name);
}

// Half of each price is the pack price: 1300, 900, 2700 and 1100.
INSTANTIATE_TEST_SUITE_P(Boosts, DealPrice,
                         testing::Values(DealCase{"scrab", 2600, "Scarab"},
                                         DealCase{"time-machine", 1800, "Boost.TimeMashineName"},
                                         DealCase{"pyramid", 5400, "Pyramid"},
                                         DealCase{"ra", 2200, "Boost.WisdomOfThothName"}));

TEST_F(BoostControllerTest, AStoredDayWithoutAKeyFillsNoDeal) {
    // The day matches today, so no draw takes place, and without a key there is no boost to fill
    // the deal with.
    PreferencesFactory::SetString("SpecialDealLastDate", "03/07/2024 00:00:00");
    BoostController& controller = StartController();
    EXPECT_EQ(controller.GenerateSpecialDeal(), nullptr);
    EXPECT_EQ(Special(controller).Coins, 0);
    // Plenty of coins, so the refusal comes from the empty deal and not from the balance.
    Player().SetCoins(10000);
    EXPECT_FALSE(controller.BuySpecialDeal());
    EXPECT_EQ(Player().Coins(), 10000);
}

TEST_F(BoostControllerTest, AnUnreadableStoredDayDrawsANewDeal) {
    PreferencesFactory::SetString("SpecialDealBoostKey", "pyramid");
    // The date is in another order than the stored format, so it cannot be read and counts as no
    // day at all.
    PreferencesFactory::SetString("SpecialDealLastDate", "2024-03-07");
    StartController();
    // Only the day is checked, because the new draw may well be the pyramid again.
    EXPECT_EQ(DealDay(), "03/07/2024 00:00:00");
}

}  // namespace
}  // namespace BoostTest
