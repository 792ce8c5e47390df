#pragma once
// A burst of small squares (flat colour, or an image resource as a sprite's): Play sends Count
// particles out from the object's position, each in a random direction within Spread degrees
// round Direction (turned with the object; 90 is up), at StartSpeed world units a second. They
// fall with Gravity, fade out over their Lifetime if FadeOut is set, and are gone after it.
// Simulated in the world's game time; sizes are world units and do not scale with the object.
// Below a canvas the burst belongs to the interface: speeds, sizes and gravity are then in the
// canvas's reference units, and it is drawn with the interface, in its place among the
// canvas's children.
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/rendering/image_resource.h"
#include "platform/engine/settings.h"
#include "platform/engine/view/drawable.h"

namespace Engine {

class ParticleSystem final : public Component, public Drawable {
public:
    static void DeclareSettings(Settings<ParticleSystem>& s) {
        s.Field("Count", &ParticleSystem::count_)
            .Field("Lifetime", &ParticleSystem::lifetime_)
            .Field("StartSpeed", &ParticleSystem::startSpeed_)
            .Field("Direction", &ParticleSystem::direction_)
            .Field("Spread", &ParticleSystem::spread_)
            .Field("StartSize", &ParticleSystem::startSize_)
            .Field("StartColor", &ParticleSystem::startColor_)
            .Field("FadeOut", &ParticleSystem::fadeOut_)
            .Field("Gravity", &ParticleSystem::gravity_)
            .Field("Sprite", &ParticleSystem::sprite_)
            .Field("PlayOnAwake", &ParticleSystem::playOnAwake_)
            .Field("SortingOrder", &ParticleSystem::sortingOrder_);
    }

    // Starts a new burst; particles of an earlier one are dropped.
    void Play();
    void Stop() { particles_.clear(); }
    // While particles of the last burst live.
    [[nodiscard]] bool IsPlaying() const { return !particles_.empty(); }
    [[nodiscard]] int ParticleCount() const { return static_cast<int>(particles_.size()); }

    void SetCount(int count) { count_ = count; }
    void SetLifetime(float seconds) { lifetime_ = seconds; }
    void SetStartSpeed(float speed) { startSpeed_ = speed; }
    // The middle of the cone in degrees counter-clockwise from the object's x axis, and its width.
    void SetDirection(float degrees, float spread) {
        direction_ = degrees;
        spread_ = spread;
    }
    void SetStartSize(float size) { startSize_ = size; }
    void SetStartColor(Color color) { startColor_ = color; }
    void SetFadeOut(bool fade) { fadeOut_ = fade; }
    void SetGravity(float gravity) { gravity_ = gravity; }

    void Draw(DrawContext& context) override;
    [[nodiscard]] DrawLayer Layer() const override;
    [[nodiscard]] int SortingOrder() const override;
    [[nodiscard]] std::optional<Rect> WindowBounds(const CameraView& camera) const override;

protected:
    void Awake() override;
    void Update() override;

private:
    struct Particle {
        Vector2 position;
        Vector2 velocity;
        float age = 0.0f;
    };

    [[nodiscard]] float AlphaAt(const Particle& particle) const;
    // Where a particle shows, in window pixels, and the pixels of one unit of its sizes.
    [[nodiscard]] Vector2 WindowPoint(Vector2 position, const CameraView& camera) const;
    [[nodiscard]] float PixelsPerUnit(const CameraView& camera) const;

    int count_ = 20;
    float lifetime_ = 1.0f;
    float startSpeed_ = 2.0f;
    float direction_ = 90.0f;
    float spread_ = 360.0f;
    float startSize_ = 0.2f;
    Color startColor_;
    bool fadeOut_ = true;
    float gravity_ = 0.0f;
    std::string sprite_;
    bool playOnAwake_ = false;
    int sortingOrder_ = 0;

    std::vector<Particle> particles_;
    ImagePathCache imagePath_;
    std::vector<Sdl::Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace Engine
