#pragma once
// The dialog of an award the backend granted: coins, boosts or a new level pack, shown with
// their text and picture and added to the player's progress when claimed. The backend hands
// each award out once, so the dialog's only way out claims it (the back key included).
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/component.h"
#include "platform/engine/settings.h"
#include "velmora/ui/dialogs/components/dialog_actions.h"

class AwardsController final : public Engine::Component,
                               public Velmora::UI::Dialogs::Components::DialogActions {
public:
    static constexpr std::string_view TypeNameFull = "AwardsController";
    static constexpr std::string_view ScreenName = "Awards";
    static constexpr std::string_view CoinPicture = "Images/Dialog/Coin";

    static void DeclareSettings(Engine::Settings<AwardsController>& /*s*/) {}

    // What an awards object shows: later keys of the table win ("coins" over "unlockedLevels"
    // over "boosterPack"); none for a key that is absent or unusable.
    struct Shown {
        std::optional<std::string> text;
        std::optional<std::string> picture;
    };
    [[nodiscard]] static Shown Describe(const nlohmann::json& awards);

    // Keeps the object and fills the dialog.
    void SetAward(const nlohmann::json& awards);
    void PopulateData();
    // Adds everything to the progress, saves, and closes the dialog.
    void ClaimAwards();
    [[nodiscard]] const std::optional<nlohmann::json>& Awards() const { return _awards; }

    [[nodiscard]] bool HasAction(std::string_view action) const override;
    bool RunAction(std::string_view action, int customReturnCode) override;

protected:
    // Without an award of its own it shows the one the backend handed out last.
    void Start() override;
    void OnDestroy() override;

private:
    void UnlockLevels();

    std::optional<nlohmann::json> _awards;
    bool claimed_ = false;
};
