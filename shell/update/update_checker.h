#pragma once
// The update check: once per run of the game it asks the version endpoint for the latest
// published version and, when the installed one is older, offers it in a dialog: "Update" opens
// the game's store page and asks no more for this version, "Later" asks again at the first check
// more than a day later, "Never" asks no more for this version. The answers of the dialog only
// set flags, which the component handles on its next frame.
#include <string>
#include <string_view>

#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/engine/settings.h"

class UpdateChecker final : public Engine::Component {
public:
    static constexpr std::string_view TypeNameFull = "UpdateChecker";
    static constexpr std::string_view KeyLatestNumber = "CheckAppVersionLatestNumber";
    static constexpr std::string_view KeyLatestDate = "CheckAppVersionLatestDate";
    static constexpr std::string_view UpdateDialog = "UpdateDialog";

    // The version endpoint; a path ("/version") is taken below the game's backend address.
    // Empty: no check.
    std::string AndroidUrl = "/version";
    // Another platform's store identifiers, unused on the desktop.
    std::string iTunesAppName;
    std::string iTunesCountry;
    // The game's page in the store, opened by "Update".
    std::string StoreUrl;

    // The latest version number received.
    int versionCode = 0;
    bool stop = false;
    bool pause = false;

    static void DeclareSettings(Engine::Settings<UpdateChecker>& s) {
        s.Field("AndroidUrl", &UpdateChecker::AndroidUrl)
            .Field("iTunesAppName", &UpdateChecker::iTunesAppName)
            .Field("iTunesCountry", &UpdateChecker::iTunesCountry)
            .Field("StoreUrl", &UpdateChecker::StoreUrl);
    }

    // The last one created.
    [[nodiscard]] static UpdateChecker* Instance() { return instance_.Get(); }

    void CheckForUpdate(const std::string& url, const std::string& dialogTitle,
                        const std::string& dialogMessage);
    // The newest version the player chose about is older than the one received.
    [[nodiscard]] bool ShouldCheckForUpdate() const;
    // No "later" stored, or it is more than a day ago.
    [[nodiscard]] bool ExpiredDateCheckForUpdate() const;
    void StopCheckForUpdate();
    void PauseCheckForUpdate();
    void Action(bool stopChecking, bool pauseChecking);
    static void PositiveClick();
    static void NegativeClick();

    [[nodiscard]] bool Checking() const { return checking_; }
    // How often this run offered the update.
    [[nodiscard]] int Offered() const { return offered_; }

protected:
    void Awake() override { instance_ = this; }
    void Start() override;
    void Update() override;
    void OnDestroy() override {
        if (instance_.Get() == this) instance_.Reset();
    }

private:
    void Answered(long status, const std::string& body, const std::string& failure,
                  const std::string& dialogTitle, const std::string& dialogMessage);
    void Offer(const std::string& dialogTitle, const std::string& dialogMessage);

    bool checking_ = false;
    int offered_ = 0;
    inline static Engine::Ref<UpdateChecker> instance_;
};
