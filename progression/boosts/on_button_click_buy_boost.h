#pragma once
// The buy button of a boost shop row: buys the offer with that key (a boost's, "special" for
// the day's deal, "life") from the scene's boost controller.
#include <string>
#include <string_view>

#include "platform/engine/settings.h"
#include "velmora/ui/buttons/components/abstract_classes/on_button_click.h"

class OnButtonClickBuyBoost final
    : public Velmora::UI::Buttons::Components::AbstractClasses::OnButtonClick {
public:
    static constexpr std::string_view TypeNameFull = "OnButtonClickBuyBoost";

    std::string Key;

    static void DeclareSettings(Engine::Settings<OnButtonClickBuyBoost>& s) {
        s.Field("Key", &OnButtonClickBuyBoost::Key);
    }

    void OnClick() override;
};
