/*
 * Tests the backend probe against real sockets but with a clock that the tests move by hand.
 * Answers are delivered only while the test polls the WebRequests, so each test alternates between
 * polling for a count of answers and asking for the state. ProbesSent and AnswersHeard show when a
 * probe goes out and when its result is in. Each test declares the requests and the clock before
 * the BackendReachability, which uses both and so has to be destroyed first.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "platform/services/backend_reachability.h"
#include "platform/services/web_requests.h"
#include "tests/online/backend_test_support.h"

namespace {

using namespace std::chrono_literals;
using Services::BackendReachability;
using Services::ReachabilitySettings;
using Services::WebRequests;

// Polls as frames do until `done` holds; false on time up.
bool PollUntil(WebRequests& requests, const std::function<bool()>& done,
               std::chrono::milliseconds limit = 10s) {
    // Measured on the real clock and not on ProbeClock, which stands still unless a test moves it.
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        // Polled before the condition is asked, so an answer delivered in this round is seen at
        // once.
        requests.Poll();
        if (done()) return true;
        std::this_thread::sleep_for(2ms);
    }
    return false;
}

// Time for the probe that moves only when a test adds to now, so intervals pass without waiting.
// The function it gives out points back at this object, which must therefore stay in place for as
// long as the function is used.
struct ProbeClock {
    std::chrono::steady_clock::time_point now = std::chrono::steady_clock::now();
    std::function<std::chrono::steady_clock::time_point()> Function() {
        return [this] { return now; };
    }
};

// The timeout of 500 ms runs in real time and keeps the test with a silent server short. The clock
// is taken by reference, since a copy would not follow the test's changes.
ReachabilitySettings Probe(const std::string& server, ProbeClock& clock) {
    ReachabilitySettings settings;
    settings.probeUrl = server + "/version";
    settings.timeout = 500ms;
    settings.now = clock.Function();
    return settings;
}

TEST(BackendReachability, ARunningServerIsReachableOnceItsAnswerHasCome) {
    WebRequests requests;
    ProbeClock clock;
    BackendReachability reachability(requests, Probe(OnlineTest::ServerUrl(), clock));
    // False stands for "not known yet" as well as for "unreachable"; AnswersHeard tells the two
    // apart.
    EXPECT_FALSE(reachability.IsReachable()) << "no answer yet: asking never waits";
    ASSERT_TRUE(PollUntil(requests, [&] { return reachability.AnswersHeard() == 1; }));
    EXPECT_TRUE(reachability.IsReachable());
}

TEST(BackendReachability, ARefusedConnectionOrASilentServerIsUnreachable) {
    OnlineTest::SilentListener silent;
    const std::string addresses[] = {"http://127.0.0.1:" + std::to_string(OnlineTest::ClosedPort()),
                                     silent.Url()};
    for (const std::string& address : addresses) {
        SCOPED_TRACE(address);
        WebRequests requests;
        ProbeClock clock;
        BackendReachability reachability(requests, Probe(address, clock));
        const auto start = std::chrono::steady_clock::now();
        // Nothing asks or updates before this, so it is construction that sends the first probe. A
        // refused connection and a timeout both count as an answer heard, otherwise this would run
        // into its 5 s limit.
        ASSERT_TRUE(PollUntil(
            requests, [&] { return reachability.AnswersHeard() == 1; }, 5s))
            << "the short timeout ends the probe";
        // Well above the 500 ms timeout, to allow for a slow machine, yet below the polling limit.
        EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
        EXPECT_FALSE(reachability.IsReachable());
    }
}

TEST(BackendReachability, AsksAgainAfterTheIntervalAndFollowsAServerThatGoes) {
    TestSupport::TemporaryFolder data("reach");
    // A server of its own, because this test stops it and the shared one must stay up for others.
    // Its data folder is declared first and so is removed last.
    ServerTest::ServerProcess server(data.Path());
    server.Start();
    WebRequests requests;
    ProbeClock clock;
    BackendReachability reachability(
        requests, Probe("http://127.0.0.1:" + std::to_string(server.Port()), clock));
    ASSERT_TRUE(PollUntil(requests, [&] { return reachability.AnswersHeard() == 1; }));
    ASSERT_TRUE(reachability.IsReachable());

    server.Stop();
    // The hand-moved clock has not advanced, so this update finds the interval still running and
    // sends nothing. After 5 s are added the next one sends probe 2, and a further update holds
    // back because probe 2 has no answer yet.
    reachability.Update();
    EXPECT_EQ(reachability.ProbesSent(), 1) << "the interval has not passed";
    clock.now += 5s;
    reachability.Update();
    EXPECT_EQ(reachability.ProbesSent(), 2);
    reachability.Update();
    EXPECT_EQ(reachability.ProbesSent(), 2) << "one probe at a time";
    ASSERT_TRUE(PollUntil(requests, [&] { return reachability.AnswersHeard() == 2; }));
    // The failed second probe replaces the earlier good answer.
    EXPECT_FALSE(reachability.IsReachable());
}

TEST(BackendReachability, AskingAfterTheAnswerHasGrownOldProbesOnDemand) {
    WebRequests requests;
    ProbeClock clock;
    BackendReachability reachability(requests, Probe(OnlineTest::ServerUrl(), clock));
    ASSERT_TRUE(PollUntil(requests, [&] { return reachability.AnswersHeard() == 1; }));
    (void)reachability.IsReachable();
    EXPECT_EQ(reachability.ProbesSent(), 1) << "a fresh answer is given as it is";
    // At age zero the question sent no probe; at 1.5 s it sends one but still returns the old
    // answer at once. The caller thus never waits, and hears the new state only after a later
    // poll.
    clock.now += 1500ms;
    EXPECT_TRUE(reachability.IsReachable()) << "the last answer, while the new probe is out";
    EXPECT_EQ(reachability.ProbesSent(), 2);
    // Even the explicit request respects the limit of one probe at a time.
    reachability.CheckNow();
    EXPECT_EQ(reachability.ProbesSent(), 2) << "one is on its way already";
}

// The inner block destroys the BackendReachability at once, with its first probe still out, while
// requests and clock live on. The answer's handler must then not touch the destroyed object.
TEST(BackendReachability, AnAnswerArrivingAfterTheProbeHasEndedIsDropped) {
    WebRequests requests;
    ProbeClock clock;
    { BackendReachability reachability(requests, Probe(OnlineTest::ServerUrl(), clock)); }
    EXPECT_TRUE(requests.WaitAll(10s)) << "the answer arrives and finds nobody, without a crash";
}

}  // namespace
