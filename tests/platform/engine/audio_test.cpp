/*
 * Plays effects and a clip through a world over a temporary folder and checks when a sound counts
 * as over. The fixture writes one silent file, a quarter of a second long, which the tests name by
 * its path without the extension. Time passes by running frames and not by waiting, so the frame
 * counts have to fit that length.
 */
#include <gmock/gmock.h>

#include "engine_fixture.h"
#include "platform/engine/audio/audio_service.h"
#include "platform/engine/audio/audio_source.h"
#include "platform/engine/log.h"
#include "tests/platform/sdl/sound_files.h"

namespace EngineTest {
namespace {

// Without a sound device the players keep their state, so the game behaves as with sound.
class WorldAudio : public WorldTest {
protected:
    WorldAudio() {
        std::filesystem::create_directories(folder.Path() / "Audio/Effects");
        Sdl::WriteFile((folder.Path() / "Audio/Effects/Collect.wav").string(),
                       Sdl::SilentWav(22050, 1, 0.25));
    }
    // Initialised before the constructor body, so the service is fetched before the sound file
    // exists. The reference must not be used once TearDown has reset the world.
    Engine::AudioService& audio = world->Service<Engine::AudioService>();
};

TEST_F(WorldAudio, AnEffectPlayerIsReusedOnceItsSoundHasEnded) {
    ASSERT_NE(audio.PlayEffect("Audio/Effects/Collect"), nullptr);
    ASSERT_NE(audio.PlayEffect("Audio/Effects/Collect"), nullptr);
    EXPECT_EQ(audio.EffectPlayerCount(), 2U) << "two sounds at once need two players";
    Frames(20);
    Sdl::EffectPlayer* again = audio.PlayEffect("Audio/Effects/Collect", 0.5f);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->IsPlaying());
    EXPECT_FLOAT_EQ(again->Volume(), 0.5f);
    EXPECT_EQ(audio.EffectPlayerCount(), 2U) << "a free player is taken again";
}

TEST_F(WorldAudio, AMissingSoundIsSilenceAndOneWarning) {
    Engine::LogCapture log;
    EXPECT_EQ(audio.PlayEffect("Audio/Effects/Nothing"), nullptr);
    EXPECT_EQ(log.CountContaining("Audio/Effects/Nothing"), 1);
}

TEST_F(WorldAudio, ASourcePlaysItsClipUntilItsLengthHasPassed) {
    auto& source = world->CreateObject("Jump").AddComponent<Engine::AudioSource>();
    source.clip = "Audio/Effects/Collect";
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    Frames(10);
    EXPECT_TRUE(source.IsPlaying());
    Frames(10);
    EXPECT_FALSE(source.IsPlaying()) << "a quarter of a second has passed";
    // Sixty frames outlast the clip several times over, so only looping can keep it playing.
    source.loop = true;
    source.Play();
    Frames(60);
    EXPECT_TRUE(source.IsPlaying());
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
}

}  // namespace
}  // namespace EngineTest
