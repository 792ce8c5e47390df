/*
 * Decides when to ask the player for a rating, shows the dialog and stores the answer. Initialise
 * has to come first, since IsDue refuses until then. ShowIfDue goes through IsDue, opens the
 * supplied window or a dialog made from the template, and has the close reported to Answered.
 * Counters, times and answers are kept in the engine preferences, which IsDue reads afresh on each
 * call, so an answer stored by Answered takes effect at the next check.
 */
#include "progression/level_selection/rating_prompt.h"

#include <charconv>
#include <chrono>
#include <utility>

#include "platform/engine/engine_preferences.h"
#include "platform/engine/ui/text.h"
#include "platform/services/program_services.h"
#include "velmora/ui/dialogs/components/dialog_manager.h"

namespace {

using Velmora::UI::Dialogs::Components::DialogInstance;
using Velmora::UI::Dialogs::Components::DialogManager;

// A missing button, label or text component is passed over in silence, so a dialog without one of
// them can still be shown.
void SetLabel(Engine::GameObject& dialog, std::string_view button, const std::string& label) {
    Engine::GameObject* part = dialog.FindInChildren(button);
    if (part == nullptr) return;
    if (Engine::GameObject* text = part->FindInChildren("Label"))
        if (auto* component = text->GetComponent<Engine::Text>()) component->SetText(label);
}

}  // namespace

void RatingPrompt::Initialise(std::string storeUrl, const Conditions& conditions, Texts texts,
                              Engine::Ref<Engine::GameObject> window, bool clear) {
    storeUrl_ = std::move(storeUrl);
    conditions_ = conditions;
    texts_ = std::move(texts);
    window_ = window;
    // Hidden on later calls too; ShowIfDue is what activates it again.
    if (Engine::GameObject* own = window_.Get()) own->SetActive(false);
    Engine::EnginePreferences* preferences = world_.Service<ProgramServices>().EnginePreferences();
    if (preferences != nullptr && clear) {
        // Clearing comes before the launch is counted, so a first call with clear stores 1 launch
        // and a new install time. A later call returns before that part and leaves both keys
        // absent.
        for (std::string_view key :
             {KeyLaunches, KeyCustomEvents, KeyInstalledAt, KeyPostponedAt, KeyRated, KeyDeclined})
            preferences->DeleteKey(key);
    }
    if (initialised_) {
        if (preferences != nullptr && clear) preferences->Save();
        return;
    }
    // Set before the null check below, so without preferences the prompt still counts as
    // initialised and launchedAt_ can stand in for the install time.
    initialised_ = true;
    launchedAt_ = Now();
    if (preferences == nullptr) return;
    preferences->SetInt(KeyLaunches, preferences->GetInt(KeyLaunches, 0) + 1);
    // Seconds since 1970 outgrow an int in 2038, so the times are kept as text.
    if (!preferences->HasKey(KeyInstalledAt))
        preferences->SetString(KeyInstalledAt, std::to_string(launchedAt_));
    // Written with the engine's other values when the game pauses or quits.
}

// Does not depend on Initialise, but an event reported earlier is lost if Initialise then clears
// the keys. Unlike the launch count, this one is saved at once.
void RatingPrompt::AddCustomEvent() {
    Engine::EnginePreferences* preferences = world_.Service<ProgramServices>().EnginePreferences();
    if (preferences == nullptr) return;
    preferences->SetInt(KeyCustomEvents, preferences->GetInt(KeyCustomEvents, 0) + 1);
    preferences->Save();
}

bool RatingPrompt::IsDue() const {
    if (!initialised_) return false;
    if (const DialogInstance* dialog = showing_.Get(); dialog != nullptr && dialog->IsShown)
        return false;
    const ProgramServices& services = world_.Service<ProgramServices>();
    if (services.EngineInt(KeyRated) != 0 || services.EngineInt(KeyDeclined) != 0) return false;
    // The current launch is already counted by Initialise, so a minimum of 3 is met during the
    // third launch.
    if (services.EngineInt(KeyLaunches) < conditions_.minLaunches) return false;
    if (services.EngineInt(KeyCustomEvents) < conditions_.minCustomEvents) return false;
    const std::int64_t now = Now();
    // Without a readable install time the delay runs from the start of this run. The bound is
    // inclusive: installed at 1000 with a delay of 600, the check passes from 1600 on.
    if (now - StoredTime(KeyInstalledAt).value_or(launchedAt_) <
        conditions_.delayAfterInstallSeconds)
        return false;
    if (now - launchedAt_ < conditions_.delayAfterLaunchSeconds) return false;
    // No readable postponement means no cool-down. A clock set back before the stored time gives a
    // negative difference, which counts as still waiting.
    if (const auto postponed = StoredTime(KeyPostponedAt);
        postponed && now - *postponed < conditions_.postponeCooldownSeconds)
        return false;
    return !conditions_.requireInternet || services.IsReachable();
}

// Prefers the supplied window and falls back to the template when that window is gone or carries
// no DialogInstance. When neither gives a dialog, showing_ stays as it was.
bool RatingPrompt::ShowIfDue() {
    if (!IsDue()) return false;
    DialogInstance* dialog = nullptr;
    if (Engine::GameObject* own = window_.Get()) {
        dialog = own->GetComponent<DialogInstance>();
        if (dialog != nullptr) own->SetActive(true);
    }
    DialogManager* dialogs = DialogManager::Instance();
    if (dialog == nullptr && dialogs != nullptr) dialog = dialogs->Create(TemplateName);
    if (dialog == nullptr) return false;
    LabelButtons(dialog->Owner());
    const bool ownWindow = window_ && dialog->Owner().Id() == window_->Id();
    // The callback captures nothing and finds the service through the closed dialog's own world.
    dialog->Show(
        {.Title = texts_.title, .Text = texts_.message},
        [](DialogInstance& closed) { closed.GetWorld().Service<RatingPrompt>().Answered(closed); },
        !ownWindow, DialogInstance::DialogButtonsType::Custom);
    // Lets IsDue refuse while this dialog is up.
    showing_ = *dialog;
    return true;
}

void RatingPrompt::LabelButtons(Engine::GameObject& dialog) const {
    SetLabel(dialog, "RateButton", texts_.rate);
    SetLabel(dialog, "PostponeButton", texts_.postpone);
    if (Engine::GameObject* reject = dialog.FindInChildren("RejectButton")) {
        // Set both ways, so a reused window gets its button back when a later Initialise supplies
        // a reject text.
        reject->SetActive(texts_.reject.has_value());
        if (texts_.reject) SetLabel(dialog, "RejectButton", *texts_.reject);
    }
}

// Rated and declined are lasting, because IsDue refuses on either key; the Custom result stores
// only a time, which the cool-down outlasts. Other results change no key.
void RatingPrompt::Answered(const DialogInstance& dialog) {
    using Result = DialogInstance::DialogResultType;
    const ProgramServices& services = world_.Service<ProgramServices>();
    Engine::EnginePreferences* preferences = services.EnginePreferences();
    switch (dialog.DialogResult) {
        case Result::Ok:
        case Result::Yes:
            if (!storeUrl_.empty()) services.OpenUrl(storeUrl_);
            if (preferences != nullptr) preferences->SetInt(KeyRated, 1);
            break;
        case Result::No:
        case Result::Cancel:
            if (preferences != nullptr) preferences->SetInt(KeyDeclined, 1);
            break;
        case Result::Custom:
            // Each postponement overwrites the last, so the cool-down restarts from the latest
            // one.
            if (preferences != nullptr)
                preferences->SetString(KeyPostponedAt, std::to_string(Now()));
            break;
    }
    if (preferences != nullptr) preferences->Save();
}

std::int64_t RatingPrompt::Now() const {
    const auto now = world_.Service<ProgramServices>().Clock().UtcNow();
    return std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count();
}

std::optional<std::int64_t> RatingPrompt::StoredTime(std::string_view key) const {
    const Engine::EnginePreferences* preferences =
        world_.Service<ProgramServices>().EnginePreferences();
    if (preferences == nullptr || !preferences->HasKey(key)) return std::nullopt;
    const std::string text = preferences->GetString(key);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that is not a digit without reporting an error, so
    // the end is compared too: "1700x" is rejected, not read as 1700. Empty or overflowing text
    // sets the error.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}
