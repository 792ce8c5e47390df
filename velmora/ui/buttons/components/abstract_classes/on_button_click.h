#pragma once
// Base of the components that act when the button on their own object is clicked. The click
// is attached just before the first frame, once the button's settings are in place.
#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/event.h"

namespace Velmora::UI::Buttons::Components::AbstractClasses {

class OnButtonClick : public Engine::Component {
public:
    virtual void OnClick() = 0;

protected:
    OnButtonClick() = default;

    void Start() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::Button> button_;
    Engine::ListenerToken token_ = Engine::ListenerToken::None;
};

}  // namespace Velmora::UI::Buttons::Components::AbstractClasses
