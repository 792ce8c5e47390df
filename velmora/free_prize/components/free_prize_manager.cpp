/*
 * Runs the cycle of the free prize: a delay, a countdown, then a prize that is handed over when
 * its dialog closes, which starts the next cycle. The two times that mark the cycle are written to
 * the preferences whenever they are set here, and GameSetup can pick them up again.
 * ShowFreePrizeDialog and ShowFreePrizeDone form a pair around the dialog, with
 * IsShowingFreePrizeDialog keeping a second one from opening in between.
 */
#include "velmora/free_prize/components/free_prize_manager.h"

#include "platform/engine/audio/audio_service.h"
#include "platform/engine/world.h"
#include "platform/services/date_text.h"
#include "platform/services/program_services.h"
#include "velmora/game_structure/game_manager.h"
#include "velmora/localisation/localise_text.h"
#include "velmora/preferences/preferences_factory.h"
#include "velmora/ui/dialogs/components/dialog_manager.h"

namespace Velmora::FreePrize::Components {

namespace {

using Preferences::PreferencesFactory;
using UI::Dialogs::Components::DialogInstance;
using UI::Dialogs::Components::DialogManager;
using TemplateName = UI::Dialogs::ObjectModel::DialogTemplate;

}  // namespace

Services::LocalTime FreePrizeManager::Now() const {
    // The UTC clock's count since the epoch is carried over unchanged, so no time zone offset is
    // applied.
    return Services::LocalTime(
        GetWorld().Service<ProgramServices>().Clock().UtcNow().time_since_epoch());
}

std::chrono::seconds FreePrizeManager::DrawSeconds(const MinMax& range) const {
    // The upper argument is one above Max: a range of 5 to 10 is passed on as 5 and 11.
    return std::chrono::seconds(GetWorld().Rand().Range(range.Min, range.Max + 1));
}

void FreePrizeManager::GameSetup() {
    SingletonPersistant::GameSetup();
    if (SaveAcrossRestarts && PreferencesFactory::HasKey(KeyNextCountdownStart)) {
        // A start time that cannot be parsed becomes the present, and an unreadable prize time
        // leaves the field at its current value.
        NextCountdownStart =
            Services::ParseDateText(PreferencesFactory::GetString(KeyNextCountdownStart))
                .value_or(Now());
        NextFreePrizeAvailable =
            Services::ParseDateText(PreferencesFactory::GetString(KeyNextPrize))
                .value_or(NextFreePrizeAvailable);
        // The amount is not among the saved values, so it is drawn anew after a restart.
        SetCurrentPrizeAmount();
    } else {
        StartNewCountdown();
    }
}

void FreePrizeManager::SetCurrentPrizeAmount() {
    CurrentPrizeAmount = GetWorld().Rand().Range(ValueRange.Min, ValueRange.Max);
}

void FreePrizeManager::StartNewCountdown() {
    SetCurrentPrizeAmount();
    NextCountdownStart = Now() + DrawSeconds(DelayRangeToNextCountdown);
    // The second draw counts from the end of the first: draws of 60 and 300 seconds put the prize
    // 360 seconds from now.
    NextFreePrizeAvailable = NextCountdownStart + DrawSeconds(TimeRangeToNextPrize);
    SaveState();
}

void FreePrizeManager::MakePrizeAvailable() {
    NextCountdownStart = Now();
    // With both times equal there is no countdown between them. The prize amount stays as it was
    // drawn.
    NextFreePrizeAvailable = NextCountdownStart;
    SaveState();
}

void FreePrizeManager::SaveState() {
    PreferencesFactory::SetString(KeyNextCountdownStart,
                                  Services::FormatDateText(NextCountdownStart));
    PreferencesFactory::SetString(KeyNextPrize, Services::FormatDateText(NextFreePrizeAvailable));
    PreferencesFactory::Save();
}

DialogInstance* FreePrizeManager::CreateDialog() const {
    auto* dialogs = DialogManager::Instance();
    if (dialogs == nullptr) return nullptr;
    // An empty ContentTemplate is passed as no content at all, not as a template with an empty
    // name.
    const std::optional<TemplateName> content =
        ContentTemplate.empty() ? std::nullopt : std::optional(TemplateName{ContentTemplate});
    return dialogs->Create(std::nullopt, DialogTemplate, content, {}, ContentSiblingIndex,
                           ContentAnimatorController);
}

void FreePrizeManager::ShowFreePrizeDialog() {
    if (IsShowingFreePrizeDialog) return;
    DialogInstance* dialog = CreateDialog();
    if (dialog == nullptr) return;
    // Set only once a dialog exists, so a failed creation leaves the way open for another attempt.
    IsShowingFreePrizeDialog = true;
    dialogInstance = dialog;
    // The callback holds a Ref and tests it, because the manager may be gone by the time the
    // dialog closes.
    dialog->Show(
        {.TitleKey = "FreePrize.Title",
         .Text = Localisation::LocaliseText::FormatValues("FreePrize.Text1", CurrentPrizeAmount),
         .Text2Key = "FreePrize.Text2"},
        [self = Engine::Ref<FreePrizeManager>(this)](DialogInstance& closed) {
            if (self) self->ShowFreePrizeDone(closed);
        },
        true,
        ContentShowsButtons ? DialogInstance::DialogButtonsType::Custom
                            : DialogInstance::DialogButtonsType::Ok);
}

void FreePrizeManager::ShowFreePrizeDone(DialogInstance& /*dialog*/) {
    if (const auto* game = GameStructure::GameManager::Instance();
        game != nullptr && game->Player() != nullptr) {
        // The coins must be added before StartNewCountdown(), which draws a new
        // CurrentPrizeAmount; the other way round the player would get a different sum from the
        // one the dialog showed.
        game->Player()->AddCoins(CurrentPrizeAmount);
        game->Player()->UpdatePlayerPrefs();
    }
    if (!PrizeDialogClosedAudioClip.empty())
        GetWorld().Service<Engine::AudioService>().PlayEffect(PrizeDialogClosedAudioClip);
    // The new cycle starts even when there was no player to pay.
    StartNewCountdown();
    IsShowingFreePrizeDialog = false;
    dialogInstance.Reset();
}

}  // namespace Velmora::FreePrize::Components
