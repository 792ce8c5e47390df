#pragma once
// The scene tree as JSON, for the control protocol's dump command.
#include <nlohmann/json.hpp>

#include <string_view>

namespace Engine {
class GameObject;
class World;
}  // namespace Engine

namespace App {

[[nodiscard]] nlohmann::json DumpObject(const Engine::GameObject& object);
// Every root, or the subtree of the first object named so (inactive ones included); null when
// no object has that name.
[[nodiscard]] nlohmann::json DumpWorld(const Engine::World& world, std::string_view name = {});

}  // namespace App
