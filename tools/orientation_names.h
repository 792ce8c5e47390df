#pragma once
// Device orientations as the tool's command lines name them, for CLI11's checks and look-ups.
#include <map>
#include <string>

#include "platform/engine/screen.h"

inline const std::map<std::string, Engine::DeviceOrientation>& OrientationNames() {
    static const std::map<std::string, Engine::DeviceOrientation> names = [] {
        std::map<std::string, Engine::DeviceOrientation> byName;
        for (const auto& [name, orientation] : Engine::kOrientationNames)
            byName.emplace(name, orientation);
        return byName;
    }();
    return names;
}
