#pragma once
// The drawing calls of one frame, noted rather than drawn, so that a frame can be compared
// with the last one and only the part that differs drawn again (see Canvas::BeginFrame).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/geometry/vector2.h"
#include "platform/sdl/colour.h"
#include "platform/sdl/texture.h"

namespace Sdl {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

struct Vertex {
    Geometry::Vector2 position;
    Colour colour = kWhite;
    Geometry::Vector2 uv;  // 0..1 across the texture
};

enum class DrawKind : std::uint8_t { Clear, Triangles, Geometry, Clip };

struct DrawCommand {
    DrawKind kind = DrawKind::Clear;
    Colour colour;                     // Clear and Triangles
    const Texture* texture = nullptr;  // Geometry; valid only in the frame it was noted in
    std::uint64_t textureId = 0;       // compared in its place, as the texture may be gone
    std::optional<Rect> clip;          // Clip
    std::size_t firstVertex = 0;       // Triangles (positions only) and Geometry
    std::size_t vertexCount = 0;
    std::size_t firstIndex = 0;  // Geometry
    std::size_t indexCount = 0;
};

class DrawList {
public:
    void Clear();
    void AddClear(Colour colour);
    void AddTriangles(std::span<const Geometry::Vector2> corners, Colour colour);
    void AddGeometry(std::span<const Vertex> vertices, std::span<const int> indices,
                     const Texture* texture);
    void AddClip(std::optional<Rect> clip);

    [[nodiscard]] std::size_t Size() const { return commands_.size(); }
    [[nodiscard]] const DrawCommand& operator[](std::size_t i) const { return commands_[i]; }
    [[nodiscard]] std::span<const Vertex> Vertices(const DrawCommand& command) const;
    [[nodiscard]] std::span<const int> Indices(const DrawCommand& command) const;
    // The index of the first command that draws differently in the other list; the size of
    // both when they draw the same.
    [[nodiscard]] std::size_t FirstDifference(const DrawList& other) const;
    // How many commands at the ends of both draw the same, none of them before index from in
    // either list.
    [[nodiscard]] std::size_t SameEnd(const DrawList& other, std::size_t from) const;
    // The clip in force for the command at the index.
    [[nodiscard]] std::optional<Rect> ClipAt(std::size_t index) const;

private:
    [[nodiscard]] bool Same(const DrawCommand& mine, const DrawList& other,
                            const DrawCommand& theirs) const;

    std::vector<DrawCommand> commands_;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace Sdl
