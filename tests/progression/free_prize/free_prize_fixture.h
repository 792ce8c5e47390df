#pragma once
// The game's prize manager in a world over the game's own resources (the prize dialog and its
// content, the localisation tables), on a clock, a notification tray, a video service and a
// network switch the test holds.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/text.h"
#include "platform/services/corrected_clock.h"
#include "platform/services/date_text.h"
#include "platform/services/notification_scheduler.h"
#include "platform/services/program_services.h"
#include "platform/services/video_ads.h"
#include "progression/free_prize/custom_free_prize_manager.h"
#include "progression/register_progression.h"
#include "tests/support/recording_analytics.h"
#include "tests/velmora/localisation/components/localised_game_fixture.h"
#include "velmora/preferences/preferences_factory.h"
#include "velmora/ui/dialogs/components/dialog_instance.h"
#include "velmora/ui/dialogs/components/dialog_manager.h"

namespace FreePrizeTest {

using namespace std::chrono_literals;
using Velmora::Preferences::PreferencesFactory;
using Velmora::UI::Dialogs::Components::DialogInstance;
using Velmora::UI::Dialogs::Components::DialogManager;

// 03/07/2018 (a Wednesday) at the given time of day, universal time; the zone is one hour east.
inline Services::UniversalTime On(int day, std::chrono::seconds timeOfDay) {
    return std::chrono::sys_days{std::chrono::year{2018} / 3 / day} + timeOfDay - 1h;
}

// A rewarded video is ready; a shown one ends when the test says how.
class FakeVideoAds final : public VideoAds::IVideoAdService {
public:
    [[nodiscard]] bool IsReady(std::string_view placement) const override {
        return ready && placement == VideoAds::RewardedPlacement;
    }
    void Show(std::string_view /*placement*/,
              std::function<void(VideoAds::ShowResult)> done) override {
        playing = std::move(done);
    }
    void End(VideoAds::ShowResult result) {
        auto done = std::exchange(playing, {});
        ASSERT_TRUE(done) << "no video is playing";
        done(result);
    }
    bool ready = true;
    std::function<void(VideoAds::ShowResult)> playing;
};

class FreePrizeTest : public VelmoraTest::LocalisedGameTest {
protected:
    using Configure = std::function<void(CustomFreePrizeManager&)>;

    FreePrizeTest() { RegisterProgressionComponents(registry); }

    void SetUp() override {
        LocalisedGameTest::SetUp();
        game->GameName = "Tangram";
        world->CreateObject("Dialogs").AddComponent<DialogManager>();
        Engine::GameObject& overlay = world->CreateObject("LoadingOverlay");
        overlay.SetActive(false);
        auto& services = world->Service<ProgramServices>();
        services.UseClock(&clock);
        services.UseNotifications(&tray);
        services.UseVideoAdService(&ads);
        services.UseReachability([this] { return online; });
        services.UseAnalytics(&analytics);
    }

    // Configured as the game's menu configures it, before it sets itself up.
    CustomFreePrizeManager& StartPrize(const Configure& configure = {}) {
        Engine::GameObject& object = world->CreateObject("FreePrizeManager");
        object.SetActive(false);
        auto& manager = object.AddComponent<CustomFreePrizeManager>();
        manager.DialogTemplate = "FreePrize";
        manager.ContentTemplate = "Dialog/Content/FreePrize";
        if (configure) configure(manager);
        object.SetActive(true);
        prize = &manager;
        return manager;
    }
    static Configure DrawValue(int value) {
        return [value](CustomFreePrizeManager& manager) {
            manager.ValueRange = {value, value + 1};
        };
    }

    // Opens the dialog and lets it come in.
    DialogInstance& Open() {
        prize->ShowFreePrizeDialog();
        Frames(30);
        DialogInstance* dialog = nullptr;
        for (DialogInstance* shown : world->FindComponents<DialogInstance>())
            if (shown->IsShown && !shown->IsClosing()) dialog = shown;
        EXPECT_NE(dialog, nullptr) << "no prize dialog is open";
        return *dialog;
    }
    // The player's OK, and the dialog gone.
    void Close(DialogInstance& dialog) {
        Engine::GameObject* ok = dialog.Owner().FindInChildren("OkButton");
        ASSERT_NE(ok, nullptr);
        ok->GetComponent<Engine::Button>()->OnClick().Invoke();
        Frames(30);
    }
    // Opens, and takes what it shows.
    void Take() { Close(Open()); }

    [[nodiscard]] static Engine::GameObject& Part(const DialogInstance& dialog,
                                                  std::string_view path) {
        Engine::GameObject* found = dialog.Owner().FindInChildren(path);
        if (found == nullptr) ADD_FAILURE() << "no " << path << " in the dialog";
        return *found;
    }
    [[nodiscard]] static std::string TextOf(const DialogInstance& dialog, std::string_view name) {
        return Part(dialog, name).GetComponent<Engine::Text>()->GetText();
    }
    // The day shown as today, 0 for none.
    [[nodiscard]] static int Today(const DialogInstance& dialog) {
        int today = 0;
        for (int day = 1; day <= 7; ++day)
            if (Part(dialog, "Day" + std::to_string(day)).FindChild("Today")->ActiveSelf())
                today = today == 0 ? day : -1;
        return today;
    }
    [[nodiscard]] static int Waiting() {
        return PreferencesFactory::GetInt("DailyLoginBonusCoins", 0);
    }
    [[nodiscard]] std::string LocalText(Services::LocalTime time) const {
        return Services::FormatDateText(time);
    }

    Services::SettableCorrectedClock clock{On(7, 10h), 60min};
    Services::DesktopNotificationScheduler tray;
    FakeVideoAds ads;
    bool online = true;
    TestSupport::RecordingAnalytics analytics;
    CustomFreePrizeManager* prize = nullptr;
};

}  // namespace FreePrizeTest
