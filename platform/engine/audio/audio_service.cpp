/*
 * Plays sounds by resource name: Clip finds and loads the file, and PlayEffect puts it on a pooled
 * player. Both go through Audio(), which makes an output without a device on first use, so they
 * work before Open too. The audio clock follows unscaled time and so does not stop with game time.
 */
#include "platform/engine/audio/audio_service.h"

#include <algorithm>

#include "platform/engine/log.h"
#include "platform/engine/resources.h"

namespace Engine {

AudioService::AudioService(World& world) : world_(world) {
    world_.AddFrameStep(FramePhase::AfterUpdate,
                        [this] { Audio().Advance(world_.Clock().UnscaledDeltaTime()); });
}

void AudioService::Open(Sdl::AudioSettings settings) {
    // These players were built on the old Audio, so they go before it is replaced.
    effects_.clear();
    audio_ = std::make_unique<Sdl::Audio>(settings);
}

Sdl::Audio& AudioService::Audio() {
    if (!audio_) audio_ = std::make_unique<Sdl::Audio>(Sdl::AudioSettings{.openDevice = false});
    return *audio_;
}

std::shared_ptr<Sdl::Clip> AudioService::Clip(std::string_view name) {
    const auto path = world_.GetResources().Locate(name, {".ogg", ".wav", ""});
    if (!path) {
        Log().warn("the sound \"{}\" is missing", name);
        return nullptr;
    }
    return Audio().Load(path->string());
}

Sdl::EffectPlayer* AudioService::PlayEffect(std::string_view name, float volume, float pitch) {
    auto clip = Clip(name);
    if (!clip) return nullptr;
    auto free = std::find_if(effects_.begin(), effects_.end(),
                             [](const auto& player) { return !player->IsPlaying(); });
    // The pool grows only when every player is busy.
    if (free == effects_.end()) {
        effects_.push_back(std::make_unique<Sdl::EffectPlayer>(Audio()));
        free = effects_.end() - 1;
    }
    Sdl::EffectPlayer& player = **free;
    player.SetClip(std::move(clip));
    player.SetVolume(volume);
    player.SetPitch(pitch);
    player.Play();
    // The pool still owns the player and gives it to a later effect once it is free.
    return &player;
}

}  // namespace Engine
