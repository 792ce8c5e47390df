/*
 * Turns a resource name into a typed value, with one specialisation for each kind of resource.
 * Each Read returns nullopt when the name yields nothing, so a caller can go on to another
 * candidate name. The item definition reader also parses its file and logs a warning when the
 * content is unusable.
 */
#include "velmora/game_structure/resource_readers.h"

#include "platform/engine/data_folder.h"
#include "platform/engine/json_document.h"
#include "platform/engine/log.h"

namespace Velmora::GameStructure {

std::optional<nlohmann::json> ResourceReader<nlohmann::json>::Read(Engine::Resources& resources,
                                                                   const std::string& name) {
    const nlohmann::json* document = resources.Json(name);
    // Copies the document, so the caller can change or keep its value apart from the one the
    // resources hold.
    return document != nullptr ? std::optional<nlohmann::json>(*document) : std::nullopt;
}

std::optional<std::string> ResourceReader<std::string>::Read(Engine::Resources& resources,
                                                             const std::string& name) {
    return resources.Text(name);
}

std::optional<ItemDefinition> ResourceReader<ItemDefinition>::Read(Engine::Resources& resources,
                                                                   const std::string& name) {
    auto path = resources.Locate(name, {".item.json"});
    // A file that is not found or cannot be read gives nothing without a warning here; the
    // warnings below are for a file that was read but has bad content.
    if (!path) return std::nullopt;
    auto text = Engine::ReadWholeFile(*path);
    if (!text) return std::nullopt;
    Engine::JsonDocument document = Engine::ParseJsonDocument(*text);
    if (!document.value) {
        Engine::Log().warn("{}: {}", path->string(), document.problem);
        return std::nullopt;
    }
    // Valid JSON such as a list or a number gets this far, but fields can be looked up by name
    // only in an object.
    if (!document.value->is_object()) {
        Engine::Log().warn("{}: not an item definition (a JSON object)", path->string());
        return std::nullopt;
    }
    return ItemDefinition{std::move(*document.value), path->string()};
}

std::optional<PictureResource> ResourceReader<PictureResource>::Read(Engine::Resources& resources,
                                                                     const std::string& name) {
    // Checks that the picture can be found and keeps its name, not its path; the image itself is
    // not read here.
    if (!resources.Locate(name, {".png", ".svg"})) return std::nullopt;
    return PictureResource{name};
}

}  // namespace Velmora::GameStructure
