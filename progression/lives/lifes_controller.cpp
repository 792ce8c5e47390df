/*
 * Gives missing lives back over time. While lives are missing, Update calls StartCountdown, which
 * fixes the moment the count starts from and, through StartRefill, starts one routine that looks
 * about once a second in AddWholePeriods and ends in OnLivesFull. That moment is kept twice: the
 * countdown text and the notification use dateOfLoose_, the refill reads the preference, so the
 * two have to change together.
 */
#include "progression/lives/lifes_controller.h"

#include <algorithm>

#include "platform/engine/log.h"
#include "platform/engine/ui/text.h"
#include "platform/engine/world.h"
#include "platform/services/date_text.h"
#include "platform/services/program_services.h"
#include "progression/notifications/local_notifications.h"
#include "velmora/game_structure/game_items/components/item_managers.h"
#include "velmora/game_structure/game_manager.h"
#include "velmora/game_structure/players/messages/lives_changed_message.h"
#include "velmora/localisation/localise_text.h"
#include "velmora/preferences/preferences_factory.h"

namespace {

using Velmora::GameStructure::GameItems::Components::CurrentPlayer;
using namespace std::chrono;
using Velmora::GameStructure::GameManager;
using Velmora::GameStructure::PlayerItem;
using Velmora::GameStructure::Players::Messages::LivesChangedMessage;
using Velmora::Localisation::LocaliseText;
using Velmora::Preferences::PreferencesFactory;

void ReportCountdownFailure(Engine::World& world, std::string_view reason) {
    world.Service<ProgramServices>().CrashReporter().RecordCustomException(
        LifesController::CountdownCrashName, reason);
}

}  // namespace

const Services::CorrectedClock& LifesController::Clock() const {
    return GetWorld().Service<ProgramServices>().Clock();
}

Services::NotificationScheduler& LifesController::Notifications() const {
    return GetWorld().Service<ProgramServices>().Notifications();
}

minutes LifesController::Period() const {
    // At least one minute, because AddWholePeriods divides by the period and zero would be an
    // integer division by zero.
    return minutes(std::max(1, MinutesToUpdateLife));
}

int LifesController::Maximum() const {
    const GameManager* manager = GameManager::Instance();
    // Without a game manager the maximum is 0, so a player with 0 or more lives counts as full.
    return manager != nullptr ? manager->DefaultLives : 0;
}

bool LifesController::BelowMaximum() const {
    const PlayerItem* player = CurrentPlayer();
    // False also when there is no player, so callers then take the same path as with full lives.
    return player != nullptr && player->Lives() < Maximum();
}

void LifesController::GameSetup() {
    if (MinutesToUpdateLife <= 0)
        Engine::Log().warn("LifesController MinutesToUpdateLife {} is not positive; 1 is used",
                           MinutesToUpdateLife);
    livesChanged_ =
        GameManager::SafeSubscribe<LivesChangedMessage>(this, &LifesController::OnLivesChanged);
}

void LifesController::GameDestroy() {
    livesChanged_.Reset();
}

void LifesController::Start() {
    if (!BelowMaximum()) return;
    dateOfLoose_ = LoadDateOfLoose();
    RescheduleNotification();
    StartRefill();
}

void LifesController::OnDisable() {
    // With the flag left set, StartRefill would start no new routine after the controller is
    // enabled again.
    refilling_ = false;
}

// A missing or unreadable date counts from now, and is stored so: otherwise every later look
// would count from a new now and no life would ever come back.
Services::UniversalTime LifesController::LoadDateOfLoose() {
    // A stored date is only returned and the member is left to the caller; the fallback below sets
    // both.
    if (auto stored =
            Services::ParseUniversalDateText(PreferencesFactory::GetString(KeyDateOfLoose)))
        return *stored;
    const Services::UniversalTime now = Clock().UtcNow();
    StoreDateOfLoose(now);
    return now;
}

void LifesController::StoreDateOfLoose(Services::UniversalTime since) {
    dateOfLoose_ = since;
    PreferencesFactory::SetString(KeyDateOfLoose, Services::FormatDateText(since));
    PreferencesFactory::Save();
}

void LifesController::StartCountdown() {
    if (CurrentPlayer() == nullptr) {
        ReportCountdownFailure(GetWorld(), "no player");
        return;
    }
    if (!BelowMaximum()) return;
    // Update comes here again and again while lives are missing, so a date that is set stays.
    // Storing a new one each time would keep moving the next life away.
    if (!dateOfLoose_) {
        StoreDateOfLoose(Clock().UtcNow());
        RescheduleNotification();
    }
    StartRefill();
}

void LifesController::StartCountdownOnScene(Engine::World& world) {
    if (LifesController* controller = Instance())
        controller->StartCountdown();
    else
        ReportCountdownFailure(world, "no lives controller in the scene");
}

void LifesController::Reload() {
    // Read before StartCountdown, which keeps a date that is set and would go on with the one from
    // the replaced preferences. With nothing stored the member becomes empty, and a new count
    // starts from now if lives are missing.
    dateOfLoose_ = Services::ParseUniversalDateText(PreferencesFactory::GetString(KeyDateOfLoose));
    StartCountdown();
}

// The first look runs here, so that the routine only starts when it has to wait.
void LifesController::StartRefill() {
    // One routine at a time: without the flag each call from Update would start another.
    if (refilling_ || !IsActiveAndEnabled()) return;
    AddWholePeriods();
    if (!BelowMaximum()) {
        OnLivesFull();
        return;
    }
    refilling_ = true;
    StartRoutine(Refill());
}

Engine::Routine LifesController::Refill() {
    do {
        // StartRefill has just looked, so the wait comes first.
        co_await Engine::WaitSeconds{1.0};
        AddWholePeriods();
    } while (BelowMaximum());
    OnLivesFull();
}

// Minutes beyond the last whole period are dropped: the next life counts from now.
void LifesController::AddWholePeriods() {
    const Services::UniversalTime since = LoadDateOfLoose();
    const Services::UniversalTime now = Clock().UtcNow();
    // More than a full period has to pass: at exactly 30 of 30 minutes nothing is added yet. A
    // clock set back gives a negative difference and ends here too.
    if (now - since <= Period()) return;
    // With a period of 30 minutes, 95 minutes make 3 whole periods: 1 life of 5 becomes 4, while 3
    // of 5 stops at 5.
    const auto periods = static_cast<int>((now - since) / Period());
    PlayerItem* player = CurrentPlayer();
    if (player == nullptr || !BelowMaximum()) return;
    player->SetLives(std::min(player->Lives() + periods, Maximum()));
    player->UpdatePlayerPrefs();
    StoreDateOfLoose(now);
}

void LifesController::OnLivesFull() {
    // Cleared so that the next lost life can start a new routine.
    refilling_ = false;
    Notifications().Cancel(NotificationPlayerLivesFull);
    ShowCountdown(false);
    // The preference and the member go together, so that the next lost life counts from its own
    // moment and not from this finished count.
    PreferencesFactory::DeleteKey(KeyDateOfLoose);
    dateOfLoose_.reset();
    PreferencesFactory::Save();
}

void LifesController::Update() {
    if (!BelowMaximum()) {
        ShowCountdown(false);
        return;
    }
    StartCountdown();
    ShowCountdown(true);
    timeSinceLastCalled_ += GetWorld().Clock().DeltaTime();
    // StartCountdown may just have filled the lives and cleared the date, which WriteCountdownText
    // dereferences, so the date is tested here.
    if (timeSinceLastCalled_ > 1.0f && dateOfLoose_) {
        WriteCountdownText();
        timeSinceLastCalled_ = 0.0f;
    }
}

void LifesController::ShowCountdown(bool shown) {
    countdownShown_ = shown;
    // Update calls this every time it runs, so SetActive is called only on a change.
    if (lifesCountdown && lifesCountdown->ActiveSelf() != shown) lifesCountdown->SetActive(shown);
}

// A clock that moved on past the period before the next refill look shows 00:00, not a
// negative time.
void LifesController::WriteCountdownText() {
    // With a period of 30 minutes and 10 minutes 15 seconds gone, 1185 seconds are left, which
    // gives 19 minutes and 45 seconds below.
    const auto left =
        std::max(seconds(0), floor<seconds>(Period() - (Clock().UtcNow() - *dateOfLoose_)));
    const auto minutesLeft = static_cast<int>(floor<minutes>(left).count());
    const auto secondsLeft = static_cast<int>((left % minutes(1)).count());
    countdownText_ = LocaliseText::FormatValues("Lives.NextLifeText", minutesLeft, secondsLeft);
    if (auto* text = lifesCountdown ? lifesCountdown->GetComponent<Engine::Text>() : nullptr)
        text->SetText(countdownText_);
}

bool LifesController::OnLivesChanged(const LivesChangedMessage& message) {
    Notifications().Cancel(NotificationPlayerLivesFull);
    if (message.NewLives < Maximum()) RescheduleNotification();
    return true;
}

// Fires when the missing lives will all have come back.
void LifesController::RescheduleNotification() {
    Notifications().Cancel(NotificationPlayerLivesFull);
    const PlayerItem* player = CurrentPlayer();
    if (player == nullptr || player->Lives() >= Maximum() || !NotificationAllowedToday()) return;
    const Services::UniversalTime since = dateOfLoose_.value_or(Clock().UtcNow());
    // The difference between local and universal time turns the stored universal moment into a
    // local one. Counting from 10:00 universal, two hours ahead, with 2 of 5 lives and 30 minutes
    // each, it fires at 10:00 + 2:00 + 1:30 = 13:30 local time.
    const auto zone = Clock().Now().time_since_epoch() - Clock().UtcNow().time_since_epoch();
    const Services::LocalTime fire{since.time_since_epoch() + zone +
                                   Period() * (Maximum() - player->Lives())};
    const std::string key = "Notifications.LivesFullNoEmoji";
    LocalNotifications::RegisterNotification(Notifications(), Clock(), NotificationPlayerLivesFull,
                                             fire, LocaliseText::Get(key).value_or(key));
}

bool LifesController::NotificationAllowedToday() const {
    const auto today = floor<days>(Clock().Now());
    const auto stored =
        Services::ParseDateText(PreferencesFactory::GetString(KeyLivesNotificationDate));
    // Whole days are compared: a date stored yesterday at 23:50 allows a notification at 00:10
    // today, while one from today or later blocks it.
    return !stored || floor<days>(*stored) < today;
}

void LifesController::StartLifesCountdown() {
    const Engine::Screen& screen = GetWorld().GetScreen();
    // A square screen counts as landscape.
    const char* orientation = screen.Height() > screen.Width() ? "Portrait" : "Landscape";
    Engine::GameObject* header = GetWorld().Find(orientation, Engine::Inactive::Include);
    Engine::GameObject* heart = header != nullptr ? header->FindInChildren("Heart") : nullptr;
    if (heart != nullptr) lifesCountdown = heart->FindInChildren("Countdown");
}
