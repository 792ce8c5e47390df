#pragma once
// An asset that can differ per language: a default and an ordered list of per-language entries.
// Assets are named as the engine loads them (an image resource, an object template); none is
// "no asset".
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/settings.h"
#include "platform/services/system_language.h"

namespace Velmora::Localisation::ObjectModel::AbstractClasses {

struct LocalisedObject {
    Services::SystemLanguage Language = Services::SystemLanguage::Unknown;
    std::optional<std::string> Object;

    friend bool operator==(const LocalisedObject&, const LocalisedObject&) = default;
};

class LocalisableObject {
public:
    std::optional<std::string> Default;
    std::vector<LocalisedObject> LocalisedObjects;

    // The object of the first entry for the language; with no entry for it, Default when
    // fallbackToDefault, else none. An entry without an object gives none, not Default.
    [[nodiscard]] std::optional<std::string> GetObject(bool fallbackToDefault) const;  // current
    [[nodiscard]] std::optional<std::string> GetObject(std::string_view language,
                                                       bool fallbackToDefault) const;
    [[nodiscard]] std::optional<std::string> GetObject(Services::SystemLanguage language,
                                                       bool fallbackToDefault) const;

    // {"Default": name, "LocalisedObjects": [{"Language": "German" or its number, "Object":
    // name}]}; false, with this object unchanged, when the value does not have that shape.
    bool ReadJson(const nlohmann::json& value);

    friend bool operator==(const LocalisableObject&, const LocalisableObject&) = default;

protected:
    LocalisableObject() = default;
    ~LocalisableObject() = default;
    LocalisableObject(const LocalisableObject&) = default;
    LocalisableObject& operator=(const LocalisableObject&) = default;
    LocalisableObject(LocalisableObject&&) = default;
    LocalisableObject& operator=(LocalisableObject&&) = default;

private:
    template <class Matches>
    std::optional<std::string> Find(Matches matches, bool fallbackToDefault) const;
};

}  // namespace Velmora::Localisation::ObjectModel::AbstractClasses

// Components declare a localisable asset as a setting like any other field.
template <class T>
struct Engine::SettingTraits<
    T, std::enable_if_t<std::is_base_of_v<
           Velmora::Localisation::ObjectModel::AbstractClasses::LocalisableObject, T>>> {
    static constexpr const char* kName =
        "localisable asset ({\"Default\": name, \"LocalisedObjects\": [{\"Language\", "
        "\"Object\"}]})";
    static bool Read(const nlohmann::json& value, T& out, SettingContext&) {
        return out.ReadJson(value);
    }
};
