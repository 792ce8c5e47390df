/*
 * Decodes a sound file through SDL_mixer on demand, with one attempt each for the chunk and music
 * forms. The length comes from the headers if given, else from decoding the chunk in the
 * constructor, else it is 0.
 */
#include "platform/sdl/clip.h"

#include "platform/log/log.h"

namespace Sdl {
namespace {

// For files whose headers tell nothing: the decoded length in the device's format.
double DecodedSeconds(const Mix_Chunk* chunk) {
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    if (chunk == nullptr || Mix_QuerySpec(&frequency, &format, &channels) == 0) {
        return 0.0;
    }
    // 44100 Hz, stereo, 16 bit: 176400 bytes a second, so 352800 decoded bytes last 2.0 s.
    const int bytesPerSecond = frequency * channels * SDL_AUDIO_BITSIZE(format) / 8;
    return bytesPerSecond > 0 ? static_cast<double>(chunk->alen) / bytesPerSecond : 0.0;
}

}  // namespace

Clip::Clip(std::string path, std::optional<double> headerSeconds, bool device)
    : path_(std::move(path)), device_(device) {
    seconds_ = headerSeconds ? *headerSeconds : device ? DecodedSeconds(Chunk()) : 0.0;
}

Mix_Chunk* Clip::Chunk() {
    if (device_ && !chunkTried_) {
        // Set before loading, so a failed file is neither retried nor warned about again.
        chunkTried_ = true;
        chunk_.reset(Mix_LoadWAV(path_.c_str()));
        if (!chunk_) {
            Engine::Log().warn("Cannot play the sound '{}': {}", path_, Mix_GetError());
        }
    }
    return chunk_.get();
}

Mix_Music* Clip::Music() {
    if (device_ && !musicTried_) {
        musicTried_ = true;
        music_.reset(Mix_LoadMUS(path_.c_str()));
        if (!music_) {
            Engine::Log().warn("Cannot play the music '{}': {}", path_, Mix_GetError());
        }
    }
    return music_.get();
}

}  // namespace Sdl
