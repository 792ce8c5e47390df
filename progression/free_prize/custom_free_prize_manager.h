#pragma once
// The game's daily prize. Taking one starts the countdown to the next, which becomes available
// at the end of the day (on the corrected clock, after the configured delay). The prize is
// drawn: 500 or 1000 coins, or a boost; on top come the day's coins of a week of days in a row.
// Its dialog shows both and the week; closing it grants the boosts at once and leaves the coins
// for the level selection to hand out. A rewarded video doubles it all. Reminders fire some days
// after the next prize has become available.
#include <array>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "velmora/free_prize/components/free_prize_manager.h"
#include "velmora/messaging/subscription.h"

namespace Velmora::UI::Dialogs::Components {
class DialogInstance;
}

class CustomFreePrizeManager final : public Velmora::FreePrize::Components::FreePrizeManager {
public:
    static constexpr std::string_view TypeNameFull = "CustomFreePrizeManager";
    // The reminders fire this many days after the next prize has become available.
    static constexpr std::array<int, 5> notificationDays{1, 3, 7, 10, 30};
    static constexpr std::string_view LoadingOverlayName = "LoadingOverlay";

    static void DeclareSettings(Engine::Settings<CustomFreePrizeManager>& s) {
        FreePrizeManager::DeclareSettings(s);
    }

    // None while the instance is not of this kind.
    [[nodiscard]] static CustomFreePrizeManager* Instance();

    // Coins of the current prize; the day's coins join them when the dialog opens.
    int Coins = 0;
    // The boost of the current prize and its count.
    std::optional<std::pair<std::string, int>> Boost;

    // What the menu's play button does, set by the menu while it is there; the prize goes on
    // with it when coins were won, so that the level selection hands them out.
    std::function<void()> ContinueFromMenu;

    void GameSetup() override;
    void GameDestroy() override;
    void StartNewCountdown() override;
    void ShowFreePrizeDialog() override;
    // The dialog's double button.
    void DoubleCoins();
    // A finished rewarded video: the prize counts twice.
    void CompleteReward();
    // The prize reminders, cancelled and scheduled again from NextFreePrizeAvailable.
    void RescheduleNotifications() const;

    [[nodiscard]] Services::LocalTime Now() const override;

protected:
    void SetCurrentPrizeAmount() override;
    void ShowFreePrizeDone(Velmora::UI::Dialogs::Components::DialogInstance& dialog) override;

private:
    [[nodiscard]] std::string PrizeText() const;
    [[nodiscard]] std::string PrizeImage() const;
    // The days in a row counting today; stored when the prize is taken.
    [[nodiscard]] int CountDaysInRow() const;
    void ShowDays(Velmora::UI::Dialogs::Components::DialogInstance& dialog, int days);
    void ShowPrizeImage(Velmora::UI::Dialogs::Components::DialogInstance& dialog) const;
    void ShowLoading(bool shown) const;
    void PlayRewardedVideo();
    void CancelNotifications() const;
    void ScheduleNotifications() const;

    // Of the prize in the dialog.
    int daysInRow_ = 0;
    // The reminders' texts follow the language.
    Velmora::Messaging::Subscription localisationChanged_;
};
