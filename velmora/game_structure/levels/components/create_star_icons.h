#pragma once
// One star icon per star (1 to `Stars`, or to the current level's star count), each showing
// whether its star is won through its EnableBasedUponNumberOfStarsWon.
#include "platform/engine/settings.h"
#include "velmora/ui/value_displays/components/abstract_classes/create_icons.h"

namespace Velmora::GameStructure::Levels::Components {

class CreateStarIcons final : public UI::ValueDisplays::Components::AbstractClasses::CreateIcons {
public:
    int Stars = 3;
    bool UseLevelStarCount = false;

    static void DeclareSettings(Engine::Settings<CreateStarIcons>& s) {
        CreateIcons::DeclareSettings(s);
        s.Field("Stars", &CreateStarIcons::Stars)
            .Field("UseLevelStarCount", &CreateStarIcons::UseLevelStarCount);
    }

protected:
    [[nodiscard]] int Count() const override;
    void Number(Engine::GameObject& copy, int number) override;
};

}  // namespace Velmora::GameStructure::Levels::Components
