#pragma once
// The buttons and moments that ask the ad manager for an advert: coins for a watched video, and
// an interstitial each time a win screen shows.
#include <string_view>

#include "platform/engine/component.h"
#include "platform/engine/settings.h"
#include "velmora/ui/buttons/components/abstract_classes/on_button_click.h"

class OnButtonClickWatchAdvertForCoins final
    : public Velmora::UI::Buttons::Components::AbstractClasses::OnButtonClick {
public:
    int Coins = 0;

    static void DeclareSettings(Engine::Settings<OnButtonClickWatchAdvertForCoins>& s) {
        s.Field("Coins", &OnButtonClickWatchAdvertForCoins::Coins);
    }

    void OnClick() override;
};

class Win final : public Engine::Component {
public:
    static void DeclareSettings(Engine::Settings<Win>& /*s*/) {}

protected:
    void OnEnable() override;
};
