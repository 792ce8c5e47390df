/*
 * Turns JSON into fixed or localised texts and resolves them, sending keys to LocaliseText and
 * using fixed text directly. Read checks the shape strictly before handing over to FromJson, which
 * accepts any value.
 */
#include "velmora/localisation/object_model/localisable_text.h"

#include <nlohmann/json.hpp>

#include "velmora/localisation/composite_format.h"
#include "velmora/localisation/localise_text.h"

namespace Velmora::Localisation::ObjectModel {

LocalisableText LocalisableText::FromJson(const nlohmann::json& value) {
    if (value.is_string()) return CreateNonLocalised(value.get<std::string>());
    if (value.is_object()) {
        const auto key = value.find("Key");
        // A "Key" that is not a string counts as absent here; Read rejects it beforehand.
        return CreateLocalised(key != value.end() && key->is_string() ? key->get<std::string>()
                                                                      : std::string{});
    }
    return CreateNonLocalised({});
}

std::optional<std::string> LocalisableText::GetValue(
    std::optional<std::string_view> language) const {
    if (!IsLocalised) return Data;
    // With false, a key missing from loaded tables comes back as its own text.
    return LocaliseText::Get(Data, language, false);
}

std::string LocalisableText::FormatValue(fmt::format_args arguments) const {
    // Fixed text is formatted too, so its placeholders and doubled braces behave as in localised
    // text.
    return IsLocalised ? LocaliseText::Format(Data, arguments) : CompositeFormat(Data, arguments);
}

std::string LocalisableText::FormatValue(std::span<const std::string> arguments) const {
    return IsLocalised ? LocaliseText::Format(Data, arguments) : CompositeFormat(Data, arguments);
}

}  // namespace Velmora::Localisation::ObjectModel

bool Engine::JsonValue<Velmora::Localisation::ObjectModel::LocalisableText>::Read(
    const nlohmann::json& v, Velmora::Localisation::ObjectModel::LocalisableText& out) {
    if (v.is_object()) {
        const auto key = v.find("Key");
        if (key != v.end() && !key->is_string()) return false;
    } else if (!v.is_string()) {
        return false;
    }
    // Assigned only after the checks, so a rejected value leaves out unchanged.
    out = Velmora::Localisation::ObjectModel::LocalisableText::FromJson(v);
    return true;
}
