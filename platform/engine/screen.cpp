/*
 * Gives the enumerator's own spelling as a string literal, which the caller must not free; these
 * spellings differ from the hyphenated ones in kOrientationNames.
 */
#include "platform/engine/screen.h"

namespace Engine {

const char* ToString(DeviceOrientation orientation) {
    switch (orientation) {
        case DeviceOrientation::Unknown:
            return "Unknown";
        case DeviceOrientation::Portrait:
            return "Portrait";
        case DeviceOrientation::PortraitUpsideDown:
            return "PortraitUpsideDown";
        case DeviceOrientation::LandscapeLeft:
            return "LandscapeLeft";
        case DeviceOrientation::LandscapeRight:
            return "LandscapeRight";
        case DeviceOrientation::FaceUp:
            return "FaceUp";
        case DeviceOrientation::FaceDown:
            return "FaceDown";
    }
    // Reached only by a value outside the enumeration, such as a cast integer.
    return "Unknown";
}

}  // namespace Engine
