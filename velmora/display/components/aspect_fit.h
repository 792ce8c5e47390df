#pragma once
// Fitting to the screen: CameraAspect keeps the main camera's picture at 16:9 with bars where
// the screen is longer or wider, SpriteAspectFit stretches a sprite over the visible world,
// FitImage scales an interface image to its parent's height or width.
#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/routine.h"
#include "platform/engine/settings.h"

namespace Velmora::Display::Components {

class CameraAspect final : public Engine::Component {
public:
    static constexpr float TargetAspect = 16.0f / 9.0f;

    float orthographicSize = 5.0f;
    float aspect = 1.7777f;

    static void DeclareSettings(Engine::Settings<CameraAspect>& s) {
        s.Field("orthographicSize", &CameraAspect::orthographicSize)
            .Field("aspect", &CameraAspect::aspect);
    }

    // The main camera's viewport: full width and a centred band when the screen is narrower
    // than 16:9, full height and a centred column when it is wider.
    void Aspect() const;
    // The main camera's box: orthographicSize high on either side of the centre (its width,
    // aspect times that, is what the 16:9 viewport shows).
    void Ortho() const;

protected:
    void Start() override { Aspect(); }
};

class SpriteAspectFit final : public Engine::Component {
public:
    enum class StretchDirection { Horizontal = 0, Vertical = 1, Both = 2 };

    StretchDirection stretchDirection = StretchDirection::Both;
    Engine::Vector2 offset{0.0f, 0.0f};

    static void DeclareSettings(Engine::Settings<SpriteAspectFit>& s) {
        s.Field("stretchDirection", &SpriteAspectFit::stretchDirection)
            .Field("offset", &SpriteAspectFit::offset);
    }

    // The scale that makes the sprite cover the visible world.
    [[nodiscard]] Engine::Vector3 scale() const;

protected:
    void Start() override;

private:
    Engine::Routine FitAtEndOfFrame();
};

class FitImage final : public Engine::Component {
public:
    enum class StretchDirection { Horizontal = 0, Vertical = 1 };
    struct Padding {
        float left = 0.0f;
        float right = 0.0f;
        float top = 0.0f;
        float bottom = 0.0f;
    };

    StretchDirection stretchDirection = StretchDirection::Vertical;
    Padding _padding;

    static void DeclareSettings(Engine::Settings<FitImage>& s) {
        s.Field("stretchDirection", &FitImage::stretchDirection)
            .Field("PaddingLeft", &FitImage::paddingLeft_)
            .Field("PaddingRight", &FitImage::paddingRight_)
            .Field("PaddingTop", &FitImage::paddingTop_)
            .Field("PaddingBottom", &FitImage::paddingBottom_);
    }

    // Vertical: uniform scale = parent height / (own height + top + bottom padding); horizontal:
    // the same with widths. The depth scale stays.
    void Fit();

protected:
    void Awake() override;
    void Start() override { Fit(); }
    void LateUpdate() override { Fit(); }

private:
    float paddingLeft_ = 0.0f;
    float paddingRight_ = 0.0f;
    float paddingTop_ = 0.0f;
    float paddingBottom_ = 0.0f;
};

}  // namespace Velmora::Display::Components
