#pragma once
// Sound through SDL_mixer: clips by file path, and players for effects and music.
//
// Without an audio device (none opens, as on CI, or openDevice is false) everything still
// works and keeps its state, so the game behaves the same: a player that plays reports
// IsPlaying until the clip's length has passed on the audio clock (moved by Advance), or
// until stopped when it loops. A clip's length comes from its file's headers (WAV, Ogg
// Vorbis); for other files it is the decoded length with a device, and 0 without one (such
// a clip ends at once). Pitch is kept but not heard: SDL_mixer cannot change it.
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "platform/sdl/handles.h"

namespace Sdl {

struct AudioSettings {
    bool openDevice = true;
    int channels = 32;  // effects that can sound at once
};

class Clip {
public:
    // The length from the file's headers, if they tell it.
    Clip(std::string path, std::optional<double> headerSeconds, bool device);

    [[nodiscard]] const std::string& Path() const { return path_; }
    [[nodiscard]] double Seconds() const { return seconds_; }
    // Decoded on first use; null without a device or when SDL_mixer cannot read the file (one
    // warning).
    [[nodiscard]] Mix_Chunk* Chunk();
    [[nodiscard]] Mix_Music* Music();

private:
    std::string path_;
    bool device_;
    bool chunkTried_ = false;
    bool musicTried_ = false;
    ChunkHandle chunk_;
    MusicHandle music_;
    double seconds_ = 0.0;
};

// What every player shares with the audio it came from.
struct AudioState {
    bool device = false;
    double clock = 0.0;
    const void* musicOwner = nullptr;  // the player whose music SDL_mixer plays
};

class Audio {
public:
    explicit Audio(AudioSettings settings = {});
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    [[nodiscard]] bool HasDevice() const { return state_->device; }
    // Cached by path; null, with one warning naming the file, when it cannot be read.
    [[nodiscard]] std::shared_ptr<Clip> Load(const std::string& path);
    // Seconds of the audio clock, which times players without a device.
    void Advance(double seconds) { state_->clock += seconds; }
    [[nodiscard]] const std::shared_ptr<AudioState>& State() const { return state_; }

private:
    std::shared_ptr<AudioState> state_;
    std::unordered_map<std::string, std::shared_ptr<Clip>> clips_;
    std::unordered_set<std::string> missing_;
};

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
