#pragma once
// The prize button's parts, against the free-prize manager that is the instance (the
// framework's or a game's own): which of three objects shows, the time to the next prize, and
// the button that opens the prize dialog.
#include <string_view>

#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/settings.h"
#include "velmora/free_prize/components/free_prize_manager.h"
#include "velmora/messaging/subscription.h"
#include "velmora/scene_objects/run_on_state.h"
#include "velmora/ui/buttons/components/abstract_classes/on_button_click.h"

namespace Velmora::FreePrize::Components {

// Shows PrizeAvailableObject while the prize can be taken, PrizeCountdownObject while the
// countdown to it runs, and DelayObject before the countdown starts; none without a manager.
class EnableIfPrizeAvailable : public SceneObjects::RunOnState {
public:
    Engine::Ref<Engine::GameObject> PrizeAvailableObject;
    Engine::Ref<Engine::GameObject> PrizeCountdownObject;
    Engine::Ref<Engine::GameObject> DelayObject;

    template <class C>
    static void DeclareSettings(Engine::Settings<C>& s) {
        RunOnState::DeclareSettings(s);
        s.Field("PrizeAvailableObject", &EnableIfPrizeAvailable::PrizeAvailableObject)
            .Field("PrizeCountdownObject", &EnableIfPrizeAvailable::PrizeCountdownObject)
            .Field("DelayObject", &EnableIfPrizeAvailable::DelayObject);
    }

    void RunMethod() override;

protected:
    [[nodiscard]] virtual const FreePrizeManager* Manager() const {
        return FreePrizeManager::Instance();
    }
};

// Writes "FreePrize.NewPrize" with the hours, minutes and seconds to the prize into the text on
// its object, when its run moment comes and again whenever the language changes.
class TimeToFreePrizeDisplay : public SceneObjects::RunOnState {
public:
    static constexpr std::string_view TextKey = "FreePrize.NewPrize";

    template <class C>
    static void DeclareSettings(Engine::Settings<C>& s) {
        RunOnState::DeclareSettings(s);
    }

    void RunMethod() override;

protected:
    void Awake() override;
    void OnDestroy() override;

    [[nodiscard]] virtual const FreePrizeManager* Manager() const {
        return FreePrizeManager::Instance();
    }

private:
    Messaging::Subscription localisationChanged_;
};

class OnButtonClickShowFreePrizeDialog
    : public UI::Buttons::Components::AbstractClasses::OnButtonClick {
public:
    static void DeclareSettings(Engine::Settings<OnButtonClickShowFreePrizeDialog>& /*s*/) {}

    void OnClick() override;

protected:
    [[nodiscard]] virtual FreePrizeManager* Manager() const { return FreePrizeManager::Instance(); }
};

}  // namespace Velmora::FreePrize::Components
