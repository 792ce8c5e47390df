/*
 * Forwards each GetSprite overload to the inherited GetObject with the same arguments, so matching
 * and fallback follow the base class. It adds no state of its own: the inherited ReadJson fills it
 * completely, and deriving from LocalisableObject is what makes Engine::SettingTraits accept it as
 * a setting.
 */
#pragma once
// A localisable asset that names an image resource.
#include "velmora/localisation/object_model/abstract_classes/localisable_object.h"

namespace Velmora::Localisation::ObjectModel {

class LocalisableSprite final : public AbstractClasses::LocalisableObject {
public:
    [[nodiscard]] std::optional<std::string> GetSprite(bool fallbackToDefault) const {
        return GetObject(fallbackToDefault);
    }
    [[nodiscard]] std::optional<std::string> GetSprite(std::string_view language,
                                                       bool fallbackToDefault) const {
        return GetObject(language, fallbackToDefault);
    }
    [[nodiscard]] std::optional<std::string> GetSprite(Services::SystemLanguage language,
                                                       bool fallbackToDefault) const {
        return GetObject(language, fallbackToDefault);
    }
};

}  // namespace Velmora::Localisation::ObjectModel
