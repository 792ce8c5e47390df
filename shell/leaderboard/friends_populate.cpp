/*
 * Turns a list of friends' results into rows on paged panels and keeps a link from social id to
 * row. Populate walks the list once, making a page when a group begins and handing the entries to
 * FillRow, which fills the texts, wires the life button and asks the social network for the
 * picture. The picture arrives later as a message and is matched to its row through that link, so
 * Start must have subscribed before pictures can appear. Clicks also come later and go by index
 * into the kept copy of the list.
 */
#include "shell/leaderboard/friends_populate.h"

#include <fmt/format.h>

#include <cmath>

#include "online/social/social_network.h"
#include "platform/engine/log.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/interface_layout.h"
#include "platform/engine/ui/raw_image.h"
#include "platform/engine/ui/scroll_snap.h"
#include "platform/engine/ui/text.h"
#include "platform/engine/world.h"
#include "progression/lives/friend_requests.h"
#include "velmora/facebook/messages/facebook_profile_picture_message.h"
#include "velmora/game_structure/game_manager.h"

namespace {

using Velmora::Facebook::Messages::FacebookProfilePictureMessage;
using Velmora::GameStructure::GameManager;

Engine::Text* TextIn(Engine::GameObject& row, std::string_view child) {
    Engine::GameObject* object = row.FindInChildren(child);
    return object != nullptr ? object->GetComponent<Engine::Text>() : nullptr;
}

Engine::GameObject* Ancestor(Engine::GameObject& object, int generations) {
    Engine::GameObject* found = &object;
    for (int i = 0; i < generations && found != nullptr; ++i) found = found->Parent();
    return found;
}

}  // namespace

// The time comes from the server and may be any number: only its place within the hour is
// kept, so that no number is too large to count in whole seconds.
std::string FriendsPopulate::TimeText(float seconds) {
    // Zero, negative, infinite and not-a-number times become 0. 3725.8 s floors to 3725, leaves
    // 125 within the hour and reads "02:05"; the result stays below 3600, so the cast to int fits.
    const double withinHour = std::isfinite(seconds) && seconds > 0.0f
                                  ? std::fmod(std::floor(static_cast<double>(seconds)), 3600.0)
                                  : 0.0;
    const int whole = static_cast<int>(withinHour);
    return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

std::string FriendsPopulate::FirstWord(std::string_view name) {
    const auto end = name.find_first_of(" \t\n\r\f\v");
    return std::string(name.substr(0, end));
}

// Our own network's social id is the account's id; a friend the backend sent without one is
// still reachable by it.
std::string FriendsPopulate::SocialId(const UserLevelInfo& entry) {
    // Only an absent id falls back to the account's id; one that is present but empty stays empty,
    // which FillRow checks for.
    return entry.FBUserId.value_or(entry.id);
}

void FriendsPopulate::Start() {
    profilePicture_ = GameManager::SafeSubscribe<FacebookProfilePictureMessage>(
        this, &FriendsPopulate::OnProfilePicture);
}

void FriendsPopulate::OnDestroy() {
    profilePicture_.Reset();
}

void FriendsPopulate::Populate(const std::vector<UserLevelInfo>& list, int /*level*/) {
    // The copy outlives the call because the life buttons look up their friend in it when clicked.
    listInfo = list;
    Engine::GameObject* page = nullptr;
    int pages = 0;
    for (std::size_t i = 0; i < listInfo.size(); ++i) {
        // With ItemsPerPage 2, pages begin at indices 0, 2 and 4; a value of 0 or less puts the
        // whole list on one page.
        const bool pageStart =
            ItemsPerPage > 0 ? i % static_cast<std::size_t>(ItemsPerPage) == 0 : i == 0;
        if (pageStart) {
            ++pages;
            const bool exists =
                Owner().FindChild(std::string(PagePrefix) + std::to_string(pages)) != nullptr;
            page = exists ? nullptr : CreatePage(pages);
        }
        // Null for a page that was there already and for one that could not be made; both skip
        // their entries up to the next page start.
        if (page == nullptr) continue;
        Engine::GameObject* row = GetWorld().Instantiate(RowTemplate, page);
        if (row == nullptr) {
            Engine::Log().warn("FriendsPopulate on '{}': no row template '{}'",
                               Owner().PathFromRoot(), RowTemplate);
            continue;
        }
        row->SetLocalScale({1.0f, 1.0f, 1.0f});
        FillRow(*row, listInfo[i], static_cast<int>(i));
    }
    ScrollToMe(false);
}

Engine::GameObject* FriendsPopulate::CreatePage(int number) {
    Engine::GameObject* page = GetWorld().Instantiate(PageTemplate, &Owner());
    if (page == nullptr) {
        Engine::Log().warn("FriendsPopulate on '{}': no page template '{}'", Owner().PathFromRoot(),
                           PageTemplate);
        return nullptr;
    }
    page->SetName(std::string(PagePrefix) + std::to_string(number));
    page->SetLocalScale({1.0f, 1.0f, 1.0f});
    Engine::Vector3 at = page->LocalPosition();
    at.z = Owner().LocalPosition().z;
    page->SetLocalPosition(at);
    Engine::RectTransform& rect = page->AddRect();
    // Anchored to the list's corners, the page stretches with it; the upper offsets are negative
    // because they are measured inwards from the far corner.
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {1.0f, 1.0f};
    rect.offsetMin = {PageInset, PageInset};
    rect.offsetMax = {-PageInset, -PageInset};
    if (auto* view = Owner().GetComponentInParent<Engine::ScrollSnap>()) view->AddPage(*page);
    return page;
}

void FriendsPopulate::FillRow(Engine::GameObject& row, const UserLevelInfo& entry, int index) {
    if (entry.me) myIndex = index;
    if (Engine::Text* name = TextIn(row, "Name"))
        name->SetText(fmt::format("{}. {}", index + 1, FirstWord(entry.displayName)));
    Engine::GameObject* time = row.FindInChildren("Time");
    if (time != nullptr) time->SetActive(entry.time > 0.0f);
    if (entry.time > 0.0f) {
        if (Engine::Text* shown = TextIn(row, "Time")) shown->SetText(TimeText(entry.time));
        if (index == 0)
            if (Engine::GameObject* top = Ancestor(Owner(), 3))
                for (const char* mark : {"NumberOne", "Me"})
                    if (Engine::GameObject* found = top->FindInChildren(mark))
                        found->SetActive(true);
    }
    const std::string id = SocialId(entry);
    if (Engine::GameObject* send = row.FindInChildren("SendLife")) {
        const bool canSend = !entry.me && !GetWorld().Service<FriendRequests>().UserAlreadySent(id);
        send->SetActive(canSend);
        if (auto* button = send->GetComponent<Engine::Button>(); button != nullptr && canSend) {
            // Both references are looked up at the click, as the list or the button may be gone by
            // then. Hiding the button afterwards keeps it from being pressed again.
            Engine::Ref<FriendsPopulate> self(this);
            Engine::Ref<Engine::GameObject> sendObject(*send);
            button->OnClick().Add([self, sendObject, index] {
                if (FriendsPopulate* list = self.Get()) list->sendLife(index);
                if (Engine::GameObject* shown = sendObject.Get()) shown->SetActive(false);
            });
        }
    }
    // Without an id there is no picture to ask for, so the row is not registered. Otherwise it is
    // registered before the request, so that a message sent during the call already finds it.
    if (id.empty()) return;
    users[id] = row;
    if (SocialNetwork* network = SocialNetwork::Instance()) network->ProfilePicture(id);
}

void FriendsPopulate::ScrollToFirst() {
    if (auto* view = Owner().GetComponentInParent<Engine::ScrollSnap>()) view->GoToPage(0, true);
}

void FriendsPopulate::ScrollToMe(bool animating) {
    auto* view = Owner().GetComponentInParent<Engine::ScrollSnap>();
    if (view == nullptr) return;
    // Whole division turns the index into a page counted from 0: index 3 with two to a page is
    // page 1, the one named "FriendsPage-2".
    const int page = ItemsPerPage > 0 ? myIndex / ItemsPerPage : 0;
    view->GoToPage(page, animating);
    if (!animating) GetWorld().Service<Engine::InterfaceLayout>().Run();
}

void FriendsPopulate::sendLife(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= listInfo.size()) return;
    GetWorld().Service<FriendRequests>().SendLifes({SocialId(listInfo[index])});
}

bool FriendsPopulate::OnProfilePicture(const FacebookProfilePictureMessage& message) {
    const auto found = users.find(message.UserId);
    // A picture for an unknown id, a row that is gone or a row without an avatar is passed over
    // quietly.
    Engine::GameObject* row = found != users.end() ? found->second.Get() : nullptr;
    Engine::GameObject* avatar = row != nullptr ? row->FindInChildren("Avatar") : nullptr;
    if (auto* picture = avatar != nullptr ? avatar->GetComponent<Engine::RawImage>() : nullptr)
        picture->SetTexture(message.Texture);
    return true;
}
