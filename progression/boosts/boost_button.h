#pragma once
// The count badge of an in-level boost button: "x" and the count owned, or no badge and the
// button dimmed when none is left. It follows purchases, grants and uses while it is shown.
// A press is the level play controller's to handle (it uses the boost or opens the shop).
// Only the button's normal colour follows the count; its pressed and disabled colours stay
// as the button has them.
#include <string>
#include <string_view>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/engine/settings.h"
#include "velmora/messaging/base_message.h"
#include "velmora/messaging/subscription.h"

class BoostButton : public Engine::Component {
public:
    static constexpr std::string_view TypeNameFull = "BoostButton";
    static constexpr Engine::Color White{1.0f, 1.0f, 1.0f, 1.0f};

    // The boost key.
    std::string name;
    int index = 0;
    // The count badge; its child "Text" shows the count.
    Engine::Ref<Engine::GameObject> StarObject;

    static void DeclareSettings(Engine::Settings<BoostButton>& s) {
        s.Field("name", &BoostButton::name)
            .Field("index", &BoostButton::index)
            .Field("StarObject", &BoostButton::StarObject);
    }

    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool OnBoostsChanged(const Velmora::Messaging::BaseMessage& message);
    // White while any is left, else the button's disabled colour.
    void ShowOwned(bool owned) const;

    Velmora::Messaging::Subscription boostUsed_;
    Velmora::Messaging::Subscription boostBought_;
};
