/*
 * Shows two rankings, this month's and the all-time one, each with its own list, container and
 * tab. A request goes to the backend under a short code; the answer is turned into users, added to
 * that tab's list and drawn as rows, with the spinner shown during the wait. Rows of users with a
 * Facebook id are remembered by tab and id, so that a picture message arriving later finds them.
 * Start must run first, since it subscribes to those messages, sets off the delayed monthly
 * request and selects the monthly tab; the total list is asked for when its button is clicked.
 */
#include "shell/leaderboard/leaderboard_controller.h"

#include <fmt/format.h>

#include "online/game_sparks_manager.h"
#include "online/social/social_network.h"
#include "platform/engine/log.h"
#include "platform/engine/ui/raw_image.h"
#include "platform/engine/ui/text.h"
#include "platform/engine/world.h"
#include "platform/services/program_services.h"
#include "shell/social/invite/invite_controller.h"
#include "velmora/facebook/messages/facebook_profile_picture_message.h"
#include "velmora/game_structure/game_manager.h"
#include "velmora/ui/dialogs/components/dialog_manager.h"

namespace {

using Velmora::Facebook::Messages::FacebookProfilePictureMessage;
using Velmora::GameStructure::GameManager;
using Velmora::UI::Dialogs::Components::DialogManager;

void SetChildText(Engine::GameObject& row, std::string_view child, std::string text) {
    Engine::GameObject* object = row.FindInChildren(child);
    if (auto* shown = object != nullptr ? object->GetComponent<Engine::Text>() : nullptr)
        shown->SetText(std::move(text));
}

void SetSelected(Engine::GameObject* button, bool selected) {
    if (button == nullptr) return;
    if (Engine::GameObject* mark = button->FindChild("Selected")) mark->SetActive(selected);
}

// The score as its text: whole numbers without a fraction, as the backend stores them.
std::string ScoreText(const nlohmann::json& data) {
    if (!data.is_object()) return {};
    const auto score = data.find("score");
    if (score == data.end() || score->is_null()) return {};
    // Taken out as a string, because dump would put quotes round it; a number goes through dump,
    // 1500 as "1500" and 12.5 as "12.5".
    if (score->is_string()) return score->get<std::string>();
    return score->dump();
}

}  // namespace

// The prefix is followed by a four-digit year and a two-digit month, so any day in March 2024
// gives the prefix and "202403". Padding the month keeps January at "01".
std::string LeaderboardController::MonthlyShortCode(Services::LocalTime localNow) {
    const std::chrono::year_month_day date{std::chrono::floor<std::chrono::days>(localNow)};
    return fmt::format("{}{:04}{:02}", MonthlyPrefix, static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()));
}

std::vector<LeaderboardController::LeaderBoardUser> LeaderboardController::UsersFrom(
    const Backend::LeaderboardAnswer& answer) {
    std::vector<LeaderBoardUser> found;
    found.reserve(answer.entries.size());
    for (const Backend::LeaderboardEntry& entry : answer.entries) {
        LeaderBoardUser user;
        user.Rank = entry.rank;
        user.Username = entry.userName;
        user.Score = ScoreText(entry.data);
        if (const auto fb = entry.externalIds.find("FB"); fb != entry.externalIds.end())
            user.FBUserId = fb->second;
        found.push_back(std::move(user));
    }
    return found;
}

std::string LeaderboardController::RowName(const LeaderBoardUser& user) {
    return fmt::format("{}. {}", user.Rank, user.Username);
}

// The tab is part of the key because one user can stand in both rankings: id 42 has a row under
// "monthly.42" and another under "alltime.42".
std::string LeaderboardController::PictureKey(Tab tab, std::string_view userId) {
    return fmt::format("{}.{}", tab == Tab::Monthly ? "monthly" : "alltime", userId);
}

void LeaderboardController::Start() {
    // The anonymous login comes first and only when no token is there, ahead of the monthly
    // request that waits in RequestMonthlyLater.
    if (!GameSparksManager::IsTokenAvailable())
        if (GameSparksManager* backend = GameSparksManager::Instance()) backend->AnonymousLogin();
    profilePicture_ = GameManager::SafeSubscribe<FacebookProfilePictureMessage>(
        this, &LeaderboardController::OnProfilePicture);
    StartRoutine(RequestMonthlyLater());
    SelectTab(Tab::Monthly);
    Services::Analytics& analytics = GetWorld().Service<ProgramServices>().Analytics();
    analytics.Event("Leaderboard", {});
    analytics.ScreenView("Leaderboard", "Dialog");
}

void LeaderboardController::GameDestroy() {
    profilePicture_.Reset();
}

Engine::Routine LeaderboardController::RequestMonthlyLater() {
    co_await Engine::WaitSeconds{MonthlyRequestDelay};
    GetMonthlyScores();
}

void LeaderboardController::GetMonthlyScores() {
    Request(Tab::Monthly);
}

void LeaderboardController::GetTotalScores() {
    Request(Tab::Total);
}

// The spinner is shown first and has to be hidden on both ways out: here when there is no client,
// otherwise in OnAnswer.
void LeaderboardController::Request(Tab tab) {
    if (Spinner* shown = spinner.Get()) shown->Show();
    Backend::Client* client = GetWorld().Service<ProgramServices>().BackendClient();
    if (client == nullptr) {
        if (Spinner* shown = spinner.Get()) shown->Hide();
        return;
    }
    // The month of the device's own calendar, as the player reads it.
    const std::string code = tab == Tab::Monthly
                                 ? MonthlyShortCode(Services::DeviceCorrectedClock().Now())
                                 : std::string(AllTime);
    // The answer may come after the leaderboard is gone; the reference then gives null and the
    // answer is dropped.
    Engine::Ref<LeaderboardController> self(this);
    client->Leaderboard(code, EntryCount, [self, tab](const Backend::LeaderboardAnswer& answer) {
        if (LeaderboardController* board = self.Get()) board->OnAnswer(tab, answer);
    });
}

void LeaderboardController::OnAnswer(Tab tab, const Backend::LeaderboardAnswer& answer) {
    // An answer with errors leaves the list and rows as they were; the spinner goes either way.
    if (!answer.HasErrors()) {
        std::vector<LeaderBoardUser>& list = tab == Tab::Monthly ? _monthlyUsers : _totalUsers;
        for (LeaderBoardUser& user : UsersFrom(answer)) list.push_back(std::move(user));
        Populate(tab);
    }
    if (Spinner* shown = spinner.Get()) shown->Hide();
}

void LeaderboardController::OnMonthlyButtonClickListener() {
    SelectTab(Tab::Monthly);
    // The list is asked for only while it is empty, so going back to a tab shows the rows it has.
    // After an error or an empty answer the next click tries again.
    if (_monthlyUsers.empty()) GetMonthlyScores();
}

void LeaderboardController::OnTotalButtonClickListener() {
    SelectTab(Tab::Total);
    if (_totalUsers.empty()) GetTotalScores();
}

// A tab's page is its container's parent.
void LeaderboardController::SelectTab(Tab tab) {
    SetSelected(MontlyButton.Get(), tab == Tab::Monthly);
    SetSelected(TotalButton.Get(), tab == Tab::Total);
    for (auto [panel, shown] : {std::pair{MonthlyContentPanel.Get(), tab == Tab::Monthly},
                                std::pair{TotalContentPanel.Get(), tab == Tab::Total}})
        if (panel != nullptr && panel->Parent() != nullptr) panel->Parent()->SetActive(shown);
}

void LeaderboardController::PopulateMonthlyLeaderboard() {
    Populate(Tab::Monthly);
}

void LeaderboardController::PopulateTotalLeaderboard() {
    Populate(Tab::Total);
}

void LeaderboardController::Populate(Tab tab) {
    Engine::GameObject* container =
        tab == Tab::Monthly ? MonthlyContentPanel.Get() : TotalContentPanel.Get();
    if (container == nullptr) return;
    Engine::World& world = GetWorld();
    // The rows are built anew from the whole list, so the old ones go first.
    for (std::size_t i = 0; i < container->ChildCount(); ++i) world.Destroy(*container->Child(i));
    for (const LeaderBoardUser& user : tab == Tab::Monthly ? _monthlyUsers : _totalUsers) {
        Engine::GameObject* row = world.Instantiate(PlayerButtonTemplate, container);
        // The template is the same for the whole list, so one failure ends the loop after a single
        // warning.
        if (row == nullptr) {
            Engine::Log().warn("LeaderboardController on '{}': no row template '{}'",
                               Owner().PathFromRoot(), PlayerButtonTemplate);
            return;
        }
        row->SetLocalScale({1.0f, 1.0f, 1.0f});
        SetChildText(*row, "Username", RowName(user));
        SetChildText(*row, "Score", user.Score);
        if (!user.FBUserId) continue;
        // Registered before the request so that a message sent during the call already finds the
        // row. A redraw puts the new row in place of the old one under the same key.
        users[PictureKey(tab, *user.FBUserId)] = *row;
        if (SocialNetwork* network = SocialNetwork::Instance())
            network->ProfilePicture(*user.FBUserId);
    }
}

bool LeaderboardController::OnProfilePicture(const FacebookProfilePictureMessage& message) {
    // One message can serve two rows, so both keys are tried; a user in one ranking only, or a row
    // since destroyed, leaves that tab without a change.
    for (const Tab tab : {Tab::Monthly, Tab::Total}) {
        const auto found = users.find(PictureKey(tab, message.UserId));
        Engine::GameObject* row = found != users.end() ? found->second.Get() : nullptr;
        Engine::GameObject* avatar = row != nullptr ? row->FindInChildren("AvatarImage") : nullptr;
        if (auto* picture = avatar != nullptr ? avatar->GetComponent<Engine::RawImage>() : nullptr)
            picture->SetTexture(message.Texture);
    }
    return true;
}

void LeaderboardController::Info() {
    if (DialogManager* dialogs = DialogManager::Instance())
        dialogs->Show(RewardsDialog, {}, {}, DialogManager::DialogButtonsType::Ok);
}

// The invitation panel opens over the scene once the leaderboard has made way for it.
void LeaderboardController::Invite() {
    if (auto* dialog = Owner().GetComponent<Velmora::UI::Dialogs::Components::DialogInstance>())
        dialog->Done();
    InviteController::ShowPanel(GetWorld());
}

namespace {
using Velmora::UI::Dialogs::Components::NamedActions;
// HasAction and RunAction share this table, so the names reported as known are the ones that can
// be run. A new action needs its row here and a larger count in the type.
constexpr NamedActions<LeaderboardController, 4> kActions{{
    {"Monthly", &LeaderboardController::OnMonthlyButtonClickListener},
    {"Total", &LeaderboardController::OnTotalButtonClickListener},
    {"Info", &LeaderboardController::Info},
    {"Invite", &LeaderboardController::Invite},
}};
}  // namespace

bool LeaderboardController::HasAction(std::string_view action) const {
    return Velmora::UI::Dialogs::Components::HasNamedAction(kActions, action);
}

bool LeaderboardController::RunAction(std::string_view action, int /*customReturnCode*/) {
    return Velmora::UI::Dialogs::Components::RunNamedAction(*this, kActions, action);
}
