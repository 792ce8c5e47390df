#pragma once
// The framework's results dialog, opened by the level run manager when a run ends by one of
// its own conditions: won or lost, the stars of the level (newly won ones animated), the time
// the run took and the level's coins; continue to `ContinueScene` or retry the level.
//
// Parts it looks up below its root (all optional): "Lost", "Won", "LevelName", "Star1" to
// "Star3" each with "NotWon" and "Won", "TimeResult", "CoinsResult".
#include <string>
#include <string_view>

#include "platform/engine/settings.h"
#include "velmora/scene_objects/singleton.h"
#include "velmora/ui/dialogs/components/dialog_actions.h"
#include "velmora/ui/dialogs/components/dialog_instance.h"

namespace Velmora::GameStructure::Levels::ObjectModel {
class Level;
}

namespace Velmora::UI::Dialogs::Components {

class GameOver final : public SceneObjects::Singleton<GameOver>, public DialogActions {
public:
    static constexpr std::string_view TypeNameFull = "Velmora::UI::Dialogs::Components::GameOver";
    static constexpr std::string_view kTemplateName = "GameOver";

    std::string ContinueScene = "Menu";

    static void DeclareSettings(Engine::Settings<GameOver>& s) {
        s.Field("ContinueScene", &GameOver::ContinueScene);
    }

    void Show(bool isWon);
    void Continue();
    void Retry();

    [[nodiscard]] DialogInstance* Dialog() const { return Owner().GetComponent<DialogInstance>(); }
    [[nodiscard]] bool HasAction(std::string_view action) const override;
    bool RunAction(std::string_view action, int customReturnCode) override;

    // Minutes and seconds as "MM.SS".
    [[nodiscard]] static std::string TimeText(float seconds);

private:
    void ShowLevel(const GameStructure::Levels::ObjectModel::Level& level) const;
    void ShowStar(std::string_view name, int value, int starsWon, int newStarsWon) const;
    void SetPartActive(std::string_view name, bool active) const;
    void SetPartText(std::string_view name, std::string text) const;
    void Close() const;
};

}  // namespace Velmora::UI::Dialogs::Components
