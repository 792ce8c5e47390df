#pragma once
// The game's real lives dialogs over a game manager and a dialog manager, on the game's real
// resources and localisation, with a corrected clock the test sets, a video service and a
// network it controls, and the screen views and friend requests recorded.
#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/ui/text.h"
#include "platform/services/corrected_clock.h"
#include "platform/services/date_text.h"
#include "platform/services/program_services.h"
#include "platform/services/video_ads.h"
#include "progression/lives/friend_requests.h"
#include "progression/register_progression.h"
#include "tests/support/recording_analytics.h"
#include "tests/velmora/localisation/components/localised_game_fixture.h"
#include "velmora/game_structure/players/object_model/player.h"
#include "velmora/preferences/preferences_factory.h"
#include "velmora/ui/dialogs/components/dialog_instance.h"
#include "velmora/ui/dialogs/components/dialog_manager.h"

namespace LivesDialogsTest {

using namespace std::chrono_literals;
using Velmora::Preferences::PreferencesFactory;
using Velmora::UI::Dialogs::Components::DialogInstance;
using Velmora::UI::Dialogs::Components::DialogManager;

// A video service with one placement ready; a shown video ends when the test says how.
class FakeVideoAds final : public VideoAds::IVideoAdService {
public:
    [[nodiscard]] bool IsReady(std::string_view placement) const override {
        return placement == readyPlacement;
    }
    void Show(std::string_view placement, std::function<void(VideoAds::ShowResult)> done) override {
        shown.emplace_back(placement);
        playing = std::move(done);
    }
    void End(VideoAds::ShowResult result) {
        auto done = std::exchange(playing, {});
        ASSERT_TRUE(done) << "no video is playing";
        done(result);
    }

    std::string readyPlacement = std::string(VideoAds::RewardedPlacement);
    std::vector<std::string> shown;
    std::function<void(VideoAds::ShowResult)> playing;
};

class LivesDialogs : public VelmoraTest::LocalisedGameTest {
protected:
    // 23:30 universal time is already the next day on the device: the free lives count local
    // days.
    static constexpr auto kZone = 60min;
    static Services::UniversalTime StartTime() {
        return std::chrono::sys_days{std::chrono::year{2024} / 3 / 7} + 23h + 30min;
    }

    LivesDialogs() { RegisterProgressionComponents(registry); }

    void SetUp() override {
        LocalisedGameTest::SetUp();
        Engine::GameObject& dialogs = world->CreateObject("Dialogs");
        dialogs.AddComponent<DialogManager>();
        auto& services = world->Service<ProgramServices>();
        services.UseClock(&clock);
        services.UseVideoAdService(&ads);
        services.UseReachability([this] { return online; });
        services.UseAnalytics(&analytics);
        world->Service<FriendRequests>().UseAskForLife(
            [this](const std::vector<std::string>& userIds) { requests.push_back(userIds); });
    }

    // Opened as the game opens it, and started.
    DialogInstance& Open(std::string_view templateName) {
        DialogInstance* dialog = DialogManager::Instance()->Show(templateName);
        EXPECT_NE(dialog, nullptr);
        Frames(1);
        return *dialog;
    }
    // The dialogs open now, by the name of the template they came from, oldest first.
    [[nodiscard]] std::vector<std::string> OpenDialogs() const {
        std::vector<std::string> names;
        for (const DialogInstance* dialog :
             world->FindComponents<DialogInstance>(Engine::Inactive::Include))
            if (dialog->IsShown && !dialog->IsClosing()) names.push_back(TemplateOf(*dialog));
        return names;
    }
    [[nodiscard]] DialogInstance* OpenDialog(std::string_view templateName) const {
        for (DialogInstance* dialog :
             world->FindComponents<DialogInstance>(Engine::Inactive::Include))
            if (dialog->IsShown && !dialog->IsClosing() && TemplateOf(*dialog) == templateName)
                return dialog;
        return nullptr;
    }
    [[nodiscard]] static std::string TemplateOf(const DialogInstance& dialog) {
        std::string name = dialog.Owner().Name();
        if (const auto clone = name.find("(Clone)"); clone != std::string::npos) name.resize(clone);
        return name;
    }
    [[nodiscard]] static std::string TextOf(const DialogInstance& dialog, std::string_view part) {
        const Engine::GameObject* object = dialog.Owner().FindInChildren(part);
        const auto* text = object != nullptr ? object->GetComponent<Engine::Text>() : nullptr;
        return text != nullptr ? text->GetText() : "<none>";
    }
    // What a key shows in the current language (the key itself while it has no text).
    [[nodiscard]] static std::string Shown(std::string_view key) {
        return Store::Get(key).value_or(std::string(key));
    }
    [[nodiscard]] Velmora::GameStructure::PlayerItem& Player() const { return *game->Player(); }

    // The last free life by video, as the local time text the game stores.
    static void StoreFreeLives(Services::LocalTime when, int count) {
        PreferencesFactory::SetString("FreeLivesDateTime", Services::FormatDateText(when));
        PreferencesFactory::SetInt("FreeLivesTodayCount", count);
    }
    [[nodiscard]] Services::LocalTime LocalNow() const { return clock.Now(); }

    Services::SettableCorrectedClock clock{StartTime(), kZone};
    FakeVideoAds ads;
    bool online = true;
    TestSupport::RecordingAnalytics analytics;
    std::vector<std::vector<std::string>> requests;
};

}  // namespace LivesDialogsTest
