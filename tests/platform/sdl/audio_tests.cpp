/*
 * Checks sound players first without a device, where playing is a matter of time alone, and then
 * on SDL's mixer. A clip is loaded through an Audio and handed to an effect or music player made
 * with that same Audio, whose clock is moved by Advance, so no test has to wait. SetUp writes the
 * sound files before a test loads them. The device fixture reuses those files but loads them
 * through device, not audio.
 */
#include <gtest/gtest.h>

#include "platform/sdl/audio_players.h"
#include "tests/platform/sdl/headless.h"
#include "tests/platform/sdl/sound_files.h"

namespace Sdl {
namespace {

// Without a device: the state game logic relies on, timed by the audio clock.
class SilentAudioTest : public HeadlessTest {
protected:
    void SetUp() override {
        // The jump really holds half a second of sound; the theme is only headers that claim
        // 132300 samples at 44100 Hz, thus 3 seconds.
        WriteFile(jump.Path(), SilentWav(22050, 1, 0.5));
        WriteFile(theme.Path(), VorbisHeaders(44100, 44100 * 3));
    }

    ScratchFile jump{"jump.wav"};
    ScratchFile theme{"theme.ogg"};
    Audio audio{AudioSettings{false, 8}};
};

TEST_F(SilentAudioTest, ClipsAreCachedWithTheirLength) {
    EXPECT_FALSE(audio.HasDevice());
    const auto clip = audio.Load(jump.Path());
    ASSERT_NE(clip, nullptr);
    EXPECT_DOUBLE_EQ(clip->Seconds(), 0.5);
    EXPECT_EQ(audio.Load(jump.Path()), clip);
    EXPECT_DOUBLE_EQ(audio.Load(theme.Path())->Seconds(), 3.0);
}

TEST_F(SilentAudioTest, EffectPlaysForTheLengthOfItsClip) {
    EffectPlayer player(audio);
    player.SetClip(audio.Load(jump.Path()));
    EXPECT_FALSE(player.IsPlaying());
    player.Play();
    EXPECT_TRUE(player.IsPlaying());
    audio.Advance(0.49);
    EXPECT_TRUE(player.IsPlaying());
    audio.Advance(0.02);
    EXPECT_FALSE(player.IsPlaying());
    player.Play();  // again from the start
    // The clock is now 0.81 seconds past the first Play; the sound still counts as playing only
    // because its 0.5 seconds began anew.
    audio.Advance(0.3);
    EXPECT_TRUE(player.IsPlaying());
}

TEST_F(SilentAudioTest, LoopingMusicPlaysUntilStopped) {
    MusicPlayer music(audio);
    music.SetClip(audio.Load(theme.Path()));
    music.SetLoop(true);
    music.Play();
    // More than 33 rounds of the 3-second theme.
    audio.Advance(100.0);
    EXPECT_TRUE(music.IsPlaying());
    music.Stop();
    EXPECT_FALSE(music.IsPlaying());
}

TEST_F(SilentAudioTest, ChangingTheClipStopsTheSound) {
    EffectPlayer player(audio);
    player.SetClip(audio.Load(theme.Path()));
    player.Play();
    player.SetClip(audio.Load(jump.Path()));
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(SilentAudioTest, VolumeIsClampedAndPitchIsKept) {
    EffectPlayer player(audio);
    EXPECT_EQ(player.Volume(), 1.0f);
    player.SetVolume(1.5f);
    EXPECT_EQ(player.Volume(), 1.0f);
    player.SetVolume(-1.0f);
    EXPECT_EQ(player.Volume(), 0.0f);
    player.SetPitch(1.25f);
    EXPECT_EQ(player.Pitch(), 1.25f);
}

TEST_F(SilentAudioTest, MissingSoundWarnsOnceAndIsSilence) {
    WarningCapture warnings;
    EXPECT_EQ(audio.Load("no/such/sound.wav"), nullptr);
    // The failed load is remembered, so this call returns null again without a second warning.
    EXPECT_EQ(audio.Load("no/such/sound.wav"), nullptr);
    EXPECT_EQ(warnings.Count("no/such/sound.wav"), 1);
    EffectPlayer player(audio);
    player.SetClip(nullptr);
    player.Play();
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(SilentAudioTest, FileOfUnknownFormatHasNoLength) {
    ScratchFile odd("odd.mp3");
    WriteFile(odd.Path(), {1, 2, 3, 4});
    EffectPlayer player(audio);
    player.SetClip(audio.Load(odd.Path()));
    // A file that exists gives a clip even when its length is unknown, unlike a missing one, but
    // playing it ends at once.
    ASSERT_NE(player.GetClip(), nullptr);
    player.Play();
    EXPECT_FALSE(player.IsPlaying());
}

// SDL's dummy driver gives a device that plays into nothing, as on a machine without sound.
class DeviceAudioTest : public SilentAudioTest {
protected:
    void SetUp() override {
        SilentAudioTest::SetUp();
        if (!device.HasDevice()) {
            // A skip during SetUp also keeps the test body from running.
            GTEST_SKIP() << "no audio device, not even SDL's dummy one";
        }
    }

    Audio device;
};

TEST_F(DeviceAudioTest, EffectPlaysOnTheMixerUntilStopped) {
    EffectPlayer effect(device);
    effect.SetClip(device.Load(jump.Path()));
    EXPECT_DOUBLE_EQ(effect.GetClip()->Seconds(), 0.5);
    ASSERT_NE(effect.GetClip()->Chunk(), nullptr);
    effect.Play();
    EXPECT_TRUE(effect.IsPlaying());
    // With -1, Mix_Playing counts the busy channels of the whole mixer, so a sound left running
    // elsewhere would show up here.
    EXPECT_EQ(Mix_Playing(-1), 1);
    effect.Stop();
    EXPECT_FALSE(effect.IsPlaying());
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(DeviceAudioTest, ClipTheMixerCannotDecodeKeepsItsStateSilently) {
    WarningCapture warnings;
    MusicPlayer music(device);
    music.SetClip(device.Load(theme.Path()));  // headers only: nothing to decode
    music.Play();
    EXPECT_EQ(warnings.Count(theme.Path()), 1);
    EXPECT_TRUE(music.IsPlaying());
    // The state follows the clock and the 3 seconds given in the headers, although nothing is
    // heard.
    device.Advance(3.1);
    EXPECT_FALSE(music.IsPlaying());
}

TEST_F(DeviceAudioTest, AnotherMusicTakesOverTheMixer) {
    ScratchFile song("song.wav");
    WriteFile(song.Path(), SilentWav(22050, 2, 2.0));
    MusicPlayer first(device);
    MusicPlayer second(device);
    // Both players use the same file, and loads are cached, so the music's owner must be told by
    // player and not by clip.
    first.SetClip(device.Load(song.Path()));
    second.SetClip(device.Load(song.Path()));
    first.Play();
    EXPECT_TRUE(first.IsPlaying());
    second.Play();
    EXPECT_TRUE(second.IsPlaying());
    EXPECT_FALSE(first.IsPlaying());
    first.Stop();  // no longer its music: leaves the other playing
    EXPECT_TRUE(second.IsPlaying());
}

}  // namespace
}  // namespace Sdl
