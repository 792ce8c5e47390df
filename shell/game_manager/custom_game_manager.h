#pragma once
// The game's own game manager: besides the framework's set-up it records the start dates and
// counts starts, grows the level list by the levels added so far, follows the device language
// until the player chooses one, keeps the come-back reminders scheduled as the notifications
// switch says, migrates old scores, restores the lives, caps the volumes, and goes on from the
// start scene to the first scene.
#include <array>
#include <string>
#include <string_view>

#include "platform/engine/settings.h"
#include "velmora/game_structure/game_manager.h"
#include "velmora/messaging/base_message.h"
#include "velmora/messaging/subscription.h"

class CustomGameManager : public Velmora::GameStructure::GameManager {
public:
    static constexpr std::string_view TypeNameFull = "CustomGameManager";
    // Days after the latest start on whose evenings a come-back reminder fires.
    static constexpr std::array<int, 4> notificationDays{2, 5, 8, 30};
    // At or below this the music does not play.
    static constexpr float SilentVolume = 0.1f;

    // The background music clip.
    std::string defaultAudio;
    // Where the start scene goes on to once the game is set up.
    std::string FirstScene;
    // The configured level count, before the levels added as the player advanced.
    int StartupLevels = 0;

    static void DeclareSettings(Engine::Settings<CustomGameManager>& s);

    // None when no game manager of this kind is active.
    [[nodiscard]] static CustomGameManager* Instance();

    void GameSetup() override;
    void SaveState() override;
    void GameDestroy() override;

    // The whole set-up again, after the preferences were replaced by restored progress.
    void ResetGame();
    void ResetDefaultSound() override;
    // Room for an advert banner in pixels, by screen height and density.
    [[nodiscard]] int CalculateBannerHeight() const;
    // The device's interface language as the localisation tables name it ("German").
    [[nodiscard]] static std::string DeviceLanguage();

protected:
    void Start() override;

private:
    void CountLevels();
    // True on the very first start.
    bool RecordStart() const;
    void FollowDeviceLanguage() const;
    void Subscribe();
    void Unsubscribe();
    void RegisterReminders() const;
    void MigrateScores() const;
    void RestoreLives(bool firstStart) const;
    void CapVolumes();
    bool OnLocalisationChanged(const Velmora::Messaging::BaseMessage& message);

    Velmora::Messaging::Subscription localisationChanged_;
    Velmora::Messaging::Subscription notificationsChanged_;
    // The scene the set-up ran in: only from there does the game go on to the first scene.
    std::string startScene_;
    bool levelsCounted_ = false;
};
