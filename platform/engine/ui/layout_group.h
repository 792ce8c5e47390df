#pragma once
// Layout groups place the rectangles of their object's active children (see
// layout_controller.h) inside the padding: in a row, in a column, or in a grid of cells. The
// block of children is aligned in the padded area by ChildAlignment; rows and columns also
// align each child across the line. Children keep their own sizes unless the group controls
// them: along the line the free length is then shared equally, across it they fill the line.
#include "platform/engine/component.h"
#include "platform/engine/settings.h"
#include "platform/engine/ui/layout_controller.h"
#include "platform/engine/ui/text_anchor.h"

namespace Engine {

class LayoutGroup : public Component, public LayoutController {
protected:
    template <class T>
    static void DeclarePadding(Settings<T>& s) {
        s.Field("PaddingLeft", &T::paddingLeft_)
            .Field("PaddingRight", &T::paddingRight_)
            .Field("PaddingTop", &T::paddingTop_)
            .Field("PaddingBottom", &T::paddingBottom_)
            .Field("ChildAlignment", &T::childAlignment_);
    }
    // The padded area's size, and the offset from the top-left corner that puts a block of
    // this size where the alignment says.
    [[nodiscard]] Vector2 Inner(Vector2 ownSize) const;
    [[nodiscard]] Vector2 AlignedStart(Vector2 ownSize, Vector2 block) const;
    // The active children that take part, in order.
    template <class Visit>
    void ForEachChild(Visit&& visit) {
        for (std::size_t i = 0; i < Owner().ChildCount(); ++i)
            if (GameObject* child = Owner().Child(i);
                child->ActiveSelf() && !child->IsDestroyRequested())
                visit(*child);
    }
    [[nodiscard]] std::size_t ChildCountInLayout();

public:
    void SetPadding(float left, float right, float top, float bottom);
    void SetChildAlignment(TextAnchor alignment) { childAlignment_ = alignment; }

protected:
    float paddingLeft_ = 0.0f;
    float paddingRight_ = 0.0f;
    float paddingTop_ = 0.0f;
    float paddingBottom_ = 0.0f;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
};

// A row (horizontal) or a column.
class LinearLayoutGroup : public LayoutGroup {
public:
    void SetSpacing(float spacing) { spacing_ = spacing; }
    void SetChildControl(bool width, bool height) {
        childControlWidth_ = width;
        childControlHeight_ = height;
    }
    void ArrangeChildren(Vector2 ownSize) override;

protected:
    explicit LinearLayoutGroup(bool horizontal) : horizontal_(horizontal) {}
    // For groups that turn between a row and a column.
    void SetHorizontal(bool horizontal) { horizontal_ = horizontal; }
    [[nodiscard]] bool IsHorizontal() const { return horizontal_; }

    template <class T>
    static void DeclareSettingsOf(Settings<T>& s) {
        DeclarePadding(s);
        s.Field("Spacing", &T::spacing_)
            .Field("ChildControlWidth", &T::childControlWidth_)
            .Field("ChildControlHeight", &T::childControlHeight_);
    }

private:
    // A child's size in the line's terms: x along it, y across it.
    [[nodiscard]] Vector2 LineSize(const GameObject& child, Vector2 inner,
                                   float sharedLength) const;

    bool horizontal_;
    float spacing_ = 0.0f;
    bool childControlWidth_ = false;
    bool childControlHeight_ = false;
};

class HorizontalLayoutGroup final : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(true) {}
    static void DeclareSettings(Settings<HorizontalLayoutGroup>& s) { DeclareSettingsOf(s); }
};

class VerticalLayoutGroup final : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(false) {}
    static void DeclareSettings(Settings<VerticalLayoutGroup>& s) { DeclareSettingsOf(s); }
};

enum class GridAxis { Horizontal, Vertical };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

// Cells of one size, filled from the upper-left corner along the start axis: Flexible fits
// as many columns as the width allows, the fixed constraints give the columns or the rows.
class GridLayoutGroup final : public LayoutGroup {
public:
    static void DeclareSettings(Settings<GridLayoutGroup>& s) {
        DeclarePadding(s);
        s.Field("CellSize", &GridLayoutGroup::cellSize_)
            .Field("Spacing", &GridLayoutGroup::spacing_)
            .Field("StartAxis", &GridLayoutGroup::startAxis_)
            .Field("Constraint", &GridLayoutGroup::constraint_)
            .Field("ConstraintCount", &GridLayoutGroup::constraintCount_);
    }

    void SetCells(Vector2 cellSize, Vector2 spacing) {
        cellSize_ = cellSize;
        spacing_ = spacing;
    }
    void SetConstraint(GridConstraint constraint, int count) {
        constraint_ = constraint;
        constraintCount_ = count;
    }
    void SetStartAxis(GridAxis axis) { startAxis_ = axis; }
    void ArrangeChildren(Vector2 ownSize) override;

private:
    [[nodiscard]] int Columns(Vector2 inner, int count) const;

    Vector2 cellSize_{100.0f, 100.0f};
    Vector2 spacing_{0.0f, 0.0f};
    GridAxis startAxis_ = GridAxis::Horizontal;
    GridConstraint constraint_ = GridConstraint::Flexible;
    int constraintCount_ = 2;
};

}  // namespace Engine
