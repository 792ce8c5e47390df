#include "app/object_dump.h"

#include "platform/engine/world.h"

namespace App {

namespace {

nlohmann::json Triple(Engine::Vector3 v) { return nlohmann::json::array({v.x, v.y, v.z}); }

}  // namespace

nlohmann::json DumpObject(const Engine::GameObject& object) {
    nlohmann::json dumped = {
        {"name", object.Name()},
        {"tag", object.Tag()},
        {"active", object.ActiveInHierarchy()},
        {"position", Triple(object.Position())},
        {"rotation", object.Rotation()},
        {"scale", Triple(object.LossyScale())},
    };
    nlohmann::json components = nlohmann::json::array();
    for (std::size_t i = 0; i < object.ComponentCount(); ++i)
        if (const auto& type = object.ComponentAt(i).TypeName(); !type.empty()) components.push_back(type);
    if (!components.empty()) dumped["components"] = std::move(components);
    nlohmann::json children = nlohmann::json::array();
    for (std::size_t i = 0; i < object.ChildCount(); ++i) children.push_back(DumpObject(*object.Child(i)));
    dumped["children"] = std::move(children);
    return dumped;
}

nlohmann::json DumpWorld(const Engine::World& world, std::string_view name) {
    if (!name.empty()) {
        const Engine::GameObject* found = world.Find(name, Engine::Inactive::Include);
        return found != nullptr ? DumpObject(*found) : nlohmann::json();
    }
    nlohmann::json roots = nlohmann::json::array();
    for (std::size_t i = 0; i < world.RootCount(); ++i) roots.push_back(DumpObject(world.RootAt(i)));
    return roots;
}

}  // namespace App
