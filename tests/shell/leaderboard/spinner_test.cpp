// The leaderboard's waiting sign: shown and hidden by the list, turning only while shown.
#include "shell/leaderboard/spinner.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/ui/image.h"
#include "tests/platform/ui/ui_fixture.h"

namespace UiTest {
namespace {

constexpr float kStep =
    Spinner::kDegreesPerSecond * static_cast<float>(Engine::GameClock::kFixedStep);

// A list with its sign, hidden as the dialog's template has it.
class WaitingSign : public InterfaceTest {
protected:
    WaitingSign() {
        Engine::GameObject& list = Box("List", canvas, {0.5f, 0.5f}, {600, 400});
        Engine::GameObject& child = Box("Spinner", list, {0.5f, 0.5f}, {120, 120});
        image = &child.AddComponent<Engine::Image>();
        child.SetActive(false);
        spinner = &list.AddComponent<Spinner>();
    }
    // How far the sign turned over the frames.
    float TurnOver(int frames) {
        const float before = image->Turn();
        Frames(frames);
        return image->Turn() - before;
    }

    Engine::GameObject& canvas = MakeCanvas();
    Engine::Image* image = nullptr;
    Spinner* spinner = nullptr;
};

TEST_F(WaitingSign, TurnsClockwiseAtAnEvenPaceWhileShown) {
    spinner->Show();  // before the first frame, as a list that asks at once
    Frames(1);
    for (int frame = 0; frame < 5; ++frame) EXPECT_NEAR(TurnOver(1), kStep, 1e-3f) << frame;
    // After a long wait it still turns by the same step, within one turn.
    Frames(3000);
    const float step = TurnOver(1);
    EXPECT_TRUE(std::abs(step - kStep) < 1e-3f || std::abs(step - kStep - 360.0f) < 1e-3f) << step;
    EXPECT_LT(std::abs(image->Turn()), 360.0f);
}

TEST_F(WaitingSign, StandsStillWhileHiddenAndGoesOnWhenShownAgain) {
    EXPECT_EQ(TurnOver(10), 0.0f) << "never shown";
    spinner->Show();
    Frames(10);
    spinner->Hide();
    const float stopped = image->Turn();
    EXPECT_NE(stopped, 0.0f);
    EXPECT_EQ(TurnOver(10), 0.0f);
    spinner->Show();
    EXPECT_NEAR(TurnOver(1), kStep, 1e-3f);
}

TEST_F(WaitingSign, TurnsWhileTheGameClockIsStopped) {
    world->Clock().SetSpeed(0.0f);
    spinner->Show();
    Frames(1);
    EXPECT_NEAR(TurnOver(1), kStep, 1e-3f);
}

}  // namespace
}  // namespace UiTest
