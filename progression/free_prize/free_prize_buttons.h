#pragma once
// The menu's prize button against the game's own prize manager: which of its objects shows,
// and opening the prize dialog.
#include "platform/engine/settings.h"
#include "progression/free_prize/custom_free_prize_manager.h"
#include "velmora/free_prize/components/free_prize_components.h"

class EnableIfPrizeAvailable final : public Velmora::FreePrize::Components::EnableIfPrizeAvailable {
public:
    static void DeclareSettings(Engine::Settings<EnableIfPrizeAvailable>& s) {
        Velmora::FreePrize::Components::EnableIfPrizeAvailable::DeclareSettings(s);
    }

protected:
    [[nodiscard]] const Velmora::FreePrize::Components::FreePrizeManager* Manager() const override {
        return CustomFreePrizeManager::Instance();
    }
};

class OnButtonClickShowFreePrizeDialog final
    : public Velmora::FreePrize::Components::OnButtonClickShowFreePrizeDialog {
public:
    static void DeclareSettings(Engine::Settings<OnButtonClickShowFreePrizeDialog>& /*s*/) {}

protected:
    [[nodiscard]] Velmora::FreePrize::Components::FreePrizeManager* Manager() const override {
        return CustomFreePrizeManager::Instance();
    }
};
