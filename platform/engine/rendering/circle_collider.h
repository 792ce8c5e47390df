#pragma once
// A circle round a point of its object, for overlap events between small moving things. Its
// radius grows with the larger of the object's two scales.
#include "platform/engine/component.h"
#include "platform/engine/settings.h"

namespace Engine {

class CircleCollider final : public Component {
public:
    static void DeclareSettings(Settings<CircleCollider>& s) {
        s.Field("Radius", &CircleCollider::radius_)
            .Field("Offset", &CircleCollider::offset_)
            .Field("IsTrigger", &CircleCollider::isTrigger_);
    }

    [[nodiscard]] float Radius() const { return radius_; }
    void SetRadius(float radius) { radius_ = radius; }
    [[nodiscard]] bool IsTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger) { isTrigger_ = trigger; }
    [[nodiscard]] Vector2 WorldCenter() const;
    [[nodiscard]] float WorldRadius() const;
    // Touching counts as overlapping.
    [[nodiscard]] bool Overlaps(const CircleCollider& other) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float radius_ = 0.5f;
    Vector2 offset_;
    bool isTrigger_ = false;
};

}  // namespace Engine
