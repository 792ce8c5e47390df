#pragma once
// The coin market: a panel that slides in when a purchase finds too few coins (or from a
// button), with the free daily coins for watching a rewarded video. The free-coins row shows
// once per calendar day and only with a network connection; confirming its dialog asks for the
// video (the dialog's OK button), hides the row until tomorrow, and the finished video pays
// through CompleteReward.
//
// Parts below its object: "Dialog" (the panel), "Background" (faded with it) and "FreeCoins"
// (the row).
#include <string_view>

#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/engine/settings.h"
#include "platform/services/corrected_clock.h"
#include "velmora/scene_objects/singleton.h"
#include "velmora/ui/buttons/components/abstract_classes/on_button_click.h"
#include "velmora/ui/dialogs/components/dialog_actions.h"

class MarketController final : public Velmora::SceneObjects::Singleton<MarketController>,
                               public Velmora::UI::Dialogs::Components::DialogActions {
public:
    static constexpr std::string_view TypeNameFull = "MarketController";
    static constexpr std::string_view ScreenName = "Market";
    static constexpr std::string_view FreeCoinsDialog = "FreeCoinsDialog";
    static constexpr float TransitionSeconds = 0.5f;

    Engine::Ref<Engine::GameObject> ItemsContainer;

    static void DeclareSettings(Engine::Settings<MarketController>& s) {
        s.Field("ItemsContainer", &MarketController::ItemsContainer);
    }

    void Show();
    void Close();
    // The free-coins row's button.
    void FreeCoins();
    // The free-coins video paid out.
    void CompleteReward();
    // The same where no market may be open (the video ended after a scene change).
    static void PayFreeCoins();

    [[nodiscard]] bool IsShown() const { return active; }
    // The day's free coins may be taken now (the stored date, when there is one, is not after
    // today).
    [[nodiscard]] static bool FreeCoinsAvailable(Services::LocalTime now);

    // The panel's buttons: "Close", "FreeCoins".
    [[nodiscard]] bool HasAction(std::string_view action) const override;
    bool RunAction(std::string_view action, int customReturnCode) override;

protected:
    void Update() override;

private:
    Engine::Routine HideAfterClosing();
    [[nodiscard]] Services::LocalTime Now() const;
    void SetFreeCoinsShown(bool shown) const;

    bool active = false;
    Engine::RoutineHandle hiding_;
};

// A button that opens the scene's coin market (the coin counter of a header).
class OnButtonClickShowMarket final
    : public Velmora::UI::Buttons::Components::AbstractClasses::OnButtonClick {
public:
    static void DeclareSettings(Engine::Settings<OnButtonClickShowMarket>& /*s*/) {}

    void OnClick() override;
};
