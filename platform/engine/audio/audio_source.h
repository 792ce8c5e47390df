#pragma once
// A sound source on a scene object: a clip by resource name, volume, pitch, loop; music
// streams (one at a time), effects mix.
#include <memory>
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/settings.h"
#include "platform/sdl/audio_players.h"

namespace Engine {

class AudioSource final : public Component {
public:
    std::string clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool playOnAwake = false;
    bool music = false;

    static void DeclareSettings(Settings<AudioSource>& s) {
        s.Field("Clip", &AudioSource::clip)
            .Field("Volume", &AudioSource::volume)
            .Field("Pitch", &AudioSource::pitch)
            .Field("Loop", &AudioSource::loop)
            .Field("PlayOnAwake", &AudioSource::playOnAwake)
            .Field("Music", &AudioSource::music);
    }

    void Play();
    void Stop();
    [[nodiscard]] bool IsPlaying() const { return player_ && player_->IsPlaying(); }
    void SetVolume(float value);
    void SetPitch(float value);
    // Changes the clip (by resource name); a playing sound stops.
    void SetClip(std::string name);

protected:
    void Awake() override;
    void OnDisable() override { Stop(); }

private:
    Sdl::Player& Player();

    std::unique_ptr<Sdl::Player> player_;
    std::string loadedClip_;
};

}  // namespace Engine
