#pragma once
// Device orientations as the tool's command lines name them.
#include <map>
#include <string>
#include <vector>

#include "platform/engine/screen.h"

inline const std::map<std::string, Engine::DeviceOrientation>& OrientationNames() {
    static const std::map<std::string, Engine::DeviceOrientation> names{
        {"portrait", Engine::DeviceOrientation::Portrait},
        {"portrait-upside-down", Engine::DeviceOrientation::PortraitUpsideDown},
        {"landscape-left", Engine::DeviceOrientation::LandscapeLeft},
        {"landscape-right", Engine::DeviceOrientation::LandscapeRight},
        {"face-up", Engine::DeviceOrientation::FaceUp},
        {"face-down", Engine::DeviceOrientation::FaceDown},
    };
    return names;
}
