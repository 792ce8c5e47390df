#pragma once
// The scene tree as JSON, for the control protocol's dump command.
#include <nlohmann/json.hpp>
#include <string_view>

namespace Engine {
class CameraView;
class GameObject;
class InterfaceLayout;
class World;
}  // namespace Engine

namespace App {

// Per object: name, tag, active (in the hierarchy), world position, rotation and scale, the
// window pixel of its position ("screen"), and when it draws: "rect" (window pixels x, y, w,
// h), "text" and "order" (sorting order); then its children.
[[nodiscard]] nlohmann::json DumpObject(const Engine::GameObject& object,
                                        const Engine::CameraView& camera,
                                        const Engine::InterfaceLayout& layout);
// Every root, or the subtree of the first object named so (inactive ones included); null when
// no object has that name.
[[nodiscard]] nlohmann::json DumpWorld(Engine::World& world, std::string_view name = {});

}  // namespace App
