#pragma once
// The kinds of resource the game manager's look-up can load, each read from one candidate name.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/engine/resources.h"

namespace Velmora::GameStructure {

// An item definition: the configured fields of one game item, a JSON object kept beside the
// item's data as "<name>.item.json" so that it never mistakes a level's puzzle for it.
struct ItemDefinition {
    nlohmann::json Document;
    std::string File;  // where it was read, for the log
};

// A picture, by the resource name under which it was found.
struct PictureResource {
    std::string Name;
};

template <class T>
struct ResourceReader;

template <>
struct ResourceReader<nlohmann::json> {
    static std::optional<nlohmann::json> Read(Engine::Resources& resources,
                                              const std::string& name);
};

template <>
struct ResourceReader<std::string> {
    static std::optional<std::string> Read(Engine::Resources& resources, const std::string& name);
};

template <>
struct ResourceReader<ItemDefinition> {
    static std::optional<ItemDefinition> Read(Engine::Resources& resources,
                                              const std::string& name);
};

template <>
struct ResourceReader<PictureResource> {
    static std::optional<PictureResource> Read(Engine::Resources& resources,
                                               const std::string& name);
};

}  // namespace Velmora::GameStructure
