/*
 * Reads a localisable asset from JSON and picks the asset name for a language. ReadJson checks the
 * whole value through the helpers before it touches the object, while the GetObject overloads
 * share Find and differ only in how they match an entry's language. List order matters, because
 * duplicates are kept on reading and the first match wins.
 */
#include "velmora/localisation/object_model/abstract_classes/localisable_object.h"

#include <nlohmann/json.hpp>

#include "velmora/localisation/localise_text.h"

namespace Velmora::Localisation::ObjectModel::AbstractClasses {

namespace {

// Null succeeds and clears the name, so "no asset" can be written out; a number or an object
// fails.
bool ReadAssetName(const nlohmann::json& value, std::optional<std::string>& name) {
    if (value.is_null()) {
        name.reset();
        return true;
    }
    if (!value.is_string()) return false;
    name = value.get<std::string>();
    return true;
}

bool ReadLanguage(const nlohmann::json& value, Services::SystemLanguage& language) {
    if (value.is_string()) {
        const auto named = Services::SystemLanguageFromName(value.get<std::string>());
        // An unrecognised name fails the read and leaves language as it was.
        if (named) language = *named;
        return named.has_value();
    }
    if (!value.is_number_integer()) return false;
    const auto number = value.get<long long>();
    // Unknown is the highest number accepted. An unsigned value too big for long long, such as
    // 18446744073709551615, turns into -1 and is refused here.
    if (number < 0 || number > static_cast<long long>(Services::SystemLanguage::Unknown))
        return false;
    language = static_cast<Services::SystemLanguage>(number);
    return true;
}

bool ReadEntry(const nlohmann::json& value, LocalisedObject& entry) {
    if (!value.is_object()) return false;
    const auto language = value.find("Language");
    if (language == value.end() || !ReadLanguage(*language, entry.Language)) return false;
    const auto object = value.find("Object");
    // Language is required, but a missing Object is valid and leaves the entry without an asset.
    return object == value.end() || ReadAssetName(*object, entry.Object);
}

}  // namespace

template <class Matches>
std::optional<std::string> LocalisableObject::Find(Matches matches, bool fallbackToDefault) const {
    for (const LocalisedObject& entry : LocalisedObjects)
        if (matches(entry.Language)) return entry.Object;
    return fallbackToDefault ? Default : std::nullopt;
}

std::optional<std::string> LocalisableObject::GetObject(bool fallbackToDefault) const {
    const std::optional<std::string>& current = LocaliseText::Language();
    // Without a current language the entries are not searched, not even one for Unknown.
    if (!current) return fallbackToDefault ? Default : std::nullopt;
    return GetObject(std::string_view(*current), fallbackToDefault);
}

std::optional<std::string> LocalisableObject::GetObject(std::string_view language,
                                                        bool fallbackToDefault) const {
    return Find(
        [language](Services::SystemLanguage entry) {
            // Names are compared, so a string that is no known language simply matches nothing and
            // takes the fallback.
            return Services::SystemLanguageName(entry) == language;
        },
        fallbackToDefault);
}

std::optional<std::string> LocalisableObject::GetObject(Services::SystemLanguage language,
                                                        bool fallbackToDefault) const {
    return Find([language](Services::SystemLanguage entry) { return entry == language; },
                fallbackToDefault);
}

bool LocalisableObject::ReadJson(const nlohmann::json& value) {
    if (!value.is_object()) return false;
    std::optional<std::string> readDefault;
    if (const auto found = value.find("Default");
        found != value.end() && !ReadAssetName(*found, readDefault))
        return false;
    std::vector<LocalisedObject> readEntries;
    if (const auto found = value.find("LocalisedObjects"); found != value.end()) {
        if (!found->is_array()) return false;
        for (const nlohmann::json& item : *found)
            if (!ReadEntry(item, readEntries.emplace_back())) return false;
    }
    // Both members are replaced together once everything has parsed. Absent keys count as empty:
    // {} clears the default and the list.
    Default = std::move(readDefault);
    LocalisedObjects = std::move(readEntries);
    return true;
}

}  // namespace Velmora::Localisation::ObjectModel::AbstractClasses
