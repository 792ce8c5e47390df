/*
 * Remembers in two lists whom the player asked for lives and sent lives to, and passes each
 * request on to the social network. GameSetup gives the FriendRequests service callbacks that lead
 * here, and GameDestroy replaces them with empty ones.
 */
#include "online/social/facebook_requests.h"

#include <algorithm>

#include "online/social/social_network.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "progression/lives/friend_requests.h"

namespace {

// Puts the new group before the older entries in its own order: {b, c} put into {a} gives {b, c,
// a}. Duplicates are kept, which the lookups by id do not mind.
void InsertAtFront(std::vector<std::string>& list, const std::vector<std::string>& users) {
    list.insert(list.begin(), users.begin(), users.end());
}

}  // namespace

nlohmann::json FacebookRequests::Payload(std::string_view type) {
    return {{"type", type}};
}

void FacebookRequests::GameSetup() {
    SingletonPersistant::GameSetup();
    // The service holds on to these callbacks, so they carry a Ref; once this object has gone,
    // requests do nothing and the already-sent question answers false.
    Engine::Ref<FacebookRequests> self(this);
    auto& requests = GetWorld().Service<FriendRequests>();
    requests.UseAskForLife([self](const std::vector<std::string>& users) {
        if (FacebookRequests* book = self.Get()) book->AskForLife(users);
    });
    requests.UseSendLife(
        [self](const std::vector<std::string>& users) {
            if (FacebookRequests* book = self.Get()) book->SendLifes(users);
        },
        [self](const std::string& id) {
            const FacebookRequests* book = self.Get();
            return book != nullptr && book->UserAlreadySent(id);
        });
}

void FacebookRequests::GameDestroy() {
    auto& requests = GetWorld().Service<FriendRequests>();
    requests.UseAskForLife({});
    requests.UseSendLife({}, {});
    SingletonPersistant::GameDestroy();
}

void FacebookRequests::AskForLife(const std::vector<std::string>& users) {
    Deliver(Payload(SocialNetwork::AskLife), users);
    // The friends count as asked from this call on, without waiting for the server's answer.
    InsertAtFront(_invitedFBFriends, users);
}

void FacebookRequests::SendLifes(const std::vector<std::string>& users) {
    Deliver(Payload(SocialNetwork::SendLife), users);
    InsertAtFront(_sentFBFriends, users);
}

bool FacebookRequests::UserAlreadyInvited(std::string_view id) const {
    return std::ranges::find(_invitedFBFriends, id) != _invitedFBFriends.end();
}

bool FacebookRequests::UserAlreadySent(std::string_view id) const {
    return std::ranges::find(_sentFBFriends, id) != _sentFBFriends.end();
}

void FacebookRequests::Deliver(const nlohmann::json& payload,
                               const std::vector<std::string>& users) const {
    if (users.empty()) return;
    SocialNetwork* network = SocialNetwork::Instance();
    if (network == nullptr) {
        Engine::Log().warn("No social network: the {} request to {} friends is not sent",
                           payload.value("type", ""), users.size());
        return;
    }
    // Only the type of the payload travels on, and Send itself drops empty and repeated ids.
    network->Send(payload.value("type", ""), users);
}
