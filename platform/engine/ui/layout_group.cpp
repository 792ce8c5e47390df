/*
 * Places children in a line or a grid, measured from the top-left corner of the group's rectangle.
 * Both ArrangeChildren methods count the children, work out the size of the whole block, let
 * AlignedStart position it inside the padding, and then pin each child with PlaceFromTopLeft. The
 * linear group computes in along and across terms and swaps them back for vertical lines, so one
 * path serves both directions.
 */
#include "platform/engine/ui/layout_group.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void LayoutGroup::SetPadding(float left, float right, float top, float bottom) {
    paddingLeft_ = left;
    paddingRight_ = right;
    paddingTop_ = top;
    paddingBottom_ = bottom;
}

Vector2 LayoutGroup::Inner(Vector2 ownSize) const {
    return {ownSize.x - paddingLeft_ - paddingRight_, ownSize.y - paddingTop_ - paddingBottom_};
}

Vector2 LayoutGroup::AlignedStart(Vector2 ownSize, Vector2 block) const {
    const Vector2 inner = Inner(ownSize);
    const Vector2 place = AnchorFraction(childAlignment_);
    // The alignment fraction shares out the space left over: padding 10, inner width 200, a block
    // of 100 and a fraction of 0.5 start at 10 + 50 = 60. A block larger than the inner area makes
    // the leftover negative and can stick out past the padding.
    return {paddingLeft_ + (inner.x - block.x) * place.x,
            paddingTop_ + (inner.y - block.y) * place.y};
}

std::size_t LayoutGroup::ChildCountInLayout() {
    std::size_t count = 0;
    ForEachChild([&](GameObject&) { ++count; });
    return count;
}

// The result is turned to the line: x is the length along it and y the thickness across it,
// whichever way the group runs.
Vector2 LinearLayoutGroup::LineSize(const GameObject& child, Vector2 inner,
                                    float sharedLength) const {
    const Vector2 own = child.Rect() != nullptr ? child.Rect()->SizeDelta() : Vector2{};
    const bool controlAlong = horizontal_ ? childControlWidth_ : childControlHeight_;
    const bool controlAcross = horizontal_ ? childControlHeight_ : childControlWidth_;
    return {controlAlong ? sharedLength : (horizontal_ ? own.x : own.y),
            controlAcross ? (horizontal_ ? inner.y : inner.x) : (horizontal_ ? own.y : own.x)};
}

void LinearLayoutGroup::ArrangeChildren(Vector2 ownSize) {
    const std::size_t count = ChildCountInLayout();
    if (count == 0) return;
    const Vector2 inner = Inner(ownSize);
    const Vector2 line = horizontal_ ? inner : Vector2{inner.y, inner.x};
    const float gaps = spacing_ * static_cast<float>(count - 1);
    // A line of 320 with 3 children and spacing 10 has gaps of 20 and shares 100 each. Gaps wider
    // than the line would give a negative length, hence the floor of 0.
    const float shared = std::max(0.0f, (line.x - gaps) / static_cast<float>(count));
    float length = gaps;
    float thickness = 0.0f;
    ForEachChild([&](GameObject& child) {
        const Vector2 size = LineSize(child, inner, shared);
        length += size.x;
        thickness = std::max(thickness, size.y);
    });
    const Vector2 block = horizontal_ ? Vector2{length, thickness} : Vector2{thickness, length};
    const Vector2 start = AlignedStart(ownSize, block);
    const Vector2 place = AnchorFraction(childAlignment_);
    const float acrossPlace = horizontal_ ? place.y : place.x;
    float along = 0.0f;
    ForEachChild([&](GameObject& child) {
        const Vector2 size = LineSize(child, inner, shared);
        // Thinner children are aligned within the thickest one, not within the whole inner area.
        const float across = (thickness - size.y) * acrossPlace;
        const Vector2 at = horizontal_ ? Vector2{start.x + along, start.y + across}
                                       : Vector2{start.x + across, start.y + along};
        PlaceFromTopLeft(child.AddRect(), at, horizontal_ ? size : Vector2{size.y, size.x});
        along += size.x + spacing_;
    });
}

int GridLayoutGroup::Columns(Vector2 inner, int count) const {
    const int fixed = std::max(1, constraintCount_);
    switch (constraint_) {
        case GridConstraint::FixedColumnCount:
            return fixed;
        case GridConstraint::FixedRowCount:
            // Rounds up, so that 7 children in 3 rows get 3 columns.
            return (count + fixed - 1) / fixed;
        case GridConstraint::Flexible:
            break;
    }
    // The last column needs no gap after it, so one spacing is added to the width: 320 with cells
    // of 100 and spacing 10 fits 330 / 110 = 3. A step of 0 or less cannot be divided by and falls
    // back to one column.
    const float step = cellSize_.x + spacing_.x;
    return step > 0.0f ? std::max(1, static_cast<int>(std::floor((inner.x + spacing_.x) / step)))
                       : 1;
}

void GridLayoutGroup::ArrangeChildren(Vector2 ownSize) {
    const int count = static_cast<int>(ChildCountInLayout());
    if (count == 0) return;
    // No more columns than children, or the empty ones would widen the block and shift its
    // alignment.
    const int columns = std::min(Columns(Inner(ownSize), count), count);
    const int rows = (count + columns - 1) / columns;
    const Vector2 block{
        static_cast<float>(columns) * cellSize_.x + static_cast<float>(columns - 1) * spacing_.x,
        static_cast<float>(rows) * cellSize_.y + static_cast<float>(rows - 1) * spacing_.y};
    const Vector2 start = AlignedStart(ownSize, block);
    int index = 0;
    ForEachChild([&](GameObject& child) {
        const bool byRows = startAxis_ == GridAxis::Horizontal;
        // With 7 children in 3 columns and 3 rows, index 4 lands in column 1, row 1 either way,
        // but index 5 in column 2, row 1 by rows and column 1, row 2 by columns.
        const int column = byRows ? index % columns : index / rows;
        const int row = byRows ? index / columns : index % rows;
        PlaceFromTopLeft(child.AddRect(),
                         {start.x + static_cast<float>(column) * (cellSize_.x + spacing_.x),
                          start.y + static_cast<float>(row) * (cellSize_.y + spacing_.y)},
                         cellSize_);
        ++index;
    });
}

}  // namespace Engine
