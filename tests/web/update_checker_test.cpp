/*
 * Tests when the game offers an update, by starting it again and again in fresh worlds against a
 * version endpoint. Each Start replaces the world, waits for the checker's request and leaves the
 * offer, if any, on screen; Answer then presses one of its buttons. Clock, preferences and opened
 * addresses belong to the fixture and are installed in every new world, so what the player chose
 * in one start affects the next. The tests read stored choices through a second preferences object
 * on the same folder.
 */
#include "shell/update/update_checker.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/data_folder.h"
#include "platform/engine/engine_preferences.h"
#include "platform/services/corrected_clock.h"
#include "platform/services/date_text.h"
#include "platform/services/program_services.h"
#include "platform/services/web_requests.h"
#include "shell/register_shell.h"
#include "tests/online/backend_test_support.h"
#include "tests/velmora/localisation/components/localised_game_fixture.h"
#include "velmora/ui/dialogs/components/dialog_instance.h"
#include "velmora/ui/dialogs/components/dialog_manager.h"

namespace {

using namespace std::chrono_literals;
using Velmora::UI::Dialogs::Components::DialogInstance;
using Velmora::UI::Dialogs::Components::DialogManager;

// A version endpoint that answers what the test says.
class VersionEndpoint {
public:
    VersionEndpoint() {
        // One request per connection, so stopping the server does not have to wait on an idle one.
        server_.set_keep_alive_max_count(1);
        server_.Get("/version", [this](const httplib::Request&, httplib::Response& response) {
            ++asked;
            response.set_content(body, "application/json");
        });
        // The port is fixed here, before the thread exists, so Url can be used as soon as the
        // constructor returns.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }
    ~VersionEndpoint() {
        // Stopping makes the listening call return, which lets the join end; the thread must be
        // joined before its std::thread is destroyed.
        server_.stop();
        thread_.join();
    }
    // The handler and the thread hold this object's address, so a copy would answer from the wrong
    // one.
    VersionEndpoint(const VersionEndpoint&) = delete;
    VersionEndpoint& operator=(const VersionEndpoint&) = delete;

    [[nodiscard]] std::string Url() const {
        return "http://127.0.0.1:" + std::to_string(port_) + "/version";
    }

    // A plain string that the server's thread reads, so set it only between starts, when no
    // request is under way.
    std::string body;
    // Atomic because the server's thread counts while the test reads.
    std::atomic<int> asked{0};

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

class UpdateCheck : public VelmoraTest::LocalisedGameTest {
protected:
    // The tests publish numbers around this one: 12 and 13 are newer, 10 is older.
    static constexpr int kInstalled = 11;

    UpdateCheck() { RegisterShellComponents(registry); }

    void SetUp() override {
        LocalisedGameTest::SetUp();
        world->CreateObject("Dialogs").AddComponent<DialogManager>();
        Install(*world);
    }
    void TearDown() override {
        // The world goes first, while the requests, clock and preferences its services point at
        // still exist.
        world.reset();
        requests.WaitAll(5s);
    }
    void Install(Engine::World& into) {
        auto& services = into.Service<ProgramServices>();
        services.UseWebRequests(&requests);
        services.UseBackendUrl(OnlineTest::ServerUrl());
        services.UseInstalledVersionCode(kInstalled);
        services.UseClock(&clock);
        services.UseEnginePreferences(&preferences);
        services.UseOpenUrl([this](std::string_view url) { opened.emplace_back(url); });
    }

    // A start of the game: a new world whose checker asks `url` just before its first frame.
    UpdateChecker& Start(const std::string& url) {
        // The old world goes before the new one is built, and with it the checker returned by the
        // previous Start. A returned reference is therefore valid only until the next call.
        world.reset();
        world = std::make_unique<Engine::World>(resources, registry, 7);
        // Calls the base version on purpose: this class's own SetUp would add a second
        // DialogManager and install the services twice.
        LocalisedGameTest::SetUp();
        world->CreateObject("Dialogs").AddComponent<DialogManager>();
        Install(*world);
        Engine::GameObject& holder = world->CreateObject("Controllers");
        // Inactive until both addresses are set, since the checker takes its address when it
        // starts.
        holder.SetActive(false);
        auto& checker = holder.AddComponent<UpdateChecker>();
        checker.AndroidUrl = url;
        checker.StoreUrl = "https://tangram.example/download";
        holder.SetActive(true);
        Frames(1);
        const auto end = std::chrono::steady_clock::now() + 10s;
        // The deadline uses the real clock; the fixture's settable clock stands still during the
        // wait. Only requests are polled here, and the two frames after the loop give the offer
        // time to appear.
        while (checker.Checking() && std::chrono::steady_clock::now() < end) {
            requests.Poll();
            std::this_thread::sleep_for(2ms);
        }
        EXPECT_FALSE(checker.Checking()) << "the answer came";
        Frames(2);
        return checker;
    }
    // Null when no offer is open. One that is closing does not count, so an answered offer is not
    // found again.
    [[nodiscard]] DialogInstance* Offer() const {
        for (DialogInstance* dialog :
             world->FindComponents<DialogInstance>(Engine::Inactive::Include))
            if (dialog->IsShown && !dialog->IsClosing() &&
                dialog->Owner().Name().starts_with(UpdateChecker::UpdateDialog))
                return dialog;
        return nullptr;
    }
    // Takes the button as a pointer to member, so one helper serves Yes, No and Cancel. The frames
    // after the press let the answer take effect before the test looks at the store.
    void Answer(void (DialogInstance::*button)()) {
        DialogInstance* dialog = Offer();
        ASSERT_NE(dialog, nullptr);
        (dialog->*button)();
        Frames(30);
    }
    // Built anew from the folder, so it shows what was really written and not what the live
    // preferences hold in memory.
    [[nodiscard]] Engine::EnginePreferences Reloaded() const {
        return Engine::EnginePreferences(storeFolder);
    }

    Services::WebRequests requests;
    Services::SettableCorrectedClock clock{
        std::chrono::sys_days{std::chrono::year{2026} / 5 / 4} + 9h, 0min};
    // The order of these three matters: the folder is built from the temporary one and the
    // preferences from the folder, and they are destroyed in reverse.
    TestSupport::TemporaryFolder storeData{"engine"};
    Engine::DataFolder storeFolder{storeData.Path()};
    Engine::EnginePreferences preferences{storeFolder};
    std::vector<std::string> opened;
};

TEST_F(UpdateCheck, ANewerPublishedVersionIsOfferedAndAnEqualOrOlderOneIsNot) {
    VersionEndpoint endpoint;
    const struct {
        int published;
        bool offered;
    } cases[] = {{kInstalled + 1, true}, {kInstalled, false}, {kInstalled - 1, false}};
    // Nobody answers the offer of the first case; the next Start discards it with its world, so
    // the later cases begin with no dialog open.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.published);
        endpoint.body = nlohmann::json{
            {"versionCode", c.published},
            {"versionName", "1.x"},
            {"success",
             "true"}}.dump();
        const UpdateChecker& checker = Start(endpoint.Url());
        // The published number is kept even when it leads to no offer.
        EXPECT_EQ(checker.versionCode, c.published);
        EXPECT_EQ(Offer() != nullptr, c.offered);
        EXPECT_EQ(checker.Offered(), c.offered ? 1 : 0);
    }
}

TEST_F(UpdateCheck, LaterAsksAgainOnlyMoreThanADayLater) {
    VersionEndpoint endpoint;
    endpoint.body = R"({"versionCode": 12, "versionName": "1.2", "success": "true"})";
    Start(endpoint.Url());
    Answer(&DialogInstance::DoneNo);
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(Reloaded().GetString(UpdateChecker::KeyLatestDate),
              Services::FormatDateText(clock.Now()))
        << "kept in the engine store";
    // "Later" stores the date only. With the number still 0, the same version can be offered
    // again.
    EXPECT_EQ(Reloaded().GetInt(UpdateChecker::KeyLatestNumber), 0);

    // The clock starts at 09:00. Ten hours later it is 19:00 the same day and nothing is offered;
    // 15 more make 25 hours, 10:00 the next day, and the offer returns.
    clock.Advance(10h);
    Start(endpoint.Url());
    EXPECT_EQ(Offer(), nullptr) << "the same day";
    clock.Advance(15h);
    Start(endpoint.Url());
    EXPECT_NE(Offer(), nullptr) << "the next day, more than a day after";
    // One request per start: the waiting period holds back the offer, not the question to the
    // server.
    EXPECT_EQ(endpoint.asked, 3);
}

TEST_F(UpdateCheck, UpdateOpensTheStoreAndIsNotOfferedAgainUntilANewerVersion) {
    VersionEndpoint endpoint;
    // The number alone is enough; the name and the success entry may be missing.
    endpoint.body = R"({"versionCode": 12})";
    Start(endpoint.Url());
    Answer(&DialogInstance::DoneYes);
    EXPECT_EQ(opened, std::vector<std::string>{"https://tangram.example/download"});
    EXPECT_EQ(Reloaded().GetInt(UpdateChecker::KeyLatestNumber), 12);

    // Three days rule out the one-day wait, so only the stored number 12 can hold the offer back.
    // Publishing 13 then brings it back without moving the clock.
    clock.Advance(72h);
    Start(endpoint.Url());
    EXPECT_EQ(Offer(), nullptr) << "12 was chosen about";
    endpoint.body = R"({"versionCode": 13})";
    Start(endpoint.Url());
    EXPECT_NE(Offer(), nullptr);
}

TEST_F(UpdateCheck, NeverStopsTheOffersOfThisVersionWithoutOpeningTheStore) {
    VersionEndpoint endpoint;
    endpoint.body = R"({"versionCode": 12})";
    Start(endpoint.Url());
    Answer(&DialogInstance::DoneCancel);
    EXPECT_TRUE(opened.empty());
    // Cancel stores the version just as Yes does; the difference is that no address is opened.
    EXPECT_EQ(Reloaded().GetInt(UpdateChecker::KeyLatestNumber), 12);
    clock.Advance(72h);
    Start(endpoint.Url());
    EXPECT_EQ(Offer(), nullptr);
}

TEST_F(UpdateCheck, AnswersThatAreNotAVersionEndTheCheckSilently) {
    VersionEndpoint endpoint;
    // Each body fails at another step: empty, not JSON, not an object, no number given, a number
    // written as text, and a number far too large for an int. All must leave versionCode at 0.
    for (const char* body : {"", "not json", "[12]", R"({"versionName": "1.2"})",
                             R"({"versionCode": "12"})", R"({"versionCode": 1e99})"}) {
        SCOPED_TRACE(body);
        endpoint.body = body;
        const UpdateChecker& checker = Start(endpoint.Url());
        EXPECT_EQ(Offer(), nullptr);
        EXPECT_EQ(checker.versionCode, 0);
    }
}

TEST_F(UpdateCheck, AnUnreachableEndpointOrAnEmptyAddressAsksNothingAndOffersNothing) {
    const UpdateChecker& refused =
        Start("http://127.0.0.1:" + std::to_string(OnlineTest::ClosedPort()) + "/version");
    EXPECT_EQ(Offer(), nullptr);
    EXPECT_EQ(refused.versionCode, 0);
    const UpdateChecker& none = Start("");
    EXPECT_FALSE(none.Checking());
    EXPECT_EQ(requests.Pending(), 0u) << "no request at all";
    EXPECT_EQ(Offer(), nullptr);
}

TEST_F(UpdateCheck, TheBackendsPublishedVersionIsAskedBelowItsAddress) {
    const auto published = ServerTest::SharedServer().Admin({"set-version", "12", "1.2.0"});
    ASSERT_EQ(published.exitCode, 0);
    // An address starting with a slash is joined to the backend's own address, which Install has
    // set. The server was told 12 just before, one above the installed 11.
    const UpdateChecker& checker = Start("/version");
    EXPECT_EQ(checker.versionCode, 12);
    EXPECT_NE(Offer(), nullptr);
}

}  // namespace
