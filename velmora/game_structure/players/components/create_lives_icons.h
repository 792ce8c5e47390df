#pragma once
// One life icon per life (1 to `Lives`, or to the game manager's default lives), each shown
// while the player has at least that many lives through its EnableBasedUponNumberOfLives.
#include "platform/engine/settings.h"
#include "velmora/ui/value_displays/components/abstract_classes/create_icons.h"

namespace Velmora::GameStructure::Players::Components {

class CreateLivesIcons final : public UI::ValueDisplays::Components::AbstractClasses::CreateIcons {
public:
    int Lives = 3;
    bool UseGlobalLifeCount = false;

    static void DeclareSettings(Engine::Settings<CreateLivesIcons>& s) {
        CreateIcons::DeclareSettings(s);
        s.Field("Lives", &CreateLivesIcons::Lives)
            .Field("UseGlobalLifeCount", &CreateLivesIcons::UseGlobalLifeCount);
    }

protected:
    [[nodiscard]] int Count() const override;
    void Number(Engine::GameObject& copy, int number) override;
};

}  // namespace Velmora::GameStructure::Players::Components
