/*
 * Gives a scene object one sound player, built on the first Play and kept afterwards. Player()
 * brings that player up to date with the public settings before each start, while the setters also
 * change a player that already exists.
 */
#include "platform/engine/audio/audio_source.h"

#include "platform/engine/audio/audio_service.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"

namespace Engine {

void AudioSource::Awake() {
    if (playOnAwake) Play();
}

Sdl::Player& AudioSource::Player() {
    auto& service = GetWorld().Service<AudioService>();
    if (!player_) {
        if (music)
            player_ = std::make_unique<Sdl::MusicPlayer>(service.Audio());
        else
            player_ = std::make_unique<Sdl::EffectPlayer>(service.Audio());
    }
    // The name is stored even when loading gave nothing, so a missing clip is not searched for
    // again at each Play.
    if (loadedClip_ != clip) {
        player_->SetClip(clip.empty() ? nullptr : service.Clip(clip));
        loadedClip_ = clip;
    }
    player_->SetVolume(volume);
    player_->SetPitch(pitch);
    player_->SetLoop(loop);
    return *player_;
}

void AudioSource::Play() {
    Sdl::Player& player = Player();
    if (player.GetClip()) player.Play();
}

void AudioSource::Stop() {
    if (player_) player_->Stop();
}

void AudioSource::SetVolume(float value) {
    volume = value;
    if (player_) player_->SetVolume(value);
}

void AudioSource::SetPitch(float value) {
    pitch = value;
    if (player_) player_->SetPitch(value);
}

void AudioSource::SetClip(std::string name) {
    // Only the name changes here; the next Play loads the clip.
    Stop();
    clip = std::move(name);
}

}  // namespace Engine
