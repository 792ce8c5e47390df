/*
 * Simulates a burst of particles in the object's position space and turns each into a square of
 * two triangles when drawn. Play fills the list, Update moves and ages the particles and drops the
 * expired ones, and Draw reads what is left. Once sent out, particles no longer follow the object.
 * Whether it lies below a canvas is asked anew each time and decides layer, order and conversion
 * to pixels.
 */
#include "platform/engine/rendering/particle_system.h"

#include <algorithm>
#include <array>

#include "platform/engine/rendering/plane_transform.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/interface_layout.h"
#include "platform/engine/view/camera.h"
#include "platform/engine/world.h"

namespace Engine {

namespace {

// Corners of a unit square round the origin with their places on the image, top-left first.
constexpr std::array<Vector2, 4> kCorners{Vector2{-0.5f, 0.5f}, Vector2{0.5f, 0.5f},
                                          Vector2{0.5f, -0.5f}, Vector2{-0.5f, -0.5f}};
// Runs in step with kCorners; v grows downwards here, so the upper corners have v 0.
constexpr std::array<Vector2, 4> kImageCorners{Vector2{0, 0}, Vector2{1, 0}, Vector2{1, 1},
                                               Vector2{0, 1}};

}  // namespace

void ParticleSystem::Awake() {
    if (playOnAwake_) Play();
}

void ParticleSystem::Play() {
    particles_.clear();
    // A negative count cast to an unsigned size would be huge; clamped, it reserves nothing and
    // the loop below does not run.
    particles_.reserve(static_cast<std::size_t>(std::max(count_, 0)));
    Random& random = GetWorld().Rand();
    const Vector2 origin = Owner().Position().XY();
    // With direction 90, the object turned by 30 and a spread of 60, angles fall between 90 and
    // 150.
    const float middle = direction_ + Owner().Rotation();
    for (int i = 0; i < count_; ++i) {
        const float angle = middle + random.Range(-spread_ / 2.0f, spread_ / 2.0f);
        particles_.push_back({origin, Rotated({startSpeed_, 0.0f}, angle)});
    }
}

void ParticleSystem::Update() {
    const float delta = GetWorld().Clock().DeltaTime();
    for (Particle& particle : particles_) {
        particle.age += delta;
        // Velocity changes before position: from rest, with gravity 10 and a delta of 0.1, the
        // first step gives a speed of -1 and a move of -0.1.
        particle.velocity.y -= gravity_ * delta;
        particle.position += particle.velocity * delta;
    }
    std::erase_if(particles_,
                  [this](const Particle& particle) { return particle.age >= lifetime_; });
}

float ParticleSystem::AlphaAt(const Particle& particle) const {
    // Also keeps a lifetime of zero out of the division below. At a quarter of its life, a
    // particle with a start alpha of 0.8 shows at 0.6.
    if (!fadeOut_ || lifetime_ <= 0.0f) return startColor_.a;
    return startColor_.a * std::clamp(1.0f - particle.age / lifetime_, 0.0f, 1.0f);
}

DrawLayer ParticleSystem::Layer() const {
    return Canvas::RootOf(Owner()) != nullptr ? DrawLayer::Interface : DrawLayer::World;
}

int ParticleSystem::SortingOrder() const {
    // In the interface the canvas orders, as it does every other interface drawable.
    const Canvas* canvas = Canvas::RootOf(Owner());
    return canvas != nullptr ? canvas->SortingOrder() : sortingOrder_;
}

// An interface object's position is its pivot in the reference units of its root canvas,
// which covers the window from its bottom-left corner.
Vector2 ParticleSystem::WindowPoint(Vector2 position, const CameraView& camera) const {
    if (Layer() == DrawLayer::World) return camera.WorldToWindow(position);
    const float scale = GetWorld().Service<InterfaceLayout>().ScaleFactorOf(Owner());
    // The window counts y downwards: at scale 2 in a window 1080 high, (100, 50) lands at (200,
    // 980).
    return {position.x * scale,
            static_cast<float>(GetWorld().GetScreen().Height()) - position.y * scale};
}

float ParticleSystem::PixelsPerUnit(const CameraView& camera) const {
    return Layer() == DrawLayer::World
               ? camera.PixelsPerUnit()
               : GetWorld().Service<InterfaceLayout>().ScaleFactorOf(Owner());
}

void ParticleSystem::Draw(DrawContext& context) {
    if (particles_.empty()) return;
    const float side = startSize_ * PixelsPerUnit(context.camera);
    vertices_.clear();
    indices_.clear();
    for (const Particle& particle : particles_) {
        const Vector2 centre = WindowPoint(particle.position, context.camera);
        Color faded = startColor_;
        faded.a = AlphaAt(particle);
        const Sdl::Colour colour = ToCanvasColour(faded, context.alpha);
        // Indices are relative to the whole batch: the third square starts at vertex 8.
        const int first = static_cast<int>(vertices_.size());
        for (std::size_t corner = 0; corner < kCorners.size(); ++corner)
            vertices_.push_back(
                {{centre.x + kCorners[corner].x * side, centre.y - kCorners[corner].y * side},
                 colour,
                 kImageCorners[corner]});
        // Both triangles share the diagonal from the first corner to the third.
        indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    const Sdl::Texture* texture =
        sprite_.empty() ? nullptr
                        : &context.canvas.Image(imagePath_.Get(GetWorld().GetResources(), sprite_));
    context.canvas.DrawGeometry(vertices_, indices_, texture);
}

std::optional<Rect> ParticleSystem::WindowBounds(const CameraView& camera) const {
    std::vector<Vector2> window;
    for (const Particle& particle : particles_)
        window.push_back(WindowPoint(particle.position, camera));
    // The box round the centres grows by half a side to take in whole squares; without particles
    // there is no box.
    return Grown(BoundsOf(window), startSize_ * PixelsPerUnit(camera) / 2.0f);
}

}  // namespace Engine
