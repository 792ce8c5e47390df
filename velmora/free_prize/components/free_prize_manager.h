#pragma once
// The framework's daily prize: after a prize is taken a countdown starts (after a delay drawn
// from DelayRangeToNextCountdown), and a prize of CurrentPrizeAmount coins becomes available
// when it ends (TimeRangeToNextPrize seconds later). Its dialog shows the amount; closing it
// pays the coins and starts the next countdown. A game derives its own manager from it; the
// framework's components read whichever is the instance.
#include <chrono>
#include <string>
#include <string_view>

#include "platform/engine/object.h"
#include "platform/engine/settings.h"
#include "platform/services/corrected_clock.h"
#include "velmora/game_structure/game_manager.h"
#include "velmora/scene_objects/singleton.h"

namespace Velmora::UI::Dialogs::Components {
class DialogInstance;
}

namespace Velmora::FreePrize::Components {

// A range of seconds or draw values: {"Min": 600, "Max": 1800}.
using MinMax = GameStructure::MinMax;

class FreePrizeManager : public SceneObjects::SingletonPersistant<FreePrizeManager> {
public:
    static constexpr std::string_view TypeNameFull =
        "Velmora::FreePrize::Components::FreePrizeManager";
    static constexpr std::string_view KeyNextCountdownStart = "FreePrize.NextCountdownStart";
    static constexpr std::string_view KeyNextPrize = "FreePrize.NextPrize";
    // Where the dialog places the custom content among the children of its "Content".
    static constexpr int ContentSiblingIndex = 2;

    // Seconds between taking a prize and the start of the next countdown, both included.
    MinMax DelayRangeToNextCountdown{0, 0};
    // Seconds from the start of the countdown to the prize, both included.
    MinMax TimeRangeToNextPrize{600, 1800};
    // The countdown goes on from the preferences at start, instead of starting afresh.
    bool SaveAcrossRestarts = false;
    // The prize draw, the upper bound excluded.
    MinMax ValueRange{10, 20};
    // Played when the prize is taken; empty: none.
    std::string PrizeDialogClosedAudioClip;
    // The message template the dialog is built from; empty: the framework's general message.
    std::string DialogTemplate;
    // The object template of the dialog's custom content; empty: none.
    std::string ContentTemplate;
    std::string ContentAnimatorController;
    // The content brings its own buttons, so the dialog's are hidden.
    bool ContentShowsButtons = false;

    template <class C>
    static void DeclareSettings(Engine::Settings<C>& s) {
        s.Field("DelayRangeToNextCountdown", &FreePrizeManager::DelayRangeToNextCountdown)
            .Field("TimeRangeToNextPrize", &FreePrizeManager::TimeRangeToNextPrize)
            .Field("SaveAcrossRestarts", &FreePrizeManager::SaveAcrossRestarts)
            .Field("ValueRange", &FreePrizeManager::ValueRange)
            .Field("PrizeDialogClosedAudioClip", &FreePrizeManager::PrizeDialogClosedAudioClip)
            .Field("DialogTemplate", &FreePrizeManager::DialogTemplate)
            .Field("ContentTemplate", &FreePrizeManager::ContentTemplate)
            .Field("ContentAnimatorController", &FreePrizeManager::ContentAnimatorController)
            .Field("ContentShowsButtons", &FreePrizeManager::ContentShowsButtons);
    }

    Services::LocalTime NextCountdownStart{};
    Services::LocalTime NextFreePrizeAvailable{};
    bool IsShowingFreePrizeDialog = false;
    int CurrentPrizeAmount = 0;

    [[nodiscard]] bool IsPrizeAvailable() const {
        return GetTimeToPrize() <= std::chrono::milliseconds::zero();
    }
    [[nodiscard]] bool IsCountingDown() const {
        return GetTimeToPrize() > std::chrono::milliseconds::zero() &&
               GetTimeToCountdown() <= std::chrono::milliseconds::zero();
    }
    [[nodiscard]] std::chrono::milliseconds GetTimeToPrize() const {
        return NextFreePrizeAvailable - Now();
    }
    [[nodiscard]] std::chrono::milliseconds GetTimeToCountdown() const {
        return NextCountdownStart - Now();
    }

    // A second request while the dialog is open is ignored.
    virtual void ShowFreePrizeDialog();
    virtual void StartNewCountdown();
    void MakePrizeAvailable();
    // Both dates as date text, and the preferences saved.
    void SaveState() override;
    void GameSetup() override;

    // The time the manager counts in: universal time, read as a wall-clock time.
    [[nodiscard]] virtual Services::LocalTime Now() const;

protected:
    virtual void SetCurrentPrizeAmount();
    virtual void ShowFreePrizeDone(UI::Dialogs::Components::DialogInstance& dialog);
    // The dialog with the content template, not yet shown; none without a dialog manager.
    UI::Dialogs::Components::DialogInstance* CreateDialog() const;
    // A whole number of seconds in [range.Min, range.Max], both included.
    [[nodiscard]] std::chrono::seconds DrawSeconds(const MinMax& range) const;

    Engine::Ref<UI::Dialogs::Components::DialogInstance> dialogInstance;
};

}  // namespace Velmora::FreePrize::Components
