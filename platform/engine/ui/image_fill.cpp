#include "platform/engine/ui/image_fill.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Engine {

namespace {

constexpr Vector2 kCentre{0.5f, 0.5f};

void Strip(float low, float high, bool horizontal, std::vector<Vector2>& outline) {
    if (horizontal)
        outline.assign({{low, 0.0f}, {high, 0.0f}, {high, 1.0f}, {low, 1.0f}});
    else
        outline.assign({{0.0f, low}, {1.0f, low}, {1.0f, high}, {0.0f, high}});
}

// Where a ray from the centre at this angle (degrees, counter-clockwise from +x) leaves the square.
Vector2 EdgePoint(float degrees) {
    const float radians = degrees * kDegreesToRadians;
    const Vector2 direction{std::cos(radians), std::sin(radians)};
    // Stretches the direction until its longer part is 0.5. At 45 degrees both parts are about
    // 0.707, so the reach is about 0.707 and the point is the corner (1, 1).
    const float reach = 0.5f / std::max(std::abs(direction.x), std::abs(direction.y));
    return {kCentre.x + direction.x * reach, kCentre.y + direction.y * reach};
}

float Wrapped(float degrees) {
    // fmod keeps the sign of its input: -45 stays -45 and becomes 315 here.
    const float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0.0f ? wrapped + 360.0f : wrapped;
}

void Slice(const Fill& fill, std::vector<Vector2>& outline) {
    constexpr std::array<float, 4> kOriginAngles{270.0f, 0.0f, 90.0f, 180.0f};
    constexpr std::array<float, 4> kCornerAngles{45.0f, 135.0f, 225.0f, 315.0f};
    const float start = kOriginAngles[static_cast<std::size_t>(std::clamp(fill.origin, 0, 3))];
    const float sweep = fill.amount * 360.0f;
    const float turn = fill.clockwise ? -1.0f : 1.0f;
    // The corners passed on the way, by how far along the sweep they lie.
    std::array<float, 4> passed{};
    std::size_t count = 0;
    for (const float corner : kCornerAngles)
        if (const float along = Wrapped((corner - start) * turn); along > 0.0f && along < sweep)
            passed[count++] = along;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"
    // At most the four corners are sorted; GCC 12 warns of the sort's path for more than 16
    // elements, which never runs here.
    std::sort(passed.begin(), passed.begin() + static_cast<std::ptrdiff_t>(count));
#pragma GCC diagnostic pop
    outline.assign({kCentre, EdgePoint(start)});
    for (std::size_t i = 0; i < count; ++i) outline.push_back(EdgePoint(start + turn * passed[i]));
    outline.push_back(EdgePoint(start + turn * sweep));
}

}  // namespace

void FillOutline(const Fill& fill, std::vector<Vector2>& outline) {
    const float amount = std::clamp(fill.amount, 0.0f, 1.0f);
    if (amount <= 0.0f) {
        outline.clear();
        return;
    }
    if (amount >= 1.0f) {
        Strip(0.0f, 1.0f, true, outline);
        return;
    }
    switch (fill.method) {
        case FillMethod::Horizontal:
        case FillMethod::Vertical: {
            const bool fromFar = fill.origin == 1;
            Strip(fromFar ? 1.0f - amount : 0.0f, fromFar ? 1.0f : amount,
                  fill.method == FillMethod::Horizontal, outline);
            return;
        }
        case FillMethod::Radial360:
            Slice({fill.method, amount, fill.origin, fill.clockwise}, outline);
            return;
    }
    Strip(0.0f, 1.0f, true, outline);  // a method number no scene should hold: show it whole
}

}  // namespace Engine
