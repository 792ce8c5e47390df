#pragma once
// The waiting sign of a list that is being fetched: its child "Spinner", shown and hidden, and
// turning while shown. A list without one simply shows nothing while it waits.
#include "platform/engine/component.h"
#include "platform/engine/object.h"

namespace Engine {
class Image;
}

class Spinner final : public Engine::Component {
public:
    // Clockwise, as a waiting sign goes.
    static constexpr float kDegreesPerSecond = -360.0f;

    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }

protected:
    void Start() override;
    void Update() override;

private:
    void SetShown(bool shown);

    Engine::Ref<Engine::GameObject> spinner_;
    Engine::Ref<Engine::Image> image_;
    bool found_ = false;
};
