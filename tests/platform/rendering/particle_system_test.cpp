/*
 * Fires bursts of particles and checks how long they live, where they fly and how they look when
 * drawn. Burst sets up a system without starting it; a test changes the settings it needs, calls
 * Play, runs frames and then probes the picture or the counts. Time is game time at 60 frames a
 * second. The last test puts a system below a canvas, where sizes and speeds are in canvas units
 * and drawing belongs to the interface layer.
 */
#include "platform/engine/rendering/particle_system.h"

#include <gmock/gmock.h>

#include "platform/engine/ui/canvas.h"
#include "tests/platform/rendering/rendering_fixture.h"

namespace RenderingTest {
namespace {

using Engine::ParticleSystem;
using Engine::Vector2;

class ParticleSystemTest : public DrawingFixture {
protected:
    ParticleSystem& Burst(int count, float lifetime) {
        auto& particles = Object("Particles").AddComponent<ParticleSystem>();
        particles.SetCount(count);
        particles.SetLifetime(lifetime);
        particles.SetStartColor(kGreenColor);
        particles.SetStartSize(0.6f);
        return particles;
    }
};

TEST_F(ParticleSystemTest, ABurstLivesForItsLifetime) {
    ParticleSystem& particles = Burst(12, 0.5f);
    EXPECT_FALSE(particles.IsPlaying());
    particles.Play();
    EXPECT_EQ(particles.ParticleCount(), 12);
    // The 0.5 s lifetime is 30 frames: 28 stay short of it, and 4 more pass it.
    Frames(28);
    EXPECT_TRUE(particles.IsPlaying());
    EXPECT_EQ(particles.ParticleCount(), 12);
    Frames(4);
    EXPECT_FALSE(particles.IsPlaying());
    EXPECT_EQ(At(Draw(), 0.0f, 0.0f), kBackground);
}

TEST_F(ParticleSystemTest, PlayingAgainRestartsAndStopClears) {
    ParticleSystem& particles = Burst(5, 1.0f);
    particles.Play();
    Frames(10);
    particles.Play();
    // A restart replaces the running burst, so the count is 5 and not 10.
    EXPECT_EQ(particles.ParticleCount(), 5);
    particles.Stop();
    EXPECT_FALSE(particles.IsPlaying());
}

TEST_F(ParticleSystemTest, GameTimeDrivesTheParticles) {
    ParticleSystem& particles = Burst(3, 0.5f);
    particles.Play();
    world->Clock().SetSpeed(0.0f);
    // Sixty frames would be twice the lifetime if the game clock were running.
    Frames(60);
    EXPECT_TRUE(particles.IsPlaying());
}

struct FlightCase {
    const char* name;
    float objectRotation;
    float direction;
    float speed;
    float gravity;
    Vector2 after;  // where the particles are after one second
};

class ParticleFlightTest : public ParticleSystemTest,
                           public ::testing::WithParamInterface<FlightCase> {};

TEST_P(ParticleFlightTest, ParticlesFlyAlongTheConeAndFall) {
    // The lifetime of 2 s keeps the particles alive at the probe after one second.
    ParticleSystem& particles = Burst(4, 2.0f);
    particles.SetDirection(GetParam().direction, 0.0f);
    particles.SetStartSpeed(GetParam().speed);
    particles.SetGravity(GetParam().gravity);
    // Fading would dim the colour, and the probe compares with pure green.
    particles.SetFadeOut(false);
    particles.Owner().SetLocalRotation(GetParam().objectRotation);
    particles.Play();
    Frames(60);
    const Sdl::Frame frame = Draw();
    EXPECT_EQ(At(frame, GetParam().after.x, GetParam().after.y), kGreen);
    EXPECT_EQ(At(frame, 0.0f, 0.0f), kBackground);
}

// The object's rotation adds to the direction, so 90 and 0 fly up. Falling from rest under gravity
// 2 for one second covers 2 * 1 * 1 / 2 = 1 unit.
INSTANTIATE_TEST_SUITE_P(Flights, ParticleFlightTest,
                         ::testing::Values(FlightCase{"Right", 0, 0, 3, 0, {3, 0}},
                                           FlightCase{"TurnedWithTheObject", 90, 0, 3, 0, {0, 3}},
                                           FlightCase{"Down", 0, 270, 2, 0, {0, -2}},
                                           FlightCase{"Falling", 0, 0, 0, 2, {0, -1}}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(ParticleSystemTest, ParticlesFadeOverTheirLife) {
    ParticleSystem& particles = Burst(1, 1.0f);
    particles.SetStartSpeed(0.0f);
    particles.Play();
    EXPECT_EQ(At(Draw(), 0.0f, 0.0f), kGreen);
    Frames(30);
    // Half the life is gone, so half of the full green 255 is left, about 128.
    EXPECT_THAT(At(Draw(), 0.0f, 0.0f), NearColour(Sdl::Colour{0, 128, 0, 255}));
}

// A burst in a dialog flies in the canvas's units from the object's place in the interface, and
// is drawn over the world.
TEST_F(ParticleSystemTest, BelowACanvasTheBurstLivesInTheInterface) {
    Engine::GameObject& canvas = Object("Canvas");
    canvas.AddComponent<Engine::Canvas>();
    canvas.AddRect();
    Engine::GameObject& emitter = world->CreateObject("Coins", &canvas);
    Engine::RectTransform& rect = emitter.AddRect();
    // The anchors put the emitter 0.3 across and 0.7 up, which is pixel (30, 30) counted from the
    // top left. The equal offsets below keep it centred there.
    rect.anchorMin = rect.anchorMax = {0.3f, 0.7f};
    rect.offsetMin = {-2, -2};
    rect.offsetMax = {2, 2};
    auto& particles = emitter.AddComponent<ParticleSystem>();
    particles.SetCount(3);
    particles.SetLifetime(2.0f);
    particles.SetStartColor(kGreenColor);
    // The canvas's reference square is 1440 units wide in the 100-pixel window: 14.4 a pixel.
    particles.SetStartSize(86.0f);
    particles.SetDirection(0.0f, 0.0f);
    // 288 units are 20 pixels, so one second takes the burst from x = 30 to x = 50.
    particles.SetStartSpeed(288.0f);
    particles.SetFadeOut(false);
    auto& cover = Object("WorldCover").AddComponent<ParticleSystem>();
    cover.SetCount(1);
    // Ten world units are 100 pixels, the whole window.
    cover.SetStartSize(10.0f);
    cover.SetStartSpeed(0.0f);
    cover.SetLifetime(5.0f);
    cover.SetStartColor(Engine::Color{1, 0, 0, 1});
    Frames(1);
    EXPECT_EQ(particles.Layer(), Engine::DrawLayer::Interface);
    EXPECT_EQ(cover.Layer(), Engine::DrawLayer::World);
    particles.Play();
    // The cover is played last, so the green on top comes from the layer and not from the order of
    // playing.
    cover.Play();
    Frames(60);
    const Sdl::Frame frame = Draw();
    // 30 pixels in from the left and 30 down from the top, then 20 to the right.
    EXPECT_EQ(frame.At(50, 30), kGreen) << "over the world's burst, which covers the whole window";
    // The cover keeps its fading, so its exact colour is not compared.
    EXPECT_NE(frame.At(30, 30), kGreen);
}

}  // namespace
}  // namespace RenderingTest
