#pragma once
// Base of what the interface shows: texts and images. A graphic draws into its object's
// rectangle (see interface_layout.h) on top of the world, by its canvas's sorting order and
// then in tree order. Its colour is multiplied by a tint (controls show their state with
// it) and by the alphas of canvas groups above it; masks above it clip it. A graphic that is
// a raycast target takes the pointer inside its rectangle; the gesture then goes to the
// nearest receiver at or above its object (a button's label sends taps to the button).
#include <optional>

#include "platform/engine/component.h"
#include "platform/engine/settings.h"
#include "platform/engine/view/drawable.h"
#include "platform/engine/view/fadable.h"
#include "platform/engine/view/pointer_area.h"

namespace Engine {

class InterfaceLayout;

class Graphic : public Component, public Drawable, public Fadable, public PointerArea {
public:
    [[nodiscard]] Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    [[nodiscard]] Color Tint() const { return tint_; }
    void SetTint(Color tint) { tint_ = tint; }
    [[nodiscard]] bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }
    // Window pixels; none outside canvases.
    [[nodiscard]] std::optional<Rect> ScreenRect() const;

    void Draw(DrawContext& context) final;
    [[nodiscard]] DrawLayer Layer() const final { return DrawLayer::Interface; }
    [[nodiscard]] int SortingOrder() const final;
    [[nodiscard]] std::optional<Rect> WindowBounds(const CameraView& camera) const final;

    [[nodiscard]] float Alpha() const final { return color_.a; }
    void SetAlpha(float alpha) final { color_.a = alpha; }

    [[nodiscard]] bool ContainsWindowPoint(Vector2 window, const CameraView& camera) const final;
    [[nodiscard]] PointerLayer PointerLayerOf() const final { return PointerLayer::Interface; }
    [[nodiscard]] int PointerOrder() const final { return SortingOrder(); }
    [[nodiscard]] bool IsPointerTarget() const final;

protected:
    explicit Graphic(bool raycastTarget) : raycastTarget_(raycastTarget) {}

    template <class T>
    static void DeclareGraphicSettings(Settings<T>& s) {
        s.Field("Color", &T::color_).Field("RaycastTarget", &T::raycastTarget_);
    }

    // window: the rectangle in window pixels; colour: tint and group alpha applied.
    virtual void DrawIn(DrawContext& context, const Rect& window, Color colour) = 0;
    [[nodiscard]] InterfaceLayout& Layout() const;
    // Window pixels per reference unit, for sizes given in reference units.
    [[nodiscard]] float PixelsPerUnit() const;

    Color color_;

private:
    Color tint_;
    bool raycastTarget_;
    mutable InterfaceLayout* layout_ = nullptr;
};

}  // namespace Engine
