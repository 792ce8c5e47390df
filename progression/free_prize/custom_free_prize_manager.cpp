/*
 * Draws a prize of coins or a boost, shows it in a dialog with a week of daily bonuses, pays it
 * out on closing and schedules reminders for the next one. SetCurrentPrizeAmount fills Coins or
 * Boost, ShowFreePrizeDialog adds the day's bonus to Coins, a finished rewarded video doubles
 * both, and ShowFreePrizeDone pays. The payout must come before StartNewCountdown, which
 * overwrites Coins and Boost with the next draw. Reminders are built from NextFreePrizeAvailable,
 * so they are rescheduled once a payout has started a new countdown, and also when the language
 * changes.
 */
#include "progression/free_prize/custom_free_prize_manager.h"

#include <algorithm>

#include "platform/engine/audio/audio_service.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/text.h"
#include "platform/engine/world.h"
#include "platform/services/date_text.h"
#include "platform/services/program_services.h"
#include "platform/services/video_ads.h"
#include "progression/boosts/boost_catalogue.h"
#include "progression/boosts/boost_controller.h"
#include "progression/notifications/local_notifications.h"
#include "velmora/game_structure/constants.h"
#include "velmora/game_structure/game_manager.h"
#include "velmora/localisation/localise_text.h"
#include "velmora/localisation/messages/localisation_changed_message.h"
#include "velmora/preferences/preferences_factory.h"
#include "velmora/ui/dialogs/components/dialog_instance.h"
#include "velmora/ui/dialogs/components/dialog_manager.h"

namespace {

using std::chrono::days;
using std::chrono::seconds;
using Velmora::Localisation::LocaliseText;
using Velmora::Preferences::PreferencesFactory;
using Velmora::UI::Dialogs::Components::DialogInstance;
using Velmora::UI::Dialogs::Components::DialogManager;

constexpr int kDaysInWeek = static_cast<int>(Constants::DailyBonusCoins.size());
constexpr std::string_view kCoinsImage = "Images/Dialog/Coin";
// Draw values up to each bound win what stands beside it.
constexpr int kSmallCoinsUpTo = 40;
constexpr int kLargeCoinsUpTo = 60;
constexpr int kBoostUpTo = 90;
constexpr int kSmallCoins = 500;
constexpr int kLargeCoins = 1000;
// Each key must name a catalogue boost: it is passed to AddBoostAnywhere, looked up for its name
// and appended to the image prefix. The number is how many are given.
constexpr std::array<std::pair<std::string_view, int>, 3> kBoostPrizes{
    {{"time-machine", 2}, {"scrab", 1}, {"ra", 1}}};
constexpr std::string_view kTopPrize = "pyramid";

constexpr std::array<std::string_view, 4> kReminderTexts{
    "FreePrize.PushNotification",
    "FreePrize.PushNotificationGuessWhat",
    "FreePrize.PushNotificationDailyBonus",
    "FreePrize.PushNotificationSomeCoins",
};
// The afternoon window after the prize's day ends: 13 to 16 hours later.
constexpr int kEarliestSecond = 46'800;
constexpr int kLatestSecondExclusive = 57'600;
// The numbered series and the every-third-day ids of earlier versions, cancelled so that none is
// left behind.
constexpr int kLastNumberedDay = 10;
constexpr int kFirstEveryThirdDay = 10;
constexpr int kLastEveryThirdDay = 30;

// Day 1 gives the start id plus 2. Scheduling and cancelling must both use this, or a reminder
// could not be withdrawn by its id.
constexpr int ReminderId(int day) {
    return Constants::NotificationPrizeAvailableStart + day + 1;
}

// The seconds left of the day at that moment, until 23:59:59.
seconds RestOfDay(Services::LocalTime now) {
    // At 20:15:30 this is 3 h 44 min 29 s; in the last second of the day it is 0. Fractions of a
    // second are dropped from the moment first, so the result is whole seconds and never negative.
    return std::chrono::floor<days>(now) + std::chrono::hours(23) + std::chrono::minutes(59) +
           seconds(59) - std::chrono::floor<seconds>(now);
}

std::string BoostName(std::string_view key) {
    for (const BoostItem& item : BoostCatalogue::Build())
        if (item.Key == key) return item.Name;
    return std::string(key);
}

void SetActive(Engine::GameObject* object, bool active) {
    if (object != nullptr) object->SetActive(active);
}

// A part of the dialog: in its custom content first, then anywhere in it.
Engine::GameObject* Part(DialogInstance& dialog, std::string_view name) {
    // The content wins when both hold a part of that name; the result is null when neither does.
    if (Engine::GameObject* content = dialog.CustomContentItem.Get())
        if (Engine::GameObject* found = content->FindInChildren(name)) return found;
    return dialog.Owner().FindInChildren(name);
}

}  // namespace

CustomFreePrizeManager* CustomFreePrizeManager::Instance() {
    // Null when no manager is running or the running one is of another class, so callers have to
    // test it.
    return dynamic_cast<CustomFreePrizeManager*>(FreePrizeManager::Instance());
}

Services::LocalTime CustomFreePrizeManager::Now() const {
    return GetWorld().Service<ProgramServices>().Clock().Now();
}

void CustomFreePrizeManager::GameSetup() {
    FreePrizeManager::GameSetup();
    RescheduleNotifications();
    // A scheduled reminder carries finished text, so a language change has to replace those
    // waiting. The handler holds a plain this, which is why GameDestroy drops the subscription.
    localisationChanged_ = Velmora::GameStructure::GameManager::SafeSubscribe<
        Velmora::Localisation::Messages::LocalisationChangedMessage>(
        [this](const Velmora::Localisation::Messages::LocalisationChangedMessage&) {
            RescheduleNotifications();
            return true;
        });
}

void CustomFreePrizeManager::GameDestroy() {
    localisationChanged_.Reset();
    FreePrizeManager::GameDestroy();
}

void CustomFreePrizeManager::SetCurrentPrizeAmount() {
    // Cleared first because each branch below sets just one of the two; a boost left from the last
    // draw would otherwise be paid along with the new coins.
    Boost.reset();
    Coins = 0;
    FreePrizeManager::SetCurrentPrizeAmount();
    const int value = CurrentPrizeAmount;
    // The bounds are inclusive and tested in rising order: 40 gives 500 coins, 41 gives 1000, 61 a
    // boost from the table and 91 the top prize.
    if (value <= kSmallCoinsUpTo) {
        Coins = kSmallCoins;
    } else if (value <= kLargeCoinsUpTo) {
        Coins = kLargeCoins;
    } else if (value <= kBoostUpTo) {
        const auto& [key, count] = kBoostPrizes[static_cast<std::size_t>(
            GetWorld().Rand().Range(0, static_cast<int>(kBoostPrizes.size())))];
        Boost = std::pair{std::string(key), count};
    } else {
        Boost = std::pair{std::string(kTopPrize), 1};
    }
}

void CustomFreePrizeManager::StartNewCountdown() {
    SetCurrentPrizeAmount();
    const Services::LocalTime now = Now();
    NextCountdownStart = now + DrawSeconds(DelayRangeToNextCountdown);
    // With a delay of 0, a prize taken at 20:00:00 makes the next one available at 23:59:59 that
    // day; a delay of 60 seconds moves that to 00:00:59.
    NextFreePrizeAvailable = NextCountdownStart + RestOfDay(now);
    SaveState();
}

std::string CustomFreePrizeManager::PrizeText() const {
    if (Boost)
        return LocaliseText::FormatValues("FreePrize.Text3", Boost->second,
                                          BoostName(Boost->first));
    return LocaliseText::FormatValues("FreePrize.Text1", Coins);
}

std::string CustomFreePrizeManager::PrizeImage() const {
    if (Boost) return std::string(BoostController::BoostImagePrefix) + Boost->first;
    return Coins > 0 ? std::string(kCoinsImage) : std::string();
}

int CustomFreePrizeManager::CountDaysInRow() const {
    const Services::LocalTime now = Now();
    const Services::LocalTime last =
        Services::ParseDateText(PreferencesFactory::GetString(Constants::KeyDateLastFreePrizeTake))
            .value_or(now);
    const int inRow = PreferencesFactory::GetInt(Constants::KeyFreePrizeTakeDaysInRow, 0);
    // Only a last take dated yesterday continues the run: a stored 3 gives 4. A gap, a second take
    // on the same day or an unreadable date, which is read as now, all give 1. Whole dates are
    // compared, so takes at 23:50 and 00:10 count as two days.
    return std::chrono::floor<days>(last) + days(1) == std::chrono::floor<days>(now) ? inRow + 1
                                                                                     : 1;
}

// Besides filling the tiles it adds the bonus of day inRow to Coins, so it is part of the payout
// and not just display. Tiles before today get their "Image"; today's gets "Today" in place of its
// number.
void CustomFreePrizeManager::ShowDays(DialogInstance& dialog, int inRow) {
    Engine::GameObject* week = Part(dialog, "Days");
    if (week == nullptr) return;
    for (int day = 1; day <= kDaysInWeek; ++day) {
        Engine::GameObject* tile = week->FindChild("Day" + std::to_string(day));
        if (tile == nullptr) continue;
        const int bonus = Constants::DailyBonusCoins[static_cast<std::size_t>(day - 1)];
        if (Engine::GameObject* text = tile->FindInChildren("Text"))
            if (auto* label = text->GetComponent<Engine::Text>())
                label->SetText(std::to_string(bonus));
        if (day < inRow) SetActive(tile->FindInChildren("Image"), true);
        if (day == inRow) {
            SetActive(tile->FindInChildren("Today"), true);
            SetActive(tile->FindInChildren("DayNumber"), false);
            Coins += bonus;
        }
    }
}

void CustomFreePrizeManager::ShowPrizeImage(DialogInstance& dialog) const {
    Engine::GameObject* coins = Part(dialog, "ph_Image");
    Engine::GameObject* boost = Part(dialog, "ph_Boost");
    SetActive(coins, false);
    SetActive(boost, false);
    // A boost takes precedence, because Coins can be above zero beside it once the day's bonus has
    // been added.
    Engine::GameObject* shown = Boost ? boost : (Coins > 0 ? coins : nullptr);
    if (shown == nullptr) return;
    shown->SetActive(true);
    if (auto* image = shown->GetComponent<Engine::Image>()) image->SetSprite(PrizeImage());
}

void CustomFreePrizeManager::ShowFreePrizeDialog() {
    // A dialog that went without being closed (its object destroyed) no longer counts as open.
    if (IsShowingFreePrizeDialog && dialogInstance) return;
    DialogInstance* dialog = CreateDialog();
    if (dialog == nullptr) return;
    IsShowingFreePrizeDialog = true;
    dialogInstance = dialog;
    // Named before the day's coins join the prize: it tells what was drawn.
    const std::string text = PrizeText();
    // Counted now and stored only when taken: a dialog left open when the game quits must not
    // count the day twice.
    daysInRow_ = CountDaysInRow();
    ShowDays(*dialog, daysInRow_);
    if (Engine::GameObject* button = Part(*dialog, "DoubleButton")) {
        // The button can outlive this manager, so its handler holds a reference that is tested
        // before use; the closing handler below does the same.
        if (auto* click = button->GetComponent<Engine::Button>())
            click->OnClick().Add([self = Engine::Ref<CustomFreePrizeManager>(this)] {
                if (self) self->DoubleCoins();
            });
        button->SetActive(GetWorld().Service<ProgramServices>().IsReachable());
    }
    dialog->Show(
        {.TitleKey = "FreePrize.Title", .Text = text, .Text2Key = "FreePrize.Text2"},
        [self = Engine::Ref<CustomFreePrizeManager>(this)](DialogInstance& closed) {
            if (self) self->ShowFreePrizeDone(closed);
        },
        true,
        ContentShowsButtons ? DialogInstance::DialogButtonsType::Custom
                            : DialogInstance::DialogButtonsType::Ok);
    ShowPrizeImage(*dialog);
    GetWorld().Service<ProgramServices>().Analytics().ScreenView("FreePrize", "Dialog");
}

void CustomFreePrizeManager::ShowFreePrizeDone(DialogInstance& /*dialog*/) {
    // Remembered now because StartNewCountdown replaces Coins with the next draw before the last
    // line needs this answer. The day's bonus counts too, so a boost prize can also set it.
    const bool wonCoins = Coins > 0;
    // Added to coins a level selection has not handed out yet, so that none are lost.
    if (wonCoins)
        PreferencesFactory::SetInt(
            Constants::KeyDailyLoginBonusCoins,
            PreferencesFactory::GetInt(Constants::KeyDailyLoginBonusCoins, 0) + Coins);
    if (Boost) BoostController::AddBoostAnywhere(Boost->first, Boost->second);
    // After a whole week the next day in a row counts as the second.
    PreferencesFactory::SetInt(Constants::KeyFreePrizeTakeDaysInRow,
                               daysInRow_ == kDaysInWeek ? 1 : daysInRow_);
    PreferencesFactory::SetString(Constants::KeyDateLastFreePrizeTake,
                                  Services::FormatDateText(Now()));
    if (!PrizeDialogClosedAudioClip.empty())
        GetWorld().Service<Engine::AudioService>().PlayEffect(PrizeDialogClosedAudioClip);
    PreferencesFactory::Save();
    // Must follow the payout above, as it redraws Coins and Boost, and precede the rescheduling,
    // which reads the NextFreePrizeAvailable set here.
    StartNewCountdown();
    RescheduleNotifications();
    IsShowingFreePrizeDialog = false;
    dialogInstance.Reset();
    // Left to the end so that the handler finds the prize stored and the dialog marked as closed.
    if (wonCoins && ContinueFromMenu) ContinueFromMenu();
}

void CustomFreePrizeManager::DoubleCoins() {
    const ProgramServices& services = GetWorld().Service<ProgramServices>();
    // Tested again although the button is offered only when reachable: the connection can drop
    // while the dialog stays open.
    if (!services.IsReachable()) {
        if (auto* dialogs = DialogManager::Instance())
            dialogs->ShowInfo({.TextKey = "GeneralMessage.NoInternet"});
        return;
    }
    ShowLoading(true);
    services.Analytics().Event("ExtraCoins_DailyBonusDouble", {});
    PlayRewardedVideo();
}

void CustomFreePrizeManager::PlayRewardedVideo() {
    VideoAds::IVideoAdService* ads = GetWorld().Service<ProgramServices>().VideoAdService();
    if (ads == nullptr || !ads->IsReady(VideoAds::RewardedPlacement)) {
        ShowLoading(false);
        return;
    }
    ads->Show(VideoAds::RewardedPlacement,
              [self = Engine::Ref<CustomFreePrizeManager>(this)](VideoAds::ShowResult result) {
                  if (!self) return;
                  self->ShowLoading(false);
                  // A result other than Finished hides the overlay but leaves the prize and the
                  // button as they are, so the player can try again.
                  if (result == VideoAds::ShowResult::Finished) self->CompleteReward();
              });
}

void CustomFreePrizeManager::CompleteReward() {
    GetWorld().Service<ProgramServices>().Analytics().Event("ExtraCoins_DailyBonus", {});
    // Changes just the prize being held; ShowFreePrizeDone pays it later. Coins already include
    // the day's bonus, so 500 drawn plus a bonus of 100 becomes 1200, and two boosts become four.
    Coins *= 2;
    if (Boost) Boost->second *= 2;
    DialogInstance* dialog = dialogInstance.Get();
    if (dialog == nullptr) return;
    if (Engine::GameObject* text = Part(*dialog, "ph_Text"))
        if (auto* label = text->GetComponent<Engine::Text>()) label->SetText(PrizeText());
    SetActive(Part(*dialog, "DoubleButton"), false);
}

void CustomFreePrizeManager::ShowLoading(bool shown) const {
    // The overlay is inactive while hidden, so the search has to include inactive objects or it
    // could not be turned on.
    SetActive(GetWorld().Find(LoadingOverlayName, Engine::Inactive::Include), shown);
}

void CustomFreePrizeManager::RescheduleNotifications() const {
    CancelNotifications();
    ScheduleNotifications();
}

void CustomFreePrizeManager::CancelNotifications() const {
    Services::NotificationScheduler& scheduler =
        GetWorld().Service<ProgramServices>().Notifications();
    LocalNotifications::CancelNotification(scheduler, Constants::NotificationPrizeAvailable);
    LocalNotifications::CancelNotification(scheduler,
                                           Constants::NotificationPrizeAvailableAfter3Days);
    for (int day = 1; day <= kLastNumberedDay; ++day)
        LocalNotifications::CancelNotification(scheduler,
                                               Constants::NotificationPrizeAvailableStart + day);
    // Of these days just the multiples of three are cancelled, 12 to 30, which ReminderId turns
    // into the start id plus 13, 16 and so on up to 31.
    for (int day = kFirstEveryThirdDay; day <= kLastEveryThirdDay; ++day)
        if (day % 3 == 0) LocalNotifications::CancelNotification(scheduler, ReminderId(day));
    for (int day : notificationDays)
        LocalNotifications::CancelNotification(scheduler, ReminderId(day));
}

void CustomFreePrizeManager::ScheduleNotifications() const {
    const ProgramServices& services = GetWorld().Service<ProgramServices>();
    Engine::Random& random = GetWorld().Rand();
    for (int day : notificationDays) {
        // Drawn anew for each day in the list. If the prize becomes available on a Monday at
        // 23:59:59, the reminder for day 1 lands on Wednesday between 12:59:59 and 15:59:58.
        const auto afternoon = seconds(random.Range(kEarliestSecond, kLatestSecondExclusive));
        const std::string_view key = kReminderTexts[static_cast<std::size_t>(
            random.Range(0, static_cast<int>(kReminderTexts.size())))];
        // The text is resolved here and not on delivery; a key without a translation is sent as
        // the key itself.
        LocalNotifications::RegisterNotification(services.Notifications(), services.Clock(),
                                                 ReminderId(day),
                                                 NextFreePrizeAvailable + days(day) + afternoon,
                                                 LocaliseText::Get(key).value_or(std::string(key)));
    }
}
