#pragma once
// The results' list of the friends who played the level just finished, a few to a page of the
// paged list its parent carries: each row shows the friend's place, first name and time, and a
// button that sends that friend a life. Pages are named "FriendsPage-1", "FriendsPage-2", …;
// filling the list again leaves the pages it has and fills only the new ones.
//
// Parts found by name: each row's "Name", "Time", "SendLife" and "Avatar" (the friend's picture,
// once the social network has fetched it); "NumberOne" and "Me"
// under the list's third ancestor, shown when the first friend has a time.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "online/friends_results_list.h"
#include "online/user_level_info.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/settings.h"
#include "velmora/messaging/subscription.h"

namespace Velmora::Facebook::Messages {
class FacebookProfilePictureMessage;
}

class FriendsPopulate final : public Engine::Component, public FriendsResultsList {
public:
    static constexpr std::string_view PagePrefix = "FriendsPage-";
    // Units kept free between a page and the list's edges.
    static constexpr float PageInset = 10.0f;

    std::string RowTemplate;
    std::string PageTemplate;
    int ItemsPerPage = 2;

    static void DeclareSettings(Engine::Settings<FriendsPopulate>& s) {
        s.Field("RowTemplate", &FriendsPopulate::RowTemplate)
            .Field("PageTemplate", &FriendsPopulate::PageTemplate)
            .Field("ItemsPerPage", &FriendsPopulate::ItemsPerPage);
    }

    // "01:15" for 75.4 s: minutes and seconds, two digits each; whole hours are left out.
    [[nodiscard]] static std::string TimeText(float seconds);
    // The text before the first white space.
    [[nodiscard]] static std::string FirstWord(std::string_view name);

    // `level` is not needed: the list holds the friends of one level.
    void Populate(const std::vector<UserLevelInfo>& list, int level) override;
    void ScrollToFirst();
    // To the page of the player's own entry, the first when there is none.
    void ScrollToMe(bool animating);
    // A life to the friend at `index` of the list shown.
    void sendLife(int index);

    [[nodiscard]] int MyIndex() const { return myIndex; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Engine::GameObject* CreatePage(int page);
    void FillRow(Engine::GameObject& row, const UserLevelInfo& entry, int index);
    [[nodiscard]] static std::string SocialId(const UserLevelInfo& entry);
    bool OnProfilePicture(
        const Velmora::Facebook::Messages::FacebookProfilePictureMessage& message);

    std::map<std::string, Engine::Ref<Engine::GameObject>, std::less<>> users;
    int myIndex = 0;
    std::vector<UserLevelInfo> listInfo;
    Velmora::Messaging::Subscription profilePicture_;
};
