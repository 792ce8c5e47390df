#pragma once
// The world's sound: clips by resource name ("Audio/Effects/Collect" is a .ogg or .wav file
// under resources/), a pool of effect players that are reused once free, and the audio clock
// moved every frame so that players keep their state without a device.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/world.h"
#include "platform/sdl/audio.h"
#include "platform/sdl/audio_players.h"

namespace Engine {

class AudioService final : public WorldService {
public:
    explicit AudioService(World& world);

    // Opens the sound device (the program does; tests and headless runs stay silent).
    void Open(Sdl::AudioSettings settings);
    [[nodiscard]] Sdl::Audio& Audio();

    // None, with one warning, when the resource is missing.
    [[nodiscard]] std::shared_ptr<Sdl::Clip> Clip(std::string_view name);
    // Plays the clip on a free effect player; the player, or none when the clip is missing.
    Sdl::EffectPlayer* PlayEffect(std::string_view name, float volume = 1.0f, float pitch = 1.0f);
    [[nodiscard]] std::size_t EffectPlayerCount() const { return effects_.size(); }

private:
    World& world_;
    std::unique_ptr<Sdl::Audio> audio_;
    std::vector<std::unique_ptr<Sdl::EffectPlayer>> effects_;
};

}  // namespace Engine
