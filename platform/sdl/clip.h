#pragma once
// A sound file by path: its length, and its decoded forms for the mixer.
#include <optional>
#include <string>

#include "platform/sdl/handles.h"

namespace Sdl {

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

}  // namespace Sdl
