#pragma once
// The dialog offered when the player has no lives left: ask friends for lives, buy a life with
// coins, or watch a video for a free life (two a day on the first day of use, three on each
// later day, counted on the corrected clock's local days).
//
// Parts it looks up below its object: "Ad" (the free-life button, required), "LifePrice" (the
// text of the buy button's price) and "Loading" (the overlay while a video loads, unless
// LoadingOverlay names another).
#include <string_view>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/settings.h"
#include "velmora/ui/dialogs/components/dialog_actions.h"
#include "velmora/ui/dialogs/components/dialog_instance.h"

namespace Engine {
class World;
}

class NoMoreLivesController final : public Engine::Component,
                                    public Velmora::UI::Dialogs::Components::DialogActions {
public:
    using DialogInstance = Velmora::UI::Dialogs::Components::DialogInstance;

    static constexpr std::string_view TemplateName = "NoMoreLivesDialog";
    static constexpr std::string_view AskForLivesTemplate = "AskForLives";
    static constexpr std::string_view ScreenName = "NoMoreLives";

    Engine::Ref<Engine::GameObject> LoadingOverlay;

    static void DeclareSettings(Engine::Settings<NoMoreLivesController>& s) {
        s.Field("LoadingOverlay", &NoMoreLivesController::LoadingOverlay);
    }

    // The dialog's buttons.
    void AskForLives();
    void BuyLives();
    void WatchVideoForLife();
    // A rewarded video for a life was watched to its end.
    void CompleteReward();

    [[nodiscard]] DialogInstance* Dialog() const { return noMoreLivesDialog_.Get(); }

    [[nodiscard]] bool HasAction(std::string_view action) const override;
    bool RunAction(std::string_view action, int customReturnCode) override;

protected:
    void Start() override;

private:
    void RefreshAd();
    void ShowLifePrice() const;
    void ShowLoading(bool shown) const;
    void PlayVideoForLife();
    void Close() const;
    // Needs no dialog: a video may end after its dialog went.
    static void GrantFreeLife(Engine::World& world);

    Engine::Ref<DialogInstance> noMoreLivesDialog_;
    Engine::Ref<Engine::GameObject> ad_;
};
