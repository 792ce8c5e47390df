#pragma once
// The waiting sign of a list that is being fetched: its child "Spinner", shown and hidden. A
// list without one simply shows nothing while it waits.
#include "platform/engine/component.h"
#include "platform/engine/object.h"

class Spinner final : public Engine::Component {
public:
    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }

protected:
    void Start() override;

private:
    void SetShown(bool shown);

    Engine::Ref<Engine::GameObject> spinner_;
    bool found_ = false;
};
