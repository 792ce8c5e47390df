/*
 * Plays clips through SDL_mixer or, without a device or anything to play on it, only tracks when
 * they would end. Play stops the player's own sound, tries the mixer and otherwise notes the time
 * of the shared clock. An effect takes a channel that the mixer may later give to another sound,
 * while music is a single stream whose current player is recorded in the shared state.
 */
#include "platform/sdl/audio_players.h"

#include <algorithm>
#include <cmath>

#include "platform/log/log.h"

namespace Sdl {

void Player::SetClip(std::shared_ptr<Clip> clip) {
    if (clip != clip_) {
        // Stops before the old clip is released, as this player may hold the last reference to it.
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
    // A 2-second clip started at clock 10 plays until the clock reaches 12; a looping one until it
    // is stopped.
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
        Engine::Log().warn("No free channel for '{}'", clip_->Path());
        return;
    }
    // Set only once a channel is held: a null chunk sends IsPlaying to the silent bookkeeping,
    // which Stop has already ended.
    chunk_ = chunk;
    ApplyVolume();
}

void EffectPlayer::Stop() {
    // IsPlaying also checks that the channel still has this player's chunk, so a sound that took
    // over the channel with another chunk is not cut off.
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
    // Also clears musicOwner, which would otherwise keep the address of a destroyed player.
    Stop();
}

void MusicPlayer::Play() {
    Stop();
    if (!clip_) {
        return;
    }
    // The previous owner is not told: its IsPlaying turns false because the owner is now another
    // player.
    state_->musicOwner = this;
    Mix_Music* music = state_->device ? clip_->Music() : nullptr;
    Mix_VolumeMusic(MixerVolume());
    // Music counts plays, so 1 is once; Mix_PlayChannel counts extra repeats, so there 0 is once.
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
