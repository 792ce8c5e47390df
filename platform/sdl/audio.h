#pragma once
// Sound through SDL_mixer: the device and the clips by file path (players: audio_players.h).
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

#include "platform/sdl/clip.h"

namespace Sdl {

struct AudioSettings {
    bool openDevice = true;
    int channels = 32;  // effects that can sound at once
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

}  // namespace Sdl
