#pragma once
// Passes the taps and twists on the full-screen "TapBox" to the DragController, which attaches
// this component there before its first frame and removes it when it goes.
#include "platform/engine/component.h"
#include "platform/engine/view/gesture_receiver.h"

class BoardTouches final : public Engine::Component, public Engine::GestureReceiver {
public:
    void OnTap(const Engine::Gesture& gesture) override;
    void OnTransform(const Engine::Gesture& gesture) override;
    void OnTransformCompleted(const Engine::Gesture& gesture) override;
};
