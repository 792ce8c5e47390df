/*
 * Feeds hand-made SDL events to Translate and checks what comes back. Pointer, wheel and back
 * events arrive wrapped in an Input::RawEvent, while keys, text, window, gamepad and quit events
 * are kinds of their own; an ignored event gives an empty result. Small helpers fill in the SDL
 * structures, and Raw unwraps an input event of the expected type. The tests open no window, since
 * kScale supplies the scale and size that Translate works with.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/sdl/events.h"

namespace Sdl {
namespace {

using Geometry::Vector2;

// A window shown at half its pixel size (a high-DPI screen) of 400 x 300 pixels.
const EventScale kScale{2.0f, 400, 300};

// Positions are in window units, before scaling. which names the mouse; SDL_TOUCH_MOUSEID there
// marks an event that SDL made from a touch.
SDL_Event MouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.button.type = type;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    event.button.which = which;
    // SDL counts in milliseconds, so this has to come out as 1.5 seconds.
    event.button.timestamp = 1500;
    return event;
}

// SDL gives finger positions as fractions of the window from 0 to 1, not in window units.
SDL_Event FingerEvent(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event event{};
    event.tfinger.type = type;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    event.tfinger.timestamp = 250;
    return event;
}

// A repeat other than 0 marks the key-downs sent while a key is held.
SDL_Event KeyDown(SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event event{};
    event.key.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    event.key.repeat = repeat;
    return event;
}

// Goes through two variants: the Event must hold a RawEvent, and that must hold a T. Another type
// makes std::get throw, so a call whose result is dropped still checks the type.
template <class T>
T Raw(const std::optional<Event>& event) {
    EXPECT_TRUE(event.has_value());
    const auto& raw = std::get<Input::RawEvent>(*event);
    EXPECT_TRUE(std::holds_alternative<T>(raw));
    return std::get<T>(raw);
}

TEST(Translate, LeftMouseButtonIsThePointerInPixels) {
    // Window units are multiplied by the scale of 2, so (10, 20) becomes (20, 40).
    const auto down = Raw<Input::PointerDown>(
        Translate(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20), kScale));
    EXPECT_EQ(down.pointer, Input::kMousePointer);
    EXPECT_EQ(down.position, (Vector2{20, 40}));
    EXPECT_DOUBLE_EQ(down.time, 1.5);
    const auto up = Raw<Input::PointerUp>(
        Translate(MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 11, 20), kScale));
    EXPECT_EQ(up.position, (Vector2{22, 40}));

    SDL_Event motion{};
    motion.motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 5;
    motion.motion.y = 6;
    EXPECT_EQ(Raw<Input::PointerMoved>(Translate(motion, kScale)).position, (Vector2{10, 12}));
}

TEST(Translate, OtherButtonsAndMouseEventsMadeFromTouchesAreDropped) {
    EXPECT_FALSE(Translate(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 1, 1), kScale));
    // The touch itself also arrives as a finger event, so letting this one through would report
    // the same press twice.
    EXPECT_FALSE(Translate(
        MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1, 1, SDL_TOUCH_MOUSEID), kScale));
}

TEST(Translate, FingersKeepTheirIdsAndSpreadOverTheWindow) {
    // Fractions are taken of the pixel size, 0.5 x 400 = 200 and 0.25 x 300 = 75, and the scale of
    // 2 is not applied on top.
    const auto down =
        Raw<Input::PointerDown>(Translate(FingerEvent(SDL_FINGERDOWN, 7, 0.5f, 0.25f), kScale));
    EXPECT_EQ(down.pointer, 7);
    EXPECT_EQ(down.position, (Vector2{200, 75}));
    EXPECT_EQ(Raw<Input::PointerMoved>(Translate(FingerEvent(SDL_FINGERMOTION, 7, 1, 1), kScale))
                  .position,
              (Vector2{400, 300}));
    EXPECT_EQ(Raw<Input::PointerUp>(Translate(FingerEvent(SDL_FINGERUP, 7, 0, 0), kScale)).pointer,
              7);
}

TEST(Translate, WheelNotchesFollowTheWheelsDirection) {
    SDL_Event wheel{};
    wheel.wheel.type = SDL_MOUSEWHEEL;
    // Only the precise field is set; the whole-number y stays 0, so the notches must come from
    // here.
    wheel.wheel.preciseY = 1.0f;
    wheel.wheel.mouseX = 30;
    wheel.wheel.mouseY = 40;
    const auto turned = Raw<Input::WheelTurned>(Translate(wheel, kScale));
    EXPECT_EQ(turned.notches, 1.0f);
    EXPECT_EQ(turned.position, (Vector2{60, 80}));
    // SDL sets this when the values it reports run the other way, so the sign is turned back and 1
    // becomes -1.
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    EXPECT_EQ(Raw<Input::WheelTurned>(Translate(wheel, kScale)).notches, -1.0f);
}

TEST(Translate, EscapeIsTheBackKeyOnce) {
    Raw<Input::BackPressed>(Translate(KeyDown(SDLK_ESCAPE), kScale));
    // SDL reports the back button of Android as this key, so it gives the same event as Escape.
    Raw<Input::BackPressed>(Translate(KeyDown(SDLK_AC_BACK), kScale));
    // A held Escape goes back once, as its repeats are dropped.
    EXPECT_FALSE(Translate(KeyDown(SDLK_ESCAPE, 1), kScale));
}

TEST(Translate, OtherKeysTextAndQuit) {
    const auto key = Translate(KeyDown(SDLK_BACKSPACE), kScale);
    ASSERT_TRUE(key && std::holds_alternative<KeyPressed>(*key));
    EXPECT_EQ(std::get<KeyPressed>(*key).name, "Backspace");
    EXPECT_EQ(std::get<KeyPressed>(*key).key, SDLK_BACKSPACE);

    SDL_Event text{};
    text.text.type = SDL_TEXTINPUT;
    // The field is a fixed array inside the event. The letter takes two bytes in UTF-8 and comes
    // out unchanged.
    std::strcpy(text.text.text, "é");
    const auto entered = Translate(text, kScale);
    ASSERT_TRUE(entered && std::holds_alternative<TextEntered>(*entered));
    EXPECT_EQ(std::get<TextEntered>(*entered).text, "é");

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    const auto translated = Translate(quit, kScale);
    EXPECT_TRUE(translated && std::holds_alternative<QuitRequested>(*translated));
}

TEST(Translate, ResizeIsReportedInPixels) {
    SDL_Event resized{};
    resized.window.type = SDL_WINDOWEVENT;
    resized.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    // The new size comes in window units and is doubled to 600 x 400; the 400 x 300 in kScale
    // plays no part in it.
    resized.window.data1 = 300;
    resized.window.data2 = 200;
    const auto translated = Translate(resized, kScale);
    ASSERT_TRUE(translated && std::holds_alternative<WindowResized>(*translated));
    EXPECT_EQ(std::get<WindowResized>(*translated).width, 600);
    EXPECT_EQ(std::get<WindowResized>(*translated).height, 400);
    resized.window.event = SDL_WINDOWEVENT_EXPOSED;
    const auto exposed = Translate(resized, kScale);
    EXPECT_TRUE(exposed && std::holds_alternative<WindowExposed>(*exposed));
    // Of the three window events tried here, only the move gives nothing.
    resized.window.event = SDL_WINDOWEVENT_MOVED;
    EXPECT_FALSE(Translate(resized, kScale));
}

TEST(Translate, GamepadButtonsSticksAndPlugsAreNamedAsSdlNamesThem) {
    SDL_Event button{};
    button.cbutton.type = SDL_CONTROLLERBUTTONDOWN;
    button.cbutton.button = SDL_CONTROLLER_BUTTON_RIGHTSHOULDER;
    const auto pressed = Translate(button, kScale);
    ASSERT_TRUE(pressed && std::holds_alternative<PadButton>(*pressed));
    EXPECT_EQ(std::get<PadButton>(*pressed).name, "rightshoulder");
    button.cbutton.type = SDL_CONTROLLERBUTTONUP;
    EXPECT_FALSE(Translate(button, kScale)) << "a button acts when it goes down";

    SDL_Event axis{};
    axis.caxis.type = SDL_CONTROLLERAXISMOTION;
    axis.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
    // A full push up. SDL's axis values reach 32767, so this comes out as -1.
    axis.caxis.value = -32767;
    const auto moved = Translate(axis, kScale);
    ASSERT_TRUE(moved && std::holds_alternative<PadAxis>(*moved));
    EXPECT_EQ(std::get<PadAxis>(*moved).name, "lefty");
    EXPECT_FLOAT_EQ(std::get<PadAxis>(*moved).value, -1.0f);

    SDL_Event plugged{};
    plugged.cdevice.type = SDL_CONTROLLERDEVICEADDED;
    // SDL uses this one field in two ways: a device index when a pad is added, and an instance id
    // when it is removed. The same 2 therefore ends up in differently named members.
    plugged.cdevice.which = 2;
    const auto added = Translate(plugged, kScale);
    ASSERT_TRUE(added && std::holds_alternative<PadAdded>(*added));
    EXPECT_EQ(std::get<PadAdded>(*added).deviceIndex, 2);
    plugged.cdevice.type = SDL_CONTROLLERDEVICEREMOVED;
    const auto removed = Translate(plugged, kScale);
    ASSERT_TRUE(removed && std::holds_alternative<PadRemoved>(*removed));
    EXPECT_EQ(std::get<PadRemoved>(*removed).instance, 2);
}

}  // namespace
}  // namespace Sdl
