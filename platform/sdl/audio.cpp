/*
 * Opens the mixer device, loads clips by path and closes the device again. Whether a device opened
 * is recorded in a state object shared with the players, so a failed opening leads to silent
 * running instead of an error. Load consults the cache first, then the paths that failed before,
 * and only then the disk.
 */
#include "platform/sdl/audio.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "platform/log/log.h"
#include "platform/sdl/clip_length.h"

namespace Sdl {
namespace {

constexpr int kFrequency = 44100;
constexpr int kBufferSamples = 1024;

// No value means the file could not be opened; an empty file gives an empty vector.
std::optional<std::vector<std::uint8_t>> ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(file), {});
}

bool OpenDevice(const AudioSettings& settings) {
    if (!settings.openDevice) {
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Engine::Log().warn("No audio ({}); the game runs silent", SDL_GetError());
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, kBufferSamples) != 0) {
        Engine::Log().warn("No audio device ({}); the game runs silent", Mix_GetError());
        // Undone here because the destructor cleans up only when a device opened.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(settings.channels);
    return true;
}

}  // namespace

Audio::Audio(AudioSettings settings) : state_(std::make_shared<AudioState>()) {
    state_->device = OpenDevice(settings);
}

Audio::~Audio() {
    if (state_->device) {
        // Playback stops and the cached clips are let go while the mixer is still open; -1 halts
        // every channel.
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        clips_.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    // Players that outlive the audio fall back to silent bookkeeping.
    state_->device = false;
}

std::shared_ptr<Clip> Audio::Load(const std::string& path) {
    if (const auto found = clips_.find(path); found != clips_.end()) {
        return found->second;
    }
    if (missing_.contains(path)) {
        return nullptr;
    }
    const auto bytes = ReadFile(path);
    if (!bytes) {
        Engine::Log().warn("Missing sound '{}'", path);
        // Remembered for the life of this object: a file that appears later is still reported as
        // missing.
        missing_.insert(path);
        return nullptr;
    }
    return clips_.emplace(path, std::make_shared<Clip>(path, ClipSeconds(*bytes), state_->device))
        .first->second;
}

}  // namespace Sdl
