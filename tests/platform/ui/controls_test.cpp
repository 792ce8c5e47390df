/*
 * Plays taps, drags and typed text into buttons, sliders, input fields and dropdowns and checks
 * what they report and show. A base fixture supplies a canvas and a button maker, and a derived
 * fixture for each larger control builds the control with its parts and collects its events in a
 * vector. Pointer input goes through window coordinates, so hit order and layout are tested along
 * with the controls, while text and edit keys go to the keyboard focus. In the derived fixtures
 * the members build on one another in the order they are declared, and the constructor connects
 * them afterwards.
 */
#include <gmock/gmock.h>

#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/dropdown.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/input_field.h"
#include "platform/engine/ui/keyboard_focus.h"
#include "platform/engine/ui/slider.h"
#include "platform/engine/view/camera.h"
#include "platform/engine/view/gesture_receiver.h"
#include "platform/engine/view/pointer_area.h"
#include "ui_fixture.h"

namespace UiTest {
namespace {

using ::testing::ElementsAre;

// A world object that takes every press anywhere in the window.
class WorldPiece final : public Engine::Component,
                         public Engine::PointerArea,
                         public Engine::GestureReceiver {
public:
    // Counts the taps that got past the interface.
    int taps = 0;
    // Every point counts as inside, so whether a press arrives depends only on what lies in front.
    bool ContainsWindowPoint(Engine::Vector2, const Engine::CameraView&) const override {
        return true;
    }
    void OnTap(const Engine::Gesture&) override { ++taps; }
};

class Controls : public InterfaceTest {
protected:
    Engine::GameObject& canvas = MakeCanvas();

    // The click handler keeps a reference to the caller's counter, which must live as long as the
    // button can be tapped. Every button sits in the middle of its parent with the same size, so
    // two of them on different canvases overlap.
    Engine::Button& MakeButton(const std::string& name, Engine::GameObject& parent, int& clicks) {
        auto& object = Box(name, parent, {0.5f, 0.5f}, {300, 100});
        object.AddComponent<Engine::Image>();
        auto& button = object.AddComponent<Engine::Button>();
        (void)button.OnClick().Add([&clicks] { ++clicks; });
        return button;
    }
};

// Three layers share one point: button, backdrop and world object. They are opened from the top
// down, and the target is checked after each change.
TEST_F(Controls, AButtonOverAnImageOverTheWorldTakesTheTapUnlessItsGroupLetsItThrough) {
    auto& piece = world->CreateObject("Piece").AddComponent<WorldPiece>();
    auto& backdrop = Box("Backdrop", canvas, {0.5f, 0.5f}, {800, 800});
    backdrop.AddComponent<Engine::Image>();
    int clicks = 0;
    auto& button = MakeButton("Button", backdrop, clicks);
    auto& gestures = world->Service<Engine::GestureSystem>();
    const Engine::Vector2 centre = CentreOf(button.Owner());

    EXPECT_EQ(gestures.TargetAt(centre), &button.Owner());
    Tap(centre);
    EXPECT_EQ(clicks, 1);

    // The button now lets the press through, but the image behind it still stops it. No target is
    // therefore right here, and not yet the world object.
    button.Owner().AddComponent<Engine::CanvasGroup>().SetBlocksRaycasts(false);
    EXPECT_EQ(gestures.TargetAt(centre), nullptr)
        << "the backdrop has no receiver: it swallows the press";
    // With its image no longer a target, the backdrop stops nothing and the press reaches the
    // world.
    backdrop.GetComponent<Engine::Image>()->SetRaycastTarget(false);
    EXPECT_EQ(gestures.TargetAt(centre), &piece.Owner());
    Tap(centre);
    EXPECT_EQ(piece.taps, 1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Controls, TheHigherCanvasTakesThePointerWhateverTheTreeOrder) {
    auto& top = MakeCanvas("Top", 5);
    int lowClicks = 0;
    int highClicks = 0;
    // Both buttons cover the tapped point, so the sorting order alone has to decide.
    MakeButton("High", top, highClicks);
    MakeButton("Low", canvas, lowClicks);  // later in tree order, lower canvas
    Tap(CentreOf(*world->Find("High")));
    EXPECT_EQ(highClicks, 1);
    EXPECT_EQ(lowClicks, 0);
}

TEST_F(Controls, AButtonClicksOnATapOnlyAndNotWhenDisabledOrItsGroupForbidsIt) {
    int clicks = 0;
    auto& button = MakeButton("Button", canvas, clicks);
    const Engine::Vector2 centre = CentreOf(button.Owner());
    // The drag ends 100 units to the right, still within the button's half width of 150. It is
    // refused for moving, not for leaving. The tap at 200 lies outside.
    Drag(centre, {centre.x + 100, centre.y}, 5);
    Tap({centre.x + 200, centre.y});
    EXPECT_EQ(clicks, 0) << "a drag is no click, nor a tap beside the button";

    button.SetInteractable(false);
    Tap(centre);
    EXPECT_EQ(clicks, 0);
    button.SetInteractable(true);
    // The group sits on the canvas and not on the button, so its setting has to reach down to the
    // children.
    auto& group = canvas.AddComponent<Engine::CanvasGroup>();
    group.SetInteractable(false);
    Tap(centre);
    EXPECT_EQ(clicks, 0);
    group.SetInteractable(true);
    Tap(centre);
    EXPECT_EQ(clicks, 1);
}

// The state colour is kept apart from the graphic's own colour. If it were written over that
// colour, the own colour would be lost after the first press.
TEST_F(Controls, AButtonTintsItsGraphicByState) {
    int clicks = 0;
    auto& button = MakeButton("Button", canvas, clicks);
    const Engine::Color normal{1, 1, 1, 1}, pressed{0.5f, 0.5f, 0.5f, 1},
        disabled{0.2f, 0.2f, 0.2f, 0.4f};
    button.SetColors(normal, pressed, disabled);
    auto* graphic = button.Owner().GetComponent<Engine::Image>();
    world->Frame();
    EXPECT_EQ(graphic->Tint(), normal);
    Press(CentreOf(button.Owner()));
    EXPECT_EQ(graphic->Tint(), pressed);
    Release(CentreOf(button.Owner()));
    EXPECT_EQ(graphic->Tint(), normal);
    button.SetInteractable(false);
    world->Frame();
    EXPECT_EQ(graphic->Tint(), disabled);
    EXPECT_EQ(graphic->GetColor(), (Engine::Color{1, 1, 1, 1})) << "the graphic's own colour stays";
}

class Sliders : public Controls {
protected:
    // Runs after all members are built, so the parts and the slider exist when they are joined
    // here.
    Sliders() {
        fill.AddRect();
        handle.AddRect();
        slider.SetParts(&fill, &handle);
        (void)slider.OnValueChanged().Add([this](float value) { values.push_back(value); });
    }
    // 1000 units wide, from window x 40 to 1040.
    Engine::GameObject& track = Box("Slider", canvas, {0.5f, 0.5f}, {1000, 50});
    Engine::GameObject& fill = world->CreateObject("Fill", &track);
    Engine::GameObject& handle = world->CreateObject("Handle", &track);
    // The lambda allows two components to be added while a member is initialised. It uses track,
    // which therefore has to be declared before it.
    Engine::Slider& slider = [this]() -> Engine::Slider& {
        track.AddComponent<Engine::Image>();
        return track.AddComponent<Engine::Slider>();
    }();
    // Each reported value in order, so reports that are missing or repeated show up.
    std::vector<float> values;
};

TEST_F(Sliders, DraggingSetsTheValueAlongTheTrackAndMovesFillAndHandle) {
    slider.SetRange(0, 10, false);
    // The press at 290 is 250 units along the track of 1000, a quarter of 10. The two moves reach
    // 540 and 790, so three values are reported, the first by the press itself.
    Drag({290, 960}, {790, 960}, 2);
    EXPECT_THAT(values, ElementsAre(2.5f, 5.0f, 7.5f));
    EXPECT_FLOAT_EQ(fill.Rect()->anchorMax.x, 0.75f);
    EXPECT_FLOAT_EQ(handle.Rect()->anchorMin.x, 0.75f);
    // The pointer leaves the track and the window, and the value still ends at 10.
    Drag({790, 960}, {2000, 960}, 1);
    EXPECT_FLOAT_EQ(slider.Value(), 10.0f) << "the value stops at the end of the track";
}

TEST_F(Sliders, WholeNumbersRoundAndOnlyChangesAreReported) {
    slider.SetRange(0, 4, true);
    // All three points round to 1, and the value was 0 before, so only the press makes a change
    // worth reporting.
    Drag({40 + 240, 960}, {40 + 260, 960}, 2);  // 0.96 → 1, then 1.04 → 1 again
    EXPECT_THAT(values, ElementsAre(1.0f));
}

// The press lies 100 units below the top edge at 460, a tenth of the length. Anchors grow upwards,
// so a fill that hangs from the top spans 0.9 to 1.
TEST_F(Sliders, AReversedVerticalSliderCountsFromTheTop) {
    track.Rect()->SetSizeDelta({50, 1000});  // window y from 460 to 1460
    slider.SetDirection(Engine::SliderDirection::TopToBottom);
    Press({540, 560});
    EXPECT_NEAR(slider.Value(), 0.1f, 1e-5);
    EXPECT_NEAR(fill.Rect()->anchorMin.y, 0.9f, 1e-5);
    EXPECT_FLOAT_EQ(fill.Rect()->anchorMax.y, 1.0f);
}

TEST_F(Sliders, ADisabledSliderIgnoresDrags) {
    // Switched off before the first press, so not even the press may report a value.
    slider.SetInteractable(false);
    Drag({290, 960}, {790, 960}, 2);
    EXPECT_TRUE(values.empty());
}

class InputFields : public Controls {
protected:
    // The text and the placeholder are separate objects that the field only knows once they are
    // handed over. The frame lets it settle before the first tap.
    InputFields() {
        field.SetTextComponent(&shown);
        field.SetPlaceholder(&placeholder);
        (void)field.OnEndEdit().Add([this](const std::string& text) { ended.push_back(text); });
        world->Frame();
    }
    // Built in a lambda so that the image is in place before the field is added to the same object
    // below.
    Engine::GameObject& box = [this]() -> Engine::GameObject& {
        auto& object = Box("Field", canvas, {0.5f, 0.5f}, {600, 100});
        object.AddComponent<Engine::Image>();
        return object;
    }();
    Engine::InputField& field = box.AddComponent<Engine::InputField>();
    Engine::Text& shown = world->CreateObject("Text", &box).AddComponent<Engine::Text>();
    Engine::GameObject& placeholder = world->CreateObject("Placeholder", &box);
    Engine::KeyboardFocus& keyboard = world->Service<Engine::KeyboardFocus>();
    // The text at the end of each edit, from the first field only.
    std::vector<std::string> ended;
};

// Text reaches a field only between the tap and Enter; what is typed before or after is dropped.
TEST_F(InputFields, TypingGoesIntoTheTappedFieldUntilEnter) {
    keyboard.HandleText("lost");
    EXPECT_EQ(field.GetText(), "") << "nothing is focused before the tap";
    EXPECT_TRUE(placeholder.ActiveSelf());

    Tap(CentreOf(box));
    EXPECT_TRUE(keyboard.WantsText());
    keyboard.HandleText("Ana");
    // This letter takes two bytes in UTF-8. Backspace must remove both, or the text would keep
    // half a character before the s.
    keyboard.HandleText("ï");
    keyboard.HandleKey(Engine::EditKey::Backspace);
    keyboard.HandleText("s");
    EXPECT_EQ(field.GetText(), "Anas");
    EXPECT_EQ(shown.GetText(), "Anas");
    EXPECT_FALSE(placeholder.ActiveSelf());

    keyboard.HandleKey(Engine::EditKey::Enter);
    EXPECT_FALSE(keyboard.WantsText());
    EXPECT_THAT(ended, ElementsAre("Anas"));
    keyboard.HandleText("x");
    EXPECT_EQ(field.GetText(), "Anas");
}

// The limit of 4 counts characters, not bytes: the first text uses two, though it has three bytes.
// The second is cut after two more letters and not refused as a whole.
TEST_F(InputFields, PasswordModeShowsABulletPerCharacterAndTheLimitCountsCharacters) {
    field.SetPassword(true);
    field.SetCharacterLimit(4);
    Tap(CentreOf(box));
    keyboard.HandleText("pä");
    keyboard.HandleText("ssword");
    EXPECT_EQ(field.GetText(), "päss");
    EXPECT_EQ(shown.GetText(), "\u2022\u2022\u2022\u2022");
    EXPECT_EQ(shown.ShownText(), "\u2022\u2022\u2022\u2022") << "the secret never shows";
}

// Tapping another field ends the first edit with its empty text. The second field has no listener
// here, so the second entry comes from the first field again, when its object is switched off.
TEST_F(InputFields, FocusMovesBetweenFieldsAndDisablingEndsTheEdit) {
    auto& other = Box("Other", canvas, {0.5f, 0.2f}, {600, 100});
    other.AddComponent<Engine::Image>();
    auto& second = other.AddComponent<Engine::InputField>();
    Tap(CentreOf(box));
    Tap(CentreOf(other));
    EXPECT_EQ(keyboard.Focused(), &second);
    EXPECT_THAT(ended, ElementsAre(""));
    Tap(CentreOf(box));
    box.SetActive(false);
    EXPECT_EQ(keyboard.Focused(), nullptr);
    EXPECT_EQ(ended.size(), 2U);
}

class Dropdowns : public Controls {
protected:
    // The options are set before the caption is connected, and the caption must still show the
    // first of them without anything being picked.
    Dropdowns() {
        dropdown.SetOptions({"English", "Deutsch", "Français"});
        dropdown.SetCaptionText(&caption);
        (void)dropdown.OnValueChanged().Add([this](int value) { picked.push_back(value); });
        world->Frame();
    }
    Engine::GameObject& box = [this]() -> Engine::GameObject& {
        auto& object = Box("Language", canvas, {0.5f, 0.5f}, {400, 80});
        object.AddComponent<Engine::Image>();
        return object;
    }();
    Engine::Dropdown& dropdown = box.AddComponent<Engine::Dropdown>();
    Engine::Text& caption = world->CreateObject("Caption", &box).AddComponent<Engine::Text>();
    std::vector<int> picked;
};

// The box covers y 920 to 1000 in the window. The list starts at its lower edge with rows as high
// as the box, so the row with index 2 begins at 1000 + 160.
TEST_F(Dropdowns, ATapOpensTheListBelowAndPickingAnOptionSetsTheValue) {
    EXPECT_EQ(caption.GetText(), "English");
    Tap(CentreOf(box));
    ASSERT_TRUE(dropdown.IsOpen());
    Engine::GameObject* item = world->Find("Item 2: Français");
    ASSERT_NE(item, nullptr);
    const Engine::Rect rect = ScreenRect(*item);
    ExpectRect(rect, {340, 1000 + 2 * 80, 400, 80});

    Tap(rect.Center());
    EXPECT_THAT(picked, ElementsAre(2));
    EXPECT_EQ(caption.GetText(), "Français");
    EXPECT_FALSE(dropdown.IsOpen());
    // The dropdown counts as closed at once, but its row objects are only expected to be gone
    // after another frame.
    world->Frame();
    EXPECT_EQ(world->Find("Item 2: Français"), nullptr);
}

// A tap in the far corner hits neither box nor list; it closes the list and reports nothing.
TEST_F(Dropdowns, TappingBesideTheListClosesItWithoutAChoice) {
    Tap(CentreOf(box));
    Tap({20, 20});
    EXPECT_FALSE(dropdown.IsOpen());
    EXPECT_TRUE(picked.empty());
}

// Picking the option already set is no change. A value of 9 is cut to the last index, 2, and
// reported. With one option left, the 2 no longer exists and the value falls back to 0.
TEST_F(Dropdowns, PickingTheSameOptionOrAValueOutOfRangeChangesNothingItShouldNot) {
    dropdown.Pick(0);
    EXPECT_TRUE(picked.empty());
    dropdown.SetValue(9);
    EXPECT_THAT(picked, ElementsAre(2));
    dropdown.SetOptions({"Only"});
    EXPECT_EQ(dropdown.Value(), 0);
    EXPECT_EQ(caption.GetText(), "Only");
}

// Moved to 0.05 of the height, the box ends 56 units above the window's lower edge, too little for
// even one row of 80. The list's bottom edge must then meet the box's top.
TEST_F(Dropdowns, TheListOpensAboveWhenThereIsNoRoomBelow) {
    box.Rect()->anchorMin = box.Rect()->anchorMax = {0.5f, 0.05f};
    Tap(CentreOf(box));
    const Engine::Rect list = ScreenRect(*world->Find("Dropdown List"));
    EXPECT_NEAR(list.y + list.height, ScreenRect(box).y, 0.01);
}

}  // namespace
}  // namespace UiTest
