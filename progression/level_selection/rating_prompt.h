#pragma once
// The game's own rating prompt, one per run: it counts the game's launches and the custom
// events the game reports in the engine preferences, and asks the player to rate the game once
// its conditions hold. Rate opens the store page, later waits for the cool-down, no (where the
// prompt has that button) keeps it quiet for good, as a rating does.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "velmora/ui/dialogs/components/dialog_instance.h"

class RatingPrompt final : public Engine::WorldService {
public:
    static constexpr std::string_view TemplateName = "RateBoxDialog";
    static constexpr std::string_view KeyLaunches = "RateBox.Launches";
    static constexpr std::string_view KeyCustomEvents = "RateBox.CustomEvents";
    static constexpr std::string_view KeyInstalledAt = "RateBox.InstalledAt";
    static constexpr std::string_view KeyPostponedAt = "RateBox.PostponedAt";
    static constexpr std::string_view KeyRated = "RateBox.Rated";
    static constexpr std::string_view KeyDeclined = "RateBox.Declined";

    struct Conditions {
        int minLaunches = 0;
        int minCustomEvents = 0;
        std::int64_t delayAfterInstallSeconds = 0;
        std::int64_t delayAfterLaunchSeconds = 0;
        std::int64_t postponeCooldownSeconds = 0;
        bool requireInternet = true;
    };
    struct Texts {
        std::string title;
        std::string message;
        std::string rate;
        std::string postpone;
        // None: the prompt has no reject button.
        std::optional<std::string> reject;
    };

    explicit RatingPrompt(Engine::World& world) : world_(world) {}

    // The first call of a run counts a launch and notes the install time when none is stored;
    // later calls (the menu opened again) only replace the settings. `clear` forgets what was
    // stored before. Without a window the prompt opens its dialog template.
    void Initialise(std::string storeUrl, const Conditions& conditions, Texts texts,
                    Engine::Ref<Engine::GameObject> window = {}, bool clear = false);

    void AddCustomEvent();
    // Whether the conditions hold now, the player has neither rated nor declined, and no prompt
    // is showing.
    [[nodiscard]] bool IsDue() const;
    // Shows the prompt when it is due; false when it showed nothing.
    bool ShowIfDue();

    [[nodiscard]] bool IsInitialised() const { return initialised_; }
    [[nodiscard]] const std::string& StoreUrl() const { return storeUrl_; }
    [[nodiscard]] const Conditions& GetConditions() const { return conditions_; }
    [[nodiscard]] const Texts& GetTexts() const { return texts_; }

private:
    void Answered(const Velmora::UI::Dialogs::Components::DialogInstance& dialog);
    void LabelButtons(Engine::GameObject& dialog) const;
    [[nodiscard]] std::int64_t Now() const;
    [[nodiscard]] std::optional<std::int64_t> StoredTime(std::string_view key) const;

    Engine::World& world_;
    bool initialised_ = false;
    std::string storeUrl_;
    Conditions conditions_;
    Texts texts_;
    Engine::Ref<Engine::GameObject> window_;
    std::int64_t launchedAt_ = 0;
    Engine::Ref<Velmora::UI::Dialogs::Components::DialogInstance> showing_;
};
