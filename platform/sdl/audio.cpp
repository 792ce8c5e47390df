#include "platform/sdl/audio.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "platform/sdl/clip_length.h"

namespace Sdl {
namespace {

constexpr int kFrequency = 44100;
constexpr int kBufferSamples = 1024;

std::optional<std::vector<std::uint8_t>> ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(file), {});
}

// For files whose headers tell nothing: the decoded length in the device's format.
double DecodedSeconds(const Mix_Chunk* chunk) {
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    if (chunk == nullptr || Mix_QuerySpec(&frequency, &format, &channels) == 0) {
        return 0.0;
    }
    const int bytesPerSecond = frequency * channels * SDL_AUDIO_BITSIZE(format) / 8;
    return bytesPerSecond > 0 ? static_cast<double>(chunk->alen) / bytesPerSecond : 0.0;
}

bool OpenDevice(const AudioSettings& settings) {
    if (!settings.openDevice) {
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        spdlog::warn("No audio ({}); the game runs silent", SDL_GetError());
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, kBufferSamples) != 0) {
        spdlog::warn("No audio device ({}); the game runs silent", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(settings.channels);
    return true;
}

}  // namespace

Clip::Clip(std::string path, std::optional<double> headerSeconds, bool device)
    : path_(std::move(path)), device_(device) {
    seconds_ = headerSeconds ? *headerSeconds : device ? DecodedSeconds(Chunk()) : 0.0;
}

Mix_Chunk* Clip::Chunk() {
    if (device_ && !chunkTried_) {
        chunkTried_ = true;
        chunk_.reset(Mix_LoadWAV(path_.c_str()));
        if (!chunk_) {
            spdlog::warn("Cannot play the sound '{}': {}", path_, Mix_GetError());
        }
    }
    return chunk_.get();
}

Mix_Music* Clip::Music() {
    if (device_ && !musicTried_) {
        musicTried_ = true;
        music_.reset(Mix_LoadMUS(path_.c_str()));
        if (!music_) {
            spdlog::warn("Cannot play the music '{}': {}", path_, Mix_GetError());
        }
    }
    return music_.get();
}

Audio::Audio(AudioSettings settings) : state_(std::make_shared<AudioState>()) {
    state_->device = OpenDevice(settings);
}

Audio::~Audio() {
    if (state_->device) {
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
        spdlog::warn("Missing sound '{}'", path);
        missing_.insert(path);
        return nullptr;
    }
    return clips_.emplace(path, std::make_shared<Clip>(path, ClipSeconds(*bytes), state_->device))
        .first->second;
}

void Player::SetClip(std::shared_ptr<Clip> clip) {
    if (clip != clip_) {
        Stop();
        clip_ = std::move(clip);
    }
}

void Player::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolume();
}

void Player::StartSilently() {
    silentlyPlaying_ = clip_ != nullptr;
    startedAt_ = state_->clock;
}

bool Player::PlayingSilently() const {
    return silentlyPlaying_ && clip_ && (loop_ || state_->clock - startedAt_ < clip_->Seconds());
}

int Player::MixerVolume() const {
    return static_cast<int>(std::lround(volume_ * MIX_MAX_VOLUME));
}

EffectPlayer::~EffectPlayer() {
    Stop();
}

void EffectPlayer::Play() {
    Stop();
    Mix_Chunk* chunk = state_->device && clip_ ? clip_->Chunk() : nullptr;
    if (chunk == nullptr) {
        StartSilently();
        return;
    }
    channel_ = Mix_PlayChannel(-1, chunk, Loop() ? -1 : 0);
    if (channel_ < 0) {
        spdlog::warn("No free channel for '{}'", clip_->Path());
        return;
    }
    chunk_ = chunk;
    ApplyVolume();
}

void EffectPlayer::Stop() {
    if (IsPlaying() && channel_ >= 0) {
        Mix_HaltChannel(channel_);
    }
    channel_ = -1;
    chunk_ = nullptr;
    StopSilently();
}

bool EffectPlayer::IsPlaying() const {
    if (chunk_ == nullptr) {
        return PlayingSilently();
    }
    return state_->device && Mix_Playing(channel_) != 0 && Mix_GetChunk(channel_) == chunk_;
}

void EffectPlayer::ApplyVolume() {
    if (chunk_ != nullptr && IsPlaying()) {
        Mix_Volume(channel_, MixerVolume());
    }
}

MusicPlayer::~MusicPlayer() {
    Stop();
}

void MusicPlayer::Play() {
    Stop();
    if (!clip_) {
        return;
    }
    state_->musicOwner = this;
    Mix_Music* music = state_->device ? clip_->Music() : nullptr;
    Mix_VolumeMusic(MixerVolume());
    onMixer_ = music != nullptr && Mix_PlayMusic(music, Loop() ? -1 : 1) == 0;
    if (!onMixer_) {
        StartSilently();
    }
}

void MusicPlayer::Stop() {
    if (OwnsMusic()) {
        if (onMixer_ && state_->device) {
            Mix_HaltMusic();
        }
        state_->musicOwner = nullptr;
    }
    onMixer_ = false;
    StopSilently();
}

bool MusicPlayer::IsPlaying() const {
    if (!OwnsMusic()) {
        return false;
    }
    return onMixer_ ? state_->device && Mix_PlayingMusic() != 0 : PlayingSilently();
}

void MusicPlayer::ApplyVolume() {
    if (OwnsMusic() && onMixer_ && state_->device) {
        Mix_VolumeMusic(MixerVolume());
    }
}

}  // namespace Sdl
