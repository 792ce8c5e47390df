#pragma once
// A running game with a boost controller on a clock the test sets, a small localisation table,
// and the dialogs and coin-market openings the controller asked for.
#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/services/corrected_clock.h"
#include "platform/services/program_services.h"
#include "progression/boosts/boost_controller.h"
#include "progression/boosts/messages/boost_dialog_hidden.h"
#include "progression/boosts/messages/boost_item_purchased.h"
#include "progression/boosts/messages/boost_used_message.h"
#include "tests/velmora/game_fixture.h"
#include "tests/velmora/localisation/localisation_fixture.h"
#include "velmora/game_structure/players/object_model/player.h"

namespace BoostTest {

using namespace std::chrono_literals;
using Velmora::Localisation::LocaliseText;

// 7 March 2024, 10:00 universal time; the zone is one hour ahead.
inline Services::UniversalTime StartTime() {
    return std::chrono::sys_days{std::chrono::year{2024} / 3 / 7} + 10h;
}

inline const char* kTable =
    "KEY,English,German\n"
    "Boost.ScarabName,Scarab,Skarabäus\n"
    "Boost.ScarabDescr,{0} scarabs,{0} Skarabäen\n"
    "Boost.KingTutName,Pyramid,Pyramide\n"
    "Text.Coins,{0} coins,{0} Münzen\n";

class BoostControllerTest : public VelmoraTest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        host.resources["Default/Localisation"] = kTable;
        LocaliseText::SetHost(&host);
        StartGame(WithLevels(3));
        ListenToBoostMessages();
    }

    // The controller on its own object; `build` adds the shop's objects before it sets up.
    BoostController& StartController(const std::function<void(BoostController&)>& build = {}) {
        Engine::GameObject& object = world->CreateObject("BoostController");
        object.SetActive(false);
        auto& controller = object.AddComponent<BoostController>();
        world->Service<ProgramServices>().UseClock(&clock);
        controller.ShowDialog = [this](const DialogRequest& request) {
            dialogs.push_back(request);
        };
        controller.OpenMarket = [this] { ++marketOpenings; };
        if (build) build(controller);
        object.SetActive(true);
        return controller;
    }
    BoostController& RestartController() {
        RestartGame();
        ListenToBoostMessages();
        return StartController();
    }
    void ListenToBoostMessages() {
        recorder.Listen<BoostItemPurchased>();
        recorder.Listen<BoostUsedMessage>();
        recorder.Listen<BoostDialogHidden>();
    }

    [[nodiscard]] static Velmora::GameStructure::PlayerItem& Player() {
        return *GameManager::Instance()->Player();
    }
    // The message names the bus delivered by the next frame.
    std::vector<std::string> Delivered() {
        Frames(1);
        std::vector<std::string> names;
        for (const std::string& text : std::exchange(recorder.Texts, {}))
            names.push_back(text.substr(0, text.find(':')));
        return names;
    }

    Velmora::Localisation::FakeLocalisationHost host;
    Services::SettableCorrectedClock clock{StartTime(), 60min};
    std::vector<DialogRequest> dialogs;
    int marketOpenings = 0;
};

}  // namespace BoostTest
