#pragma once
// The unlock button of a locked pack's overlay: buys the pack for its coin price; with too few
// coins the boost shop opens the coin market or says how many the pack costs.
#include "platform/engine/settings.h"
#include "velmora/ui/buttons/components/abstract_classes/on_button_click.h"

class UnlockLevelsPack final
    : public Velmora::UI::Buttons::Components::AbstractClasses::OnButtonClick {
public:
    int PackNumber = 0;

    static void DeclareSettings(Engine::Settings<UnlockLevelsPack>& s) {
        s.Field("PackNumber", &UnlockLevelsPack::PackNumber);
    }

    void OnClick() override { UnlockPack(); }
    void UnlockPack();
};
