/*
 * Finds component types and their settings by name, giving null for an unknown one, and builds
 * components from the types found.
 */
#include "platform/engine/component_registry.h"

#include <algorithm>

namespace Engine {

const SettingField* ComponentType::FindSetting(std::string_view setting) const {
    const auto found =
        std::find_if(settings.begin(), settings.end(),
                     [&](const SettingField& field) { return field.name == setting; });
    return found == settings.end() ? nullptr : &*found;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
    const auto found = types_.find(name);
    return found == types_.end() ? nullptr : &found->second;
}

std::unique_ptr<Component> ComponentRegistry::Create(const ComponentType& type) const {
    auto component = type.create();
    // The factory knows only the C++ class, so the registered name has to be recorded here.
    component->typeName_ = type.name;
    return component;
}

}  // namespace Engine
