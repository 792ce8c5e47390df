#pragma once
// An object template that builds a dialog, named as the engine instantiates it
// ("Dialog/GeneralMessage"), and the configured replacements of templates by name.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/engine/resources.h"
#include "platform/engine/settings.h"
#include "velmora/game_structure/resource_readers.h"

namespace Velmora::UI::Dialogs::ObjectModel {

struct DialogTemplate {
    std::string Resource;

    friend bool operator==(const DialogTemplate&, const DialogTemplate&) = default;
};

struct DialogTemplateOverride {
    // A name as the template look-up takes it: "GeneralMessage", or "Content/" and a content
    // template's name.
    std::string Path;
    std::optional<DialogTemplate> Template;
};

}  // namespace Velmora::UI::Dialogs::ObjectModel

// Found through the game manager's look-up like any other resource: a template is a JSON object.
template <>
struct Velmora::GameStructure::ResourceReader<Velmora::UI::Dialogs::ObjectModel::DialogTemplate> {
    static std::optional<Velmora::UI::Dialogs::ObjectModel::DialogTemplate> Read(
        Engine::Resources& resources, const std::string& name) {
        const nlohmann::json* document = resources.Json(name);
        if (document == nullptr || !document->is_object()) return std::nullopt;
        return Velmora::UI::Dialogs::ObjectModel::DialogTemplate{name};
    }
};

// {"Path": "GeneralMessage", "Template": "Dialog/MyMessage"}; an empty or null template is none.
template <>
struct Engine::SettingTraits<Velmora::UI::Dialogs::ObjectModel::DialogTemplateOverride> {
    static constexpr const char* kName = "{\"Path\": string, \"Template\": template name}";
    static bool Read(const nlohmann::json& v,
                     Velmora::UI::Dialogs::ObjectModel::DialogTemplateOverride& out,
                     SettingContext&) {
        if (!v.is_object() || !v.contains("Path") || !v["Path"].is_string()) return false;
        const nlohmann::json templateName = v.value("Template", nlohmann::json());
        if (!templateName.is_null() && !templateName.is_string()) return false;
        out.Path = v["Path"].get<std::string>();
        out.Template.reset();
        if (templateName.is_string() && !templateName.get<std::string>().empty())
            out.Template =
                Velmora::UI::Dialogs::ObjectModel::DialogTemplate{templateName.get<std::string>()};
        return true;
    }
};
