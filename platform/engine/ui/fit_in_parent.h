#pragma once
// Shrinks its object evenly, never past its own size, so that it stays whole inside its
// parent: a block laid out for a tall window then still fits a short, wide one.
#include "platform/engine/component.h"
#include "platform/engine/settings.h"

namespace Engine {

class FitInParent final : public Component {
public:
    static void DeclareSettings(Settings<FitInParent>& s) {
        s.Field("Margin", &FitInParent::margin_);
    }

    void SetMargin(float margin) { margin_ = margin; }

protected:
    void LateUpdate() override;

private:
    float margin_ = 0.0f;  // reference units kept free on each side
};

}  // namespace Engine
