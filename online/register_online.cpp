/*
 * Ties four component classes to the names by which scene files ask for them; each string equals
 * its class name, so the two must be changed together.
 */
#include "online/register_online.h"

#include "online/game_sparks_manager.h"
#include "online/social/ask_for_lives_friends.h"
#include "online/social/facebook_requests.h"
#include "online/social/social_network.h"
#include "platform/engine/component_registry.h"

void RegisterOnlineComponents(Engine::ComponentRegistry& registry) {
    registry.Register<GameSparksManager>("GameSparksManager");
    registry.Register<SocialNetwork>("SocialNetwork");
    registry.Register<FacebookRequests>("FacebookRequests");
    registry.Register<AskForLivesFriends>("AskForLivesFriends");
}
