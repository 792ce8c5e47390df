/*
 * Holds the prompt's settings as public fields that a scene fills by name through DeclareSettings.
 * Start reads them once and passes them to the RatingPrompt service, so later changes to the
 * texts, counts or delays here do not reach the prompt. The field values below apply where the
 * scene gives none.
 */
#pragma once
// Sets up the run's rating prompt from the scene: its conditions, its texts (the message picked
// at random among three), the store page and, optionally, a window of the scene's own.
#include <string>
#include <string_view>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/settings.h"
#include "progression/level_selection/rating_prompt.h"

class CustomRateBox final : public Engine::Component {
public:
    static constexpr std::string_view PlayStorePage =
        "https://play.google.com/store/apps/details?id=";
    static constexpr std::string_view AppStorePage = "https://apps.apple.com/app/id";

    // Passed on as the prompt's minLaunches condition; 0 is the default for both counts.
    int minSessionCount = 0;
    int minCustomEventsCount = 0;
    // The three delays are in hours and may be fractions; Start converts them to seconds, rounded
    // up.
    float delayAfterInstallInHours = 0.0f;
    float delayAfterLaunchInHours = 0.0f;
    float postponeCooldownInHours = 22.0f;
    bool requireInternetConnection = true;
    // The title and the button labels may each be plain text or the name of a localisation entry,
    // which is then shown instead.
    std::string title = "Like the game?";
    // Start overwrites this with one of three localised messages; it is shown itself only when the
    // picked one has no text, and then as it stands, without a lookup.
    std::string message = "Take a moment to rate us!";
    std::string rateButton = "Rate";
    std::string postponeButton = "Later";
    // Empty by default, and the prompt then gets no reject text at all.
    std::string rejectButton;
    // The store page; when empty it is made from the store identifiers (Google Play first).
    std::string storeUrl;
    // Used only when both storeUrl and playMarketAppBundleId are blank.
    std::string appStoreAppId;
    std::string playMarketAppBundleId;
    // Handed to the prompt as it is, even when the scene sets no window.
    Engine::Ref<Engine::GameObject> customUIWindow;
    bool clearOnStart = false;
    bool logDebugMessages = true;

    static void DeclareSettings(Engine::Settings<CustomRateBox>& s) {
        s.Field("minSessionCount", &CustomRateBox::minSessionCount)
            .Field("minCustomEventsCount", &CustomRateBox::minCustomEventsCount)
            .Field("delayAfterInstallInHours", &CustomRateBox::delayAfterInstallInHours)
            .Field("delayAfterLaunchInHours", &CustomRateBox::delayAfterLaunchInHours)
            .Field("postponeCooldownInHours", &CustomRateBox::postponeCooldownInHours)
            .Field("requireInternetConnection", &CustomRateBox::requireInternetConnection)
            .Field("title", &CustomRateBox::title)
            .Field("message", &CustomRateBox::message)
            .Field("rateButton", &CustomRateBox::rateButton)
            .Field("postponeButton", &CustomRateBox::postponeButton)
            .Field("rejectButton", &CustomRateBox::rejectButton)
            .Field("storeUrl", &CustomRateBox::storeUrl)
            .Field("appStoreAppId", &CustomRateBox::appStoreAppId)
            .Field("playMarketAppBundleId", &CustomRateBox::playMarketAppBundleId)
            .Field("customUIWindow", &CustomRateBox::customUIWindow)
            .Field("clearOnStart", &CustomRateBox::clearOnStart)
            .Field("logDebugMessages", &CustomRateBox::logDebugMessages);
    }

    // Builds the address afresh from the three store fields at each call; empty when they are all
    // blank.
    [[nodiscard]] std::string StoreAddress() const;

protected:
    void Start() override;
};
