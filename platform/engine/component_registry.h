#pragma once
// Maps the component type names used in scene files to factories and declared settings.
// Each layer registers its own components in one function (no hidden static registration).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/settings.h"

namespace Engine {

struct ComponentType {
    std::string name;
    std::function<std::unique_ptr<Component>()> create;
    std::vector<SettingField> settings;

    [[nodiscard]] const SettingField* FindSetting(std::string_view setting) const;
};

class ComponentRegistry {
public:
    template <class T>
    void Register(std::string name) {
        ComponentType type{
            name, [] { return std::unique_ptr<Component>(std::make_unique<T>()); }, {}};
        if constexpr (requires(Settings<T> & s) { T::DeclareSettings(s); }) {
            Settings<T> settings(type.settings);
            T::DeclareSettings(settings);
        }
        types_.insert_or_assign(std::move(name), std::move(type));
    }

    [[nodiscard]] const ComponentType* Find(std::string_view name) const;
    // The component made with its type name recorded (for dumps and messages).
    [[nodiscard]] std::unique_ptr<Component> Create(const ComponentType& type) const;

private:
    std::map<std::string, ComponentType, std::less<>> types_;
};

}  // namespace Engine
