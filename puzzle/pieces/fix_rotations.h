#pragma once
// Holds a tray piece at its tray rotation: the piece's Draggable sets the board rotation every
// frame, and this undoes it after the frame's updates while the piece rests in the tray.
#include "platform/engine/component.h"

class FixRotations final : public Engine::Component {
public:
    // The local z rotation at creation, degrees.
    float rotation = 0.0f;

protected:
    void Awake() override;
    void LateUpdate() override;
};
