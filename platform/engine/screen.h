#pragma once
// What the game knows of the display: its size in pixels, its density and how the device is
// held. The window (or a test) sets it; the game reads it.
#include <string_view>

namespace Engine {

enum class DeviceOrientation {
    Unknown = 0,
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    FaceUp = 5,
    FaceDown = 6,
};

const char* ToString(DeviceOrientation orientation);

// The names that command lines give the orientations a device can be held in (the tool's
// options, the control protocol's orientation command).
struct OrientationName {
    std::string_view name;
    DeviceOrientation orientation;
};

inline constexpr OrientationName kOrientationNames[] = {
    {"portrait", DeviceOrientation::Portrait},
    {"portrait-upside-down", DeviceOrientation::PortraitUpsideDown},
    {"landscape-left", DeviceOrientation::LandscapeLeft},
    {"landscape-right", DeviceOrientation::LandscapeRight},
    {"face-up", DeviceOrientation::FaceUp},
    {"face-down", DeviceOrientation::FaceDown},
};

class Screen {
public:
    static constexpr float kDefaultDpi = 160.0f;

    [[nodiscard]] int Width() const { return width_; }
    [[nodiscard]] int Height() const { return height_; }
    // The density the system reports; 0 when it reports none.
    [[nodiscard]] float Dpi() const { return dpi_; }
    [[nodiscard]] DeviceOrientation Orientation() const { return orientation_; }

    // A new size also gives the orientation by the window's shape (taller than wide: portrait).
    void Resize(int width, int height) {
        width_ = width;
        height_ = height;
        orientation_ =
            height > width ? DeviceOrientation::Portrait : DeviceOrientation::LandscapeLeft;
    }
    void SetDpi(float dpi) { dpi_ = dpi; }
    // Simulates how the device is held until the next resize.
    void SetOrientation(DeviceOrientation orientation) { orientation_ = orientation; }

private:
    int width_ = 720;
    int height_ = 1280;
    float dpi_ = 0.0f;
    DeviceOrientation orientation_ = DeviceOrientation::Portrait;
};

}  // namespace Engine
