/*
 * Follows the backend account the client is signed in to and carries its social calls: friend
 * codes, friend lists, life requests and pictures. Update polls the client's player id, and a
 * change runs AccountChanged, which updates the stored id, empties the inbox shown and releases
 * waiting actions. Calls that need an account go through WithAccount, which makes a device sign-in
 * first if necessary; Friends and LoadRequests return without one. Results reach the caller
 * through its callback or, for logins, the inbox and pictures, through queued messages. Callbacks
 * that touch this object hold a Ref and check it first.
 */
#include "online/social/social_network.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <utility>

#include "online/social/messages/messages_received_message.h"
#include "platform/engine/data_folder.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/services/program_services.h"
#include "velmora/facebook/messages/facebook_login_message.h"
#include "velmora/facebook/messages/facebook_profile_picture_message.h"
#include "velmora/game_structure/constants.h"
#include "velmora/game_structure/game_manager.h"
#include "velmora/preferences/json_prefs.h"
#include "velmora/preferences/preferences_factory.h"

namespace {

using Json = nlohmann::json;
using Velmora::Facebook::Messages::FacebookLoginMessage;
using Velmora::Facebook::Messages::FacebookProfilePictureMessage;
using Velmora::Facebook::Messages::FacebookResult;
using Velmora::GameStructure::GameManager;
using Velmora::Preferences::PreferencesFactory;

// Reads leniently: a value that is no object, a missing member and a member that is no string all
// give an empty string, so callers need to test for empty only.
std::string TextOf(const Json& object, const char* name) {
    if (!object.is_object()) return {};
    const auto found = object.find(name);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace

std::string SocialNetwork::UserId() {
    return PreferencesFactory::GetString(Constants::ProfileFBUserId);
}

Backend::Client* SocialNetwork::Client() const {
    return GetWorld().Service<ProgramServices>().BackendClient();
}

void SocialNetwork::GameSetup() {
    SingletonPersistant::GameSetup();
    // An account the client already holds is taken over before the stored id is judged. With no
    // account, an empty id equals an empty signedIn_ and AccountChanged does not run, which is why
    // a left-over id is removed separately below.
    CheckAccount();
    // A social id of an earlier run belongs to an account that has gone since.
    if (!SignedIn() && PreferencesFactory::HasKey(Constants::ProfileFBUserId)) {
        PreferencesFactory::DeleteKey(Constants::ProfileFBUserId);
        PreferencesFactory::Save();
    }
}

void SocialNetwork::GameDestroy() {
    // Waiting actions and their failure callbacks are dropped without being run.
    waiting_.clear();
    waitingFailed_.clear();
    SingletonPersistant::GameDestroy();
}

void SocialNetwork::Update() {
    // Also while the game clock stands (the pause window).
    sinceCheck_ += GetWorld().Clock().UnscaledDeltaTime();
    if (sinceCheck_ < accountCheckSeconds) return;
    // Starting again from zero drops the overshoot, so the checks are accountCheckSeconds or
    // slightly more apart.
    sinceCheck_ = 0.0f;
    CheckAccount();
}

// Compares the client's player with the last one handled; having no client counts as signed out.
// AccountChanged stores the new id, so a change is handled once however often this is called.
void SocialNetwork::CheckAccount() {
    Backend::Client* client = Client();
    const std::string id = client != nullptr ? client->PlayerId() : std::string();
    if (id != signedIn_) AccountChanged(id);
}

// Going from "a" to "b" queues an empty inbox, stores "b", runs the waiting actions and queues the
// login message. Going from "a" to "" queues the empty inbox, deletes the stored id and stops
// there, leaving waiting actions in place for the next account.
void SocialNetwork::AccountChanged(const std::string& id) {
    // The requests shown belong to the account that has gone; accepted without it, they would
    // stay on the server and give their lives again once it is back.
    if (!signedIn_.empty()) GameManager::SafeQueueMessage(MessagesReceivedMessage(Json::array()));
    signedIn_ = id;
    if (id.empty()) {
        PreferencesFactory::DeleteKey(Constants::ProfileFBUserId);
        PreferencesFactory::Save();
        return;
    }
    // The same account after a restart finds its id stored already and causes no save.
    if (UserId() != id) {
        PreferencesFactory::SetString(Constants::ProfileFBUserId, id);
        PreferencesFactory::Save();
    }
    signingIn_ = false;
    // The sign-in has succeeded, so the failure callbacks of the waiting actions must not run any
    // more.
    waitingFailed_.clear();
    // The exchange empties waiting_ before the first action runs, so an action that adds to it
    // cannot disturb this loop, and none runs twice.
    for (auto& action : std::exchange(waiting_, {})) action();
    GameManager::SafeQueueMessage(FacebookLoginMessage(FacebookResult::OK));
}

// Signed in, the action runs before this returns; without a client, failed does. Otherwise both
// are kept until the account arrives or the device sign-in fails, so callers must be ready for
// either timing.
void SocialNetwork::WithAccount(std::function<void()> action, std::function<void()> failed) {
    if (SignedIn()) {
        action();
        return;
    }
    Backend::Client* client = Client();
    if (client == nullptr) {
        if (failed) failed();
        return;
    }
    waiting_.push_back(std::move(action));
    // Empty failure callbacks are left out, so the two lists can differ in length and must not be
    // paired by index.
    if (failed) waitingFailed_.push_back(std::move(failed));
    // One sign-in serves all who wait: a second call made before the answer only joins the lists.
    if (signingIn_) return;
    signingIn_ = true;
    Engine::Ref<SocialNetwork> self(this);
    client->DeviceSignIn([self](const Backend::Answer& answer) {
        SocialNetwork* network = self.Get();
        if (network == nullptr) return;
        network->signingIn_ = false;
        if (!answer.HasErrors()) {
            // The answer is handled before the client's own notice of the new account.
            if (!answer.userId.empty()) {
                PreferencesFactory::SetString(Constants::ProfileAnonymousUserId, answer.userId);
                // If the client already reports the new player, the waiting actions run now;
                // otherwise the next check in Update releases them.
                network->CheckAccount();
            }
            return;
        }
        // The waiting actions go before any failure callback runs, and signingIn_ is already
        // false. A callback that tries again therefore starts a fresh sign-in, and its new action
        // is not wiped.
        network->waiting_.clear();
        for (auto& fail : std::exchange(network->waitingFailed_, {})) fail();
    });
}

void SocialNetwork::InvitationCode(CodeCallback done) {
    Engine::Ref<SocialNetwork> self(this);
    WithAccount(
        [self, done] {
            SocialNetwork* network = self.Get();
            Backend::Client* client = network != nullptr ? network->Client() : nullptr;
            if (client == nullptr) return;
            client->Social("friends/code", Json::object(), [done](const Backend::SocialAnswer& a) {
                // An answer without a usable code is treated like a failed one: the caller gets
                // nullopt, not an empty string.
                const std::string code = TextOf(a.body, "code");
                if (!done) return;
                if (a.HasErrors() || code.empty())
                    done(std::nullopt);
                else
                    done(code);
            });
        },
        [done] {
            if (done) done(std::nullopt);
        });
}

// Lets a code be typed loosely: " ab-12 c" becomes "AB12C".
std::string SocialNetwork::NormalisedCode(std::string_view code) {
    std::string normalised;
    for (const char c : code) {
        // The character functions are defined only for unsigned char values and EOF, so a negative
        // char from non-ASCII input has to be converted first.
        const auto byte = static_cast<unsigned char>(c);
        if (std::isspace(byte) != 0 || c == '-') continue;
        normalised.push_back(static_cast<char>(std::toupper(byte)));
    }
    return normalised;
}

void SocialNetwork::AcceptCode(std::string_view code, AcceptCallback done) {
    const std::string normalised = NormalisedCode(code);
    Engine::Ref<SocialNetwork> self(this);
    auto failed = [done] {
        if (done) done({});
    };
    WithAccount(
        [self, done, normalised] {
            SocialNetwork* network = self.Get();
            Backend::Client* client = network != nullptr ? network->Client() : nullptr;
            if (client == nullptr) return;
            client->Social("friends/accept", {{"code", normalised}},
                           [done](const Backend::SocialAnswer& answer) {
                               // An answer that has neither a friend nor a "code" error keeps the
                               // outcome a fresh AcceptResult starts with, the same one the caller
                               // gets when the sign-in fails.
                               AcceptResult result;
                               // A const JSON object may be indexed only by a key it has, hence
                               // contains first; it is also false for a body that is no object.
                               const Json* friendship = answer.body.contains("friend")
                                                            ? &answer.body["friend"]
                                                            : nullptr;
                               if (!answer.HasErrors() && friendship != nullptr) {
                                   result.outcome = AcceptOutcome::Friends;
                                   result.newFriend = {TextOf(*friendship, "id"),
                                                       TextOf(*friendship, "displayName")};
                               } else if (answer.errors.contains("code")) {
                                   // The service refuses the player's own code as a bad
                                   // request and an unknown one as not found.
                                   result.outcome = answer.status == 404
                                                        ? AcceptOutcome::UnknownCode
                                                        : AcceptOutcome::OwnCode;
                               }
                               if (done) done(result);
                           });
        },
        failed);
}

// Calls done only when a usable list arrives. With no account, an error or a changed account the
// caller hears nothing, so it must not wait for an answer.
void SocialNetwork::Friends(FriendsCallback done) {
    // A device account made now would have no friends yet.
    Backend::Client* client = Client();
    if (client == nullptr || !SignedIn()) return;
    Engine::Ref<SocialNetwork> self(this);
    // The account is noted when asking: a list asked for as "a" and answered once "b" is signed in
    // is dropped.
    client->Social("friends/list", Json::object(),
                   [self, asker = signedIn_, done](const Backend::SocialAnswer& answer) {
                       // The friends of an account that has gone since are not the player's now.
                       const SocialNetwork* network = self.Get();
                       if (network == nullptr || network->signedIn_ != asker) return;
                       if (answer.HasErrors()) return;
                       if (const auto friends = FriendsFromAnswer(answer.body); friends && done)
                           done(*friends);
                   });
}

std::optional<std::vector<SocialNetwork::Friend>> SocialNetwork::FriendsFromAnswer(
    const Json& body) {
    const auto list = body.is_object() ? body.find("friends") : body.end();
    // A missing or malformed list gives nullopt, whereas an empty array gives an empty vector, so
    // having no friends can be told from a bad answer.
    if (!body.is_object() || list == body.end() || !list->is_array()) return std::nullopt;
    std::vector<Friend> friends;
    for (const Json& entry : *list) {
        Friend one{TextOf(entry, "id"), TextOf(entry, "displayName")};
        // An entry without an id is skipped and the rest kept; one without a name stays, with an
        // empty name.
        if (!one.id.empty()) friends.push_back(std::move(one));
    }
    return friends;
}

void SocialNetwork::Send(std::string_view type, const std::vector<std::string>& to,
                         SentCallback done) {
    std::vector<std::string> recipients;
    // Keeps the first of each id in the order given: {"a", "", "b", "a"} becomes {"a", "b"}.
    for (const std::string& id : to)
        if (!id.empty() && std::ranges::find(recipients, id) == recipients.end())
            recipients.push_back(id);
    if (recipients.empty() || (type != AskLife && type != SendLife)) {
        if (done) done({});
        return;
    }
    Engine::Ref<SocialNetwork> self(this);
    WithAccount(
        [self, type = std::string(type), recipients, done] {
            SocialNetwork* network = self.Get();
            Backend::Client* client = network != nullptr ? network->Client() : nullptr;
            if (client == nullptr) return;
            // Each batch reports what it reached; the caller hears once, after the last.
            auto reached = std::make_shared<std::vector<std::string>>();
            // Shared by the callbacks of all batches, which outlive this function. It must hold
            // the full count before the first batch is sent: counting up while sending could let
            // an early answer reach zero and call done too soon.
            auto left = std::make_shared<std::size_t>(0);
            std::vector<Json> batches;
            // If MostRecipients were 2, five recipients would go out as batches of 2, 2 and 1.
            for (std::size_t from = 0; from < recipients.size(); from += MostRecipients) {
                const auto end = std::min(recipients.size(), from + MostRecipients);
                batches.push_back(Json(std::vector<std::string>(
                    recipients.begin() + static_cast<std::ptrdiff_t>(from),
                    recipients.begin() + static_cast<std::ptrdiff_t>(end))));
            }
            *left = batches.size();
            for (Json& batch : batches) {
                client->Social(
                    "requests/send", {{"type", type}, {"to", batch}},
                    [batch, reached, left, done, type](const Backend::SocialAnswer& answer) {
                        // A failed batch adds nothing to the result but is still counted down, so
                        // done receives the ids of the batches that succeeded, in the order of
                        // their answers.
                        if (answer.HasErrors())
                            Engine::Log().info("the {} request to {} friends was not sent", type,
                                               batch.size());
                        else
                            for (const Json& id : batch) reached->push_back(id.get<std::string>());
                        if (--*left == 0 && done) done(*reached);
                    });
            }
        },
        [done] {
            if (done) done({});
        });
}

// Rebuilds each entry with just the fields the inbox message promises and drops those lacking an
// id, a sender id or a known type. A malformed body gives an empty array, not an error.
Json SocialNetwork::RequestsFromAnswer(const Json& body) {
    Json requests = Json::array();
    const auto list = body.is_object() ? body.find("requests") : body.end();
    if (!body.is_object() || list == body.end() || !list->is_array()) return requests;
    for (const Json& entry : *list) {
        const std::string id = TextOf(entry, "id");
        // value() throws on anything but an object, so other entries are given null here; TextOf
        // then reads empty strings and the check below drops them.
        const Json from = entry.is_object() ? entry.value("from", Json::object()) : Json();
        const Json data = entry.is_object() ? entry.value("data", Json::object()) : Json();
        const std::string type = TextOf(data, "type");
        if (id.empty() || TextOf(from, "id").empty() || (type != AskLife && type != SendLife))
            continue;
        requests.push_back({{"id", id},
                            {"from", {{"id", TextOf(from, "id")}, {"name", TextOf(from, "name")}}},
                            {"data", {{"type", type}}}});
    }
    return requests;
}

void SocialNetwork::LoadRequests() {
    // Without an account nobody can have sent anything yet.
    Backend::Client* client = Client();
    if (client == nullptr || !SignedIn()) return;
    Engine::Ref<SocialNetwork> self(this);
    client->Social("requests/inbox", Json::object(),
                   [self, asker = signedIn_](const Backend::SocialAnswer& answer) {
                       SocialNetwork* network = self.Get();
                       // The inbox of an account that has gone since is not the player's now.
                       if (network == nullptr || answer.HasErrors() || network->signedIn_ != asker)
                           return;
                       // Reached only by a good answer for the same account; after an error no
                       // message is queued and the inbox shown stays as it was.
                       network->PostInbox(answer.body);
                   });
}

void SocialNetwork::PostInbox(const Json& body) {
    // A request accepted already whose taking out did not reach the server is not shown again
    // (its life is not given twice); it is taken out once more.
    Json requests = Json::array();
    std::vector<std::string> again;
    for (Json& request : RequestsFromAnswer(body)) {
        const std::string id = request["id"].get<std::string>();
        // With "7" taken out before and an inbox of "7" and "9", only "9" is shown and "7" is sent
        // for removal again.
        if (takenOut_.contains(id))
            again.push_back(id);
        else
            requests.push_back(std::move(request));
    }
    SendTakeOut(again);
    // Queued even when empty, so that subscribers learn that no request is left.
    GameManager::SafeQueueMessage(MessagesReceivedMessage(std::move(requests)));
}

void SocialNetwork::TakeOut(const std::vector<std::string>& requestIds) {
    if (!SignedIn()) return;
    // Noted before the server is told, so an inbox answered while the removal is still under way
    // does not show these requests again.
    takenOut_.insert(requestIds.begin(), requestIds.end());
    SendTakeOut(requestIds);
}

void SocialNetwork::SendTakeOut(const std::vector<std::string>& requestIds) {
    Backend::Client* client = Client();
    if (client == nullptr || requestIds.empty()) return;
    for (std::size_t from = 0; from < requestIds.size(); from += MostTakenOut) {
        const auto end = std::min(requestIds.size(), from + MostTakenOut);
        const Json ids(
            std::vector<std::string>(requestIds.begin() + static_cast<std::ptrdiff_t>(from),
                                     requestIds.begin() + static_cast<std::ptrdiff_t>(end)));
        // A failure needs no retry here: the ids stay in takenOut_, and PostInbox sends them again
        // when the next inbox still lists them.
        client->Social("requests/take", {{"ids", ids}}, [](const Backend::SocialAnswer& answer) {
            if (answer.HasErrors()) Engine::Log().info("accepted requests are taken out later");
        });
    }
}

// Pictures lie in a folder beside the preferences file, one per user: the id "42" gives the file
// 42.png.
std::string SocialNetwork::PicturePath(const std::string& userId) const {
    return (Velmora::Preferences::JSONPrefs::Path().parent_path() / PictureFolder /
            (userId + ".png"))
        .string();
}

void SocialNetwork::ProfilePicture(const std::string& userId) {
    if (userId.empty()) return;
    // A picture fetched before is announced again from its file, without another download.
    if (const auto found = pictures_.find(userId); found != pictures_.end()) {
        GameManager::SafeQueueMessage(FacebookProfilePictureMessage(userId, found->second));
        return;
    }
    Backend::Client* client = Client();
    // The client is tested first, so that without one the id is not marked as asked, which would
    // block later attempts. A failed insert means a download for this user is under way, and its
    // message will serve this caller too.
    if (client == nullptr || !picturesAsked_.insert(userId).second) return;
    Engine::Ref<SocialNetwork> self(this);
    client->Picture(userId, [self, userId](const Backend::PictureAnswer& answer) {
        SocialNetwork* network = self.Get();
        if (network == nullptr) return;
        // Cleared before the error check, so a picture that failed to load can be asked for again.
        network->picturesAsked_.erase(userId);
        if (answer.HasErrors()) return;
        const std::filesystem::path path = network->PicturePath(userId);
        // The error is not read: if the folder could not be made, WriteText fails and the picture
        // is neither remembered nor announced.
        std::error_code error;
        std::filesystem::create_directories(path.parent_path(), error);
        const Engine::DataFolder folder(path.parent_path());
        if (!folder.WriteText(path.filename().string(), answer.png)) return;
        network->pictures_[userId] = path.string();
        GameManager::SafeQueueMessage(FacebookProfilePictureMessage(userId, path.string()));
    });
}

void SocialNetwork::UploadPicture(std::string png, std::function<void(bool uploaded)> done) {
    Engine::Ref<SocialNetwork> self(this);
    // std::function needs a copyable action, so the bytes sit behind a shared pointer and copying
    // the action does not copy the picture. Moving them out below is possible because WithAccount
    // runs an action at most once.
    auto picture = std::make_shared<std::string>(std::move(png));
    WithAccount(
        [self, picture, done] {
            SocialNetwork* network = self.Get();
            Backend::Client* client = network != nullptr ? network->Client() : nullptr;
            if (client == nullptr) return;
            client->UploadPicture(std::move(*picture), [done](const Backend::SocialAnswer& a) {
                if (done) done(!a.HasErrors());
            });
        },
        [done] {
            if (done) done(false);
        });
}
