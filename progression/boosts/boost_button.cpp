/*
 * Shows on a boost button how many of its boost the player owns. OnEnable subscribes to the
 * messages for uses and purchases, both of which lead to Refresh, and OnDisable drops the
 * subscriptions. Refresh reads the count from BoostController and sets the badge and the button's
 * colour from it.
 */
#include "progression/boosts/boost_button.h"

#include <string>

#include "platform/engine/ui/button.h"
#include "platform/engine/ui/text.h"
#include "progression/boosts/boost_controller.h"
#include "progression/boosts/messages/boost_item_purchased.h"
#include "progression/boosts/messages/boost_used_message.h"
#include "velmora/game_structure/game_manager.h"

namespace {

using Velmora::GameStructure::GameManager;

}  // namespace

void BoostButton::OnEnable() {
    boostUsed_ = GameManager::SafeSubscribe<BoostUsedMessage>(this, &BoostButton::OnBoostsChanged);
    boostBought_ =
        GameManager::SafeSubscribe<BoostItemPurchased>(this, &BoostButton::OnBoostsChanged);
    // The count may have changed while the button was disabled and not subscribed, so it cannot
    // wait for the next message.
    Refresh();
}

void BoostButton::OnDisable() {
    boostUsed_.Reset();
    boostBought_.Reset();
}

bool BoostButton::OnBoostsChanged(const Velmora::Messaging::BaseMessage& /*message*/) {
    Refresh();
    return true;
}

void BoostButton::Refresh() {
    const BoostController* boosts = BoostController::Instance();
    const BoostItem* item = boosts != nullptr ? BoostController::GetBoostItemWithKey(
                                                    name, std::span(boosts->PlayerItems()))
                                              : nullptr;
    // Without a controller or an entry for this key, badge and colour stay as they are.
    if (item == nullptr) return;
    const bool owned = item->NumberItems > 0;
    if (StarObject) {
        StarObject->SetActive(owned);
        if (Engine::GameObject* label = StarObject->FindChild("Text"); label != nullptr && owned)
            if (auto* text = label->GetComponent<Engine::Text>())
                text->SetText("x" + std::to_string(item->NumberItems));
    }
    ShowOwned(owned);
}

void BoostButton::ShowOwned(bool owned) const {
    if (auto* button = Owner().GetComponent<Engine::Button>())
        button->SetNormalColor(owned ? White : button->DisabledColor());
}
