/*
 * Records drawing calls as small commands whose corners and indices lie in two shared vectors,
 * each command holding its offsets and counts. Two such lists can then be compared call by call,
 * from the front with FirstDifference and from the back with SameEnd, to find the stretch that
 * changed.
 */
#include "platform/sdl/draw_list.h"

#include <algorithm>

namespace Sdl {
namespace {

// Compares floats exactly: the slightest move counts as a change, and a NaN never equals itself.
bool SameVertex(const Vertex& a, const Vertex& b) {
    return a.position.x == b.position.x && a.position.y == b.position.y && a.colour == b.colour &&
           a.uv.x == b.uv.x && a.uv.y == b.uv.y;
}

}  // namespace

// The commands hold offsets into the other two vectors, so all three must be emptied together.
void DrawList::Clear() {
    commands_.clear();
    vertices_.clear();
    indices_.clear();
}

void DrawList::AddClear(Colour colour) {
    DrawCommand command;
    command.kind = DrawKind::Clear;
    command.colour = colour;
    commands_.push_back(command);
}

void DrawList::AddTriangles(std::span<const Geometry::Vector2> corners, Colour colour) {
    DrawCommand command;
    command.kind = DrawKind::Triangles;
    command.colour = colour;
    command.firstVertex = vertices_.size();
    command.vertexCount = corners.size();
    for (const Geometry::Vector2 corner : corners) vertices_.push_back({corner, colour, {}});
    commands_.push_back(command);
}

void DrawList::AddGeometry(std::span<const Vertex> vertices, std::span<const int> indices,
                           const Texture* texture) {
    DrawCommand command;
    command.kind = DrawKind::Geometry;
    command.texture = texture;
    // Same compares this id and not the pointer; 0 stands for no texture.
    command.textureId = texture != nullptr ? texture->Id() : 0;
    command.firstVertex = vertices_.size();
    command.vertexCount = vertices.size();
    command.firstIndex = indices_.size();
    command.indexCount = indices.size();
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    // Copied without adding firstVertex: indices count within the command's own vertices, so equal
    // calls match wherever they sit in their lists.
    indices_.insert(indices_.end(), indices.begin(), indices.end());
    commands_.push_back(command);
}

void DrawList::AddClip(std::optional<Rect> clip) {
    DrawCommand command;
    command.kind = DrawKind::Clip;
    command.clip = clip;
    commands_.push_back(command);
}

// The span points into the vector, so adding calls or clearing the list may invalidate it.
std::span<const Vertex> DrawList::Vertices(const DrawCommand& command) const {
    return std::span(vertices_).subspan(command.firstVertex, command.vertexCount);
}

std::span<const int> DrawList::Indices(const DrawCommand& command) const {
    return std::span(indices_).subspan(command.firstIndex, command.indexCount);
}

bool DrawList::Same(const DrawCommand& mine, const DrawList& other,
                    const DrawCommand& theirs) const {
    if (mine.kind != theirs.kind || !(mine.colour == theirs.colour) ||
        mine.textureId != theirs.textureId || mine.clip != theirs.clip) {
        return false;
    }
    const auto vertices = Vertices(mine);
    const auto theirVertices = other.Vertices(theirs);
    const auto indices = Indices(mine);
    const auto theirIndices = other.Indices(theirs);
    return std::ranges::equal(vertices, theirVertices, SameVertex) &&
           std::ranges::equal(indices, theirIndices);
}

std::size_t DrawList::FirstDifference(const DrawList& other) const {
    // If one list begins with the whole of the other, the result is the shorter size: 5 for lists
    // of 5 and 7. The lists are equal only when it matches both sizes.
    const std::size_t common = std::min(Size(), other.Size());
    for (std::size_t i = 0; i < common; ++i) {
        if (!Same(commands_[i], other, other.commands_[i])) return i;
    }
    return common;
}

std::size_t DrawList::SameEnd(const DrawList& other, std::size_t from) const {
    std::size_t same = 0;
    // Stopping at from keeps the equal end from overlapping the equal start: with 5 and 6 calls
    // and from 3, at most 2 are counted.
    while (Size() > from + same && other.Size() > from + same &&
           Same(commands_[Size() - 1 - same], other, other.commands_[other.Size() - 1 - same]))
        ++same;
    return same;
}

std::optional<Rect> DrawList::ClipAt(std::size_t index) const {
    // Looks backwards from just before index, so a clip set by the call at index itself does not
    // count.
    for (std::size_t i = std::min(index, Size()); i > 0; --i)
        if (commands_[i - 1].kind == DrawKind::Clip) return commands_[i - 1].clip;
    return std::nullopt;
}

}  // namespace Sdl
