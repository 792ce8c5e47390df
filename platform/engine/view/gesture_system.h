#pragma once
// Turns the window's pointer events into gestures on scene objects (see pointer_area.h and
// gesture_receiver.h) and keeps the back key's state for the frame.
#include <vector>

#include "platform/engine/world.h"
#include "platform/input/gesture_recognizer.h"
#include "platform/input/raw_event.h"

namespace Engine {

class GestureSystem final : public WorldService {
public:
    explicit GestureSystem(World& world);

    // Events arrive between frames, with window pixel positions; their gestures reach the
    // receivers at the start of the next frame, before Update.
    void Handle(const Input::RawEvent& event);
    // The back key went down before this frame (readable until its LateUpdate is over).
    [[nodiscard]] bool BackPressed() const { return backPressed_; }
    // The object a press at this window point would go to; none when nothing takes it.
    [[nodiscard]] GameObject* TargetAt(Vector2 window);

private:
    void Dispatch();

    World& world_;
    Input::GestureRecognizer recognizer_;
    bool backPressed_ = false;
};

}  // namespace Engine
