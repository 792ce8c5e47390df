#pragma once
// A world with a portrait window of 1080 x 1920 pixels and helpers to build interface trees.
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/component_registry.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/interface_layout.h"
#include "platform/engine/view/gesture_system.h"
#include "platform/input/raw_event.h"
#include "tests/platform/engine/engine_fixture.h"

namespace UiTest {

inline void ExpectRect(const Engine::Rect& actual, const Engine::Rect& expected,
                       float tolerance = 0.01f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.width, expected.width, tolerance);
    EXPECT_NEAR(actual.height, expected.height, tolerance);
}

class InterfaceTest : public EngineTest::WorldTest {
protected:
    InterfaceTest() { world->GetScreen().Resize(1080, 1920); }

    Engine::InterfaceLayout& Layout() { return world->Service<Engine::InterfaceLayout>(); }

    Engine::GameObject& MakeCanvas(const std::string& name = "Canvas", int order = 0) {
        Engine::GameObject& object = world->CreateObject(name);
        object.AddComponent<Engine::Canvas>().SetSortingOrder(order);
        return object;
    }
    // A child whose rectangle has the given anchors and offsets.
    Engine::GameObject& Element(const std::string& name, Engine::GameObject& parent,
                                Engine::Vector2 anchorMin, Engine::Vector2 anchorMax,
                                Engine::Vector2 offsetMin, Engine::Vector2 offsetMax) {
        Engine::GameObject& object = world->CreateObject(name, &parent);
        Engine::RectTransform& rect = object.AddRect();
        rect.anchorMin = anchorMin;
        rect.anchorMax = anchorMax;
        rect.offsetMin = offsetMin;
        rect.offsetMax = offsetMax;
        return object;
    }
    // A fixed-size child centred on a point of its parent given as a fraction.
    Engine::GameObject& Box(const std::string& name, Engine::GameObject& parent, Engine::Vector2 at,
                            Engine::Vector2 size) {
        return Element(name, parent, at, at, {-size.x / 2, -size.y / 2}, {size.x / 2, size.y / 2});
    }
    Engine::Rect ScreenRect(const Engine::GameObject& object) {
        const auto rect = Layout().ScreenRectOf(object);
        EXPECT_TRUE(rect.has_value()) << object.Name() << " is not in the interface";
        return rect.value_or(Engine::Rect{});
    }
    Engine::Vector2 CentreOf(const Engine::GameObject& object) {
        return ScreenRect(object).Center();
    }

    // Raw pointer events in window pixels, one frame each, as the window would send them.
    void Send(const Input::RawEvent& event) {
        world->Service<Engine::GestureSystem>().Handle(event);
        world->Frame();
        now += Engine::GameClock::kFixedStep;
    }
    void Press(Engine::Vector2 at) { Send(Input::PointerDown{Input::kMousePointer, at, now}); }
    void Move(Engine::Vector2 to) { Send(Input::PointerMoved{Input::kMousePointer, to, now}); }
    void Release(Engine::Vector2 at) { Send(Input::PointerUp{Input::kMousePointer, at, now}); }
    void Tap(Engine::Vector2 at) {
        Press(at);
        Release(at);
    }
    // Press, moves in even steps of one frame each, release.
    void Drag(Engine::Vector2 from, Engine::Vector2 to, int steps) {
        Press(from);
        for (int i = 1; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            Move({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        }
        Release(to);
    }

    double now = 0.0;
};

}  // namespace UiTest
