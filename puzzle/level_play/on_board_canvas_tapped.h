#pragma once
// On the board's full-screen canvas: a touch going down anywhere on it closes the settings panel,
// unless a dialog is open or the touch is on one of the blocking objects.
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/engine/settings.h"
#include "platform/engine/view/gesture_receiver.h"

class OnBoardCanvasTapped final : public Engine::Component, public Engine::GestureReceiver {
public:
    static void DeclareSettings(Engine::Settings<OnBoardCanvasTapped>& s) {
        s.Field("BlockingObjects", &OnBoardCanvasTapped::BlockingObjects);
    }

    std::vector<Engine::Ref<Engine::GameObject>> BlockingObjects;

    void OnPress(const Engine::Gesture& gesture) override;
};
