#pragma once
// Shows its "met" object while a player is signed in to an account of the game (an access
// token and a "ProfileUserId"), the other object otherwise.
#include "online/game_sparks_manager.h"
#include "velmora/scene_objects/enable_disable_object.h"

class EnableOnUserLogged final : public Velmora::SceneObjects::EnableDisableObject {
protected:
    [[nodiscard]] bool IsConditionMet() const override {
        return GameSparksManager::IsUserLoggedIn();
    }
};
