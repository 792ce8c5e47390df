/*
 * Gives the inherited GetObject look-ups the name GetTemplate, passing language and fallback
 * through unchanged, so a none result means the same as in the base class. All data sits in
 * LocalisableObject, whose ReadJson fills it and whose SettingTraits specialisation covers this
 * type because it derives from that class.
 */
#pragma once
// A localisable asset that names an object template.
#include "velmora/localisation/object_model/abstract_classes/localisable_object.h"

namespace Velmora::Localisation::ObjectModel {

class LocalisableTemplate final : public AbstractClasses::LocalisableObject {
public:
    [[nodiscard]] std::optional<std::string> GetTemplate(bool fallbackToDefault) const {
        return GetObject(fallbackToDefault);
    }
    [[nodiscard]] std::optional<std::string> GetTemplate(std::string_view language,
                                                         bool fallbackToDefault) const {
        return GetObject(language, fallbackToDefault);
    }
    [[nodiscard]] std::optional<std::string> GetTemplate(Services::SystemLanguage language,
                                                         bool fallbackToDefault) const {
        return GetObject(language, fallbackToDefault);
    }
};

}  // namespace Velmora::Localisation::ObjectModel
