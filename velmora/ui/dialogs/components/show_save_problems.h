#pragma once
// Tells the player, with an error dialog, when their progress could not be read or saved. Sits
// beside the persistent dialog manager, so a problem found in any scene is shown.
#include <string_view>

#include "platform/engine/component.h"
#include "velmora/preferences/save_problem.h"

namespace Velmora::UI::Dialogs::Components {

class ShowSaveProblems final : public Engine::Component {
public:
    [[nodiscard]] static std::string_view TextKeyOf(Preferences::SaveProblem problem);

protected:
    void Update() override;
};

}  // namespace Velmora::UI::Dialogs::Components
