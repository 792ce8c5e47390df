// The count badge of an in-level boost button follows purchases, grants and uses.
#include "progression/boosts/boost_button.h"

#include <gtest/gtest.h>

#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/text.h"
#include "tests/progression/boosts/boost_fixture.h"

namespace BoostTest {
namespace {

// The colours a template gives its boost button.
constexpr Engine::Color kSand{0.97f, 0.91f, 0.78f, 1.0f};
// The three template colours differ from one another, so a check can tell which of the button's
// colours was changed.
constexpr Engine::Color kPressed{0.85f, 0.78f, 0.62f, 1.0f};
constexpr Engine::Color kDisabled{0.5f, 0.4f, 0.3f, 0.6f};

class BoostButtonTest : public BoostControllerTest {
protected:
    BoostButton& StartButton(std::string key) {
        Engine::GameObject& object = world->CreateObject("Boost");
        // Kept inactive while it is put together: the button reads its key and badge when it
        // wakes, so both must be set before the object is activated.
        object.SetActive(false);
        object.AddComponent<Engine::Image>();
        object.AddComponent<Engine::Button>().SetColors(kSand, kPressed, kDisabled);
        // The badge starts active with an empty text, the state in which a button with an unknown
        // key is left.
        Engine::GameObject& badge = world->CreateObject("Badge", &object);
        world->CreateObject("Text", &badge).AddComponent<Engine::Text>();
        auto& button = object.AddComponent<BoostButton>();
        button.name = std::move(key);
        button.StarObject = &badge;
        object.SetActive(true);
        return button;
    }
    [[nodiscard]] static bool BadgeShown(const BoostButton& button) {
        // Asks for the badge's own flag, so hiding the button around it does not make the badge
        // count as hidden.
        return button.StarObject->ActiveSelf();
    }
    [[nodiscard]] static const Engine::Button& ButtonOf(const BoostButton& button) {
        return *button.Owner().GetComponent<Engine::Button>();
    }
    [[nodiscard]] static std::string Badge(const BoostButton& button) {
        return button.StarObject->FindChild("Text")->GetComponent<Engine::Text>()->GetText();
    }
};

TEST_F(BoostButtonTest, ShowsTheCountOwned) {
    StartController();  // the starting gift: 1 pyramid
    const BoostButton& button = StartButton("pyramid");
    EXPECT_TRUE(BadgeShown(button));
    EXPECT_EQ(Badge(button), "x1");
}

TEST_F(BoostButtonTest, FollowsUsesAndPurchasesWithoutReopening) {
    BoostController& controller = StartController();
    const BoostButton& button = StartButton("pyramid");

    ASSERT_TRUE(controller.ConsumeBoost("pyramid"));
    // The button learns of the change through a message, which is delivered in the next frame.
    Frames(1);
    EXPECT_FALSE(BadgeShown(button)) << "none left";

    // Exactly the price of a pyramid pack. The pack holds five and none were left, so the badge
    // reads x5.
    Player().SetCoins(2700);
    ASSERT_TRUE(controller.BuyBoost("pyramid"));
    Frames(1);
    EXPECT_TRUE(BadgeShown(button));
    EXPECT_EQ(Badge(button), "x5");

    controller.AddBoost("pyramid", 1);
    Frames(1);
    EXPECT_EQ(Badge(button), "x6");
}

TEST_F(BoostButtonTest, OnlyTheNormalColourFollowsTheCount) {
    BoostController& controller = StartController();
    const BoostButton& button = StartButton("pyramid");
    // The template's sand is replaced as soon as the button starts with a boost in stock.
    EXPECT_EQ(ButtonOf(button).NormalColor(), BoostButton::White);

    ASSERT_TRUE(controller.ConsumeBoost("pyramid"));
    Frames(1);
    // Dimming copies the button's own disabled colour into the normal one; the pressed and
    // disabled colours keep their template values.
    EXPECT_EQ(ButtonOf(button).NormalColor(), kDisabled) << "none left: dimmed";
    EXPECT_EQ(ButtonOf(button).PressedColor(), kPressed);
    EXPECT_EQ(ButtonOf(button).DisabledColor(), kDisabled);

    controller.AddBoost("pyramid", 1);
    Frames(1);
    EXPECT_EQ(ButtonOf(button).NormalColor(), BoostButton::White);
    EXPECT_EQ(ButtonOf(button).PressedColor(), kPressed);
}

TEST_F(BoostButtonTest, AHiddenButtonCatchesUpWhenShownAgain) {
    BoostController& controller = StartController();
    BoostButton& button = StartButton("scrab");
    // The badge already reads x3 from the starting gift. The grant's message passes while the
    // button is inactive, so the text goes stale.
    button.Owner().SetActive(false);
    controller.AddBoost("scrab", 2);
    Frames(1);
    EXPECT_EQ(Badge(button), "x3") << "no refresh while hidden";
    button.Owner().SetActive(true);
    // No frame is stepped after the activation: the refresh happens while the button is being
    // enabled, giving 3 + 2 = 5.
    EXPECT_EQ(Badge(button), "x5");
}

TEST_F(BoostButtonTest, AnUnknownBoostLeavesTheButtonAsItIs) {
    StartController();
    // No player entry has this key, so there is no count to show, and the badge is neither hidden
    // nor filled in.
    const BoostButton& button = StartButton("no-such-boost");
    EXPECT_TRUE(BadgeShown(button));
    EXPECT_EQ(Badge(button), "");
}

}  // namespace
}  // namespace BoostTest
