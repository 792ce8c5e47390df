#pragma once
// Sound sources: volume, pitch, loop, a clip, and play, stop, is-playing (audio.h tells how
// they behave without a device).
#include <memory>

#include "platform/sdl/audio.h"

namespace Sdl {

// Volume, pitch, loop and the clip of one sound source, and its state without a device.
class Player {
public:
    explicit Player(const Audio& audio) : state_(audio.State()) {}
    virtual ~Player() = default;
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // Starts the clip from its beginning, stopping this player's earlier sound.
    virtual void Play() = 0;
    virtual void Stop() = 0;
    [[nodiscard]] virtual bool IsPlaying() const = 0;

    // Stops the sound of the clip it replaces.
    void SetClip(std::shared_ptr<Clip> clip);
    [[nodiscard]] const std::shared_ptr<Clip>& GetClip() const { return clip_; }
    // Clamped to [0, 1].
    void SetVolume(float volume);
    [[nodiscard]] float Volume() const { return volume_; }
    void SetPitch(float pitch) { pitch_ = pitch; }
    [[nodiscard]] float Pitch() const { return pitch_; }
    void SetLoop(bool loop) { loop_ = loop; }
    [[nodiscard]] bool Loop() const { return loop_; }

protected:
    // Hands a new volume to the mixer while the sound plays.
    virtual void ApplyVolume() {}
    // The silent bookkeeping, used when the device cannot play the clip.
    void StartSilently();
    void StopSilently() { silentlyPlaying_ = false; }
    [[nodiscard]] bool PlayingSilently() const;
    [[nodiscard]] int MixerVolume() const;

    std::shared_ptr<AudioState> state_;
    std::shared_ptr<Clip> clip_;

private:
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    bool silentlyPlaying_ = false;
    double startedAt_ = 0.0;
};

// Plays its clip on a free mixer channel; several effect players sound together.
class EffectPlayer final : public Player {
public:
    using Player::Player;
    ~EffectPlayer() override;
    EffectPlayer(const EffectPlayer&) = delete;
    EffectPlayer& operator=(const EffectPlayer&) = delete;

    void Play() override;
    void Stop() override;
    [[nodiscard]] bool IsPlaying() const override;

private:
    void ApplyVolume() override;

    int channel_ = -1;
    const Mix_Chunk* chunk_ = nullptr;  // what the channel was given, to tell it is still ours
};

// Streams its clip as SDL_mixer's one music: playing music stops any other music player, with
// or without a device.
class MusicPlayer final : public Player {
public:
    using Player::Player;
    ~MusicPlayer() override;
    MusicPlayer(const MusicPlayer&) = delete;
    MusicPlayer& operator=(const MusicPlayer&) = delete;

    void Play() override;
    void Stop() override;
    [[nodiscard]] bool IsPlaying() const override;

private:
    void ApplyVolume() override;
    [[nodiscard]] bool OwnsMusic() const { return state_->musicOwner == this; }

    bool onMixer_ = false;  // else kept silently
};

}  // namespace Sdl
