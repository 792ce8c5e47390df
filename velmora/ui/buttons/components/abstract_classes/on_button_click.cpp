/*
 * Binds a component to the button on its own object: Start adds a listener that forwards clicks to
 * the virtual OnClick, and OnDestroy takes it off again by its token.
 */
#include "velmora/ui/buttons/components/abstract_classes/on_button_click.h"

#include "platform/engine/game_object.h"
#include "platform/engine/log.h"

namespace Velmora::UI::Buttons::Components::AbstractClasses {

void OnButtonClick::Start() {
    button_ = Owner().GetComponent<Engine::Button>();
    if (!button_) {
        Engine::Log().warn("{} on '{}': the object has no button to listen to", TypeName(),
                           Owner().PathFromRoot());
        return;
    }
    // The button may outlive this component; the listener must not.
    Engine::Ref<OnButtonClick> self = this;
    token_ = button_->OnClick().Add([self] {
        if (OnButtonClick* listener = self.Get()) listener->OnClick();
    });
}

void OnButtonClick::OnDestroy() {
    // Empty when Start found no button or the button went first; then there is nothing to remove.
    if (Engine::Button* button = button_.Get()) button->OnClick().Remove(token_);
}

}  // namespace Velmora::UI::Buttons::Components::AbstractClasses
