#pragma once
#include "velmora/localisation/localise_text.h"
#include "velmora/scene_objects/enable_disable_object.h"

namespace Velmora::Localisation::Components {

// Shows its condition-met object when the player may choose among several languages.
class EnableIfMultipleLanguages final : public SceneObjects::EnableDisableObject {
protected:
    [[nodiscard]] bool IsConditionMet() const override {
        return Velmora::Localisation::LocaliseText::AllowedLanguages().size() > 1;
    }
};

}  // namespace Velmora::Localisation::Components
