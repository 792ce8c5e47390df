/*
 * Draws a polyline as a strip of triangles in window pixels. Draw projects the positions through
 * the camera, gives each remaining corner one vertex on either side, and joins neighbouring pairs
 * with two triangles. The window, vertex and index buffers are members reused between draws, while
 * WindowBounds, being const, collects into a buffer of its own.
 */
#include "platform/engine/rendering/line_renderer.h"

#include <algorithm>

#include "platform/engine/rendering/plane_transform.h"
#include "platform/engine/view/camera.h"

namespace Engine {

namespace {

constexpr float kMiterLimit = 2.0f;  // in half widths
// In window pixels. Points this close count as one, because a segment without length has no
// normal.
constexpr float kSamePixel = 1e-3f;

Vector2 Normalized(Vector2 v) {
    const float length = Geometry::Length(v);
    // A zero vector stays zero instead of being divided by its length; MiterOffset relies on this
    // when a line turns straight back.
    return length > 0.0f ? v / length : Vector2{};
}

Vector2 LeftNormal(Vector2 from, Vector2 to) {
    const Vector2 direction = Normalized(to - from);
    return {-direction.y, direction.x};
}

// Where the left edge of a thick line lies at a corner, from the corner: along the mean of
// the two segments' normals, far enough for both edges to meet.
Vector2 MiterOffset(Vector2 incoming, Vector2 outgoing, float halfWidth) {
    const Vector2 miter = Normalized(incoming + outgoing);
    // The cosine of half the turn. At a right angle it is about 0.707, so the offset is 1.41 half
    // widths. From a turn of 120 degrees on it is 0.5 or less and the offset stays at 2. In a full
    // reversal the normals cancel, the cosine is 0 and the incoming normal stands in.
    const float cosine = Geometry::Dot(miter, incoming);
    if (cosine <= 1.0f / kMiterLimit)
        return (cosine > 0.0f ? miter : incoming) * halfWidth * kMiterLimit;
    return miter * (halfWidth / cosine);
}

}  // namespace

void LineRenderer::SetPositionCount(int count) {
    positions_.resize(static_cast<std::size_t>(std::max(count, 0)));
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index >= 0 && index < PositionCount())
        positions_[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < PositionCount() ? positions_[static_cast<std::size_t>(index)]
                                                 : Vector3{};
}

void LineRenderer::SetPositions(std::span<const Vector3> positions) {
    positions_.assign(positions.begin(), positions.end());
}

Vector2 LineRenderer::WorldPosition(int index) const {
    const Vector2 point = GetPosition(index).XY();
    return useWorldSpace_ ? point : PlaneTransform::Of(Owner()).Apply(point);
}

void LineRenderer::CollectWindowPoints(const CameraView& camera,
                                       std::vector<Vector2>& window) const {
    // The default transform is the identity, so world points go through the same path unchanged.
    const PlaneTransform transform =
        useWorldSpace_ ? PlaneTransform{} : PlaneTransform::Of(Owner());
    window.clear();
    for (const Vector3& position : positions_) {
        const Vector2 point = camera.WorldToWindow(transform.Apply(position.XY()));
        if (window.empty() || Geometry::Distance(window.back(), point) > kSamePixel)
            window.push_back(point);
    }
    // A loop whose last point repeats its first would otherwise get a closing segment without
    // length.
    if (loop_ && window.size() > 2 &&
        Geometry::Distance(window.back(), window.front()) <= kSamePixel)
        window.pop_back();
}

void LineRenderer::BuildStrip(float halfWidth, Sdl::Colour colour) {
    const std::size_t count = window_.size();
    // Two points cannot enclose anything, so a loop of two is drawn as an open line.
    const bool closed = loop_ && count > 2;
    vertices_.clear();
    indices_.clear();
    for (std::size_t i = 0; i < count; ++i) {
        const bool first = i == 0;
        const bool last = i + 1 == count;
        const Vector2 before = first ? (closed ? window_[count - 1] : window_[i]) : window_[i - 1];
        const Vector2 after = last ? (closed ? window_[0] : window_[i]) : window_[i + 1];
        // An open end has one segment only: both normals are that segment's.
        const Vector2 incoming = LeftNormal(before, first && !closed ? after : window_[i]);
        const Vector2 outgoing = LeftNormal(last && !closed ? before : window_[i], after);
        const Vector2 offset = MiterOffset(incoming, outgoing, halfWidth);
        // Corner i owns vertices 2i and 2i + 1; the indices below count on this order.
        vertices_.push_back({window_[i] + offset, colour, {}});
        vertices_.push_back({window_[i] - offset, colour, {}});
    }
    // The count is unsigned, so the subtraction relies on Draw having turned away lines of fewer
    // than two points.
    const std::size_t segments = closed ? count : count - 1;
    for (std::size_t i = 0; i < segments; ++i) {
        const int left = static_cast<int>(2 * i);
        // The remainder closes a loop: with 4 corners, the last segment joins vertices 6 and 7 to
        // 0 and 1.
        const int nextLeft = static_cast<int>(2 * ((i + 1) % count));
        indices_.insert(indices_.end(),
                        {left, left + 1, nextLeft, left + 1, nextLeft + 1, nextLeft});
    }
}

void LineRenderer::Draw(DrawContext& context) {
    CollectWindowPoints(context.camera, window_);
    if (window_.size() < 2 || width_ <= 0.0f) return;
    BuildStrip(width_ * context.camera.PixelsPerUnit() / 2.0f,
               ToCanvasColour(color_, context.alpha));
    context.canvas.DrawGeometry(vertices_, indices_, nullptr);
}

std::optional<Rect> LineRenderer::WindowBounds(const CameraView& camera) const {
    std::vector<Vector2> window;
    CollectWindowPoints(camera, window);
    return Grown(BoundsOf(window), width_ * camera.PixelsPerUnit() / 2.0f);
}

}  // namespace Engine
