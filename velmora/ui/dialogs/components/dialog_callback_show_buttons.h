#pragma once
// For template animations that reveal the button at their end: ShowDialogButtons activates
// "OkButton" below the nearest parent named "Panel".
#include "platform/engine/component.h"

namespace Velmora::UI::Dialogs::Components {

class DialogCallbackShowButtons final : public Engine::Component {
public:
    void ShowDialogButtons();
};

}  // namespace Velmora::UI::Dialogs::Components
