#pragma once
// The leaderboard dialog: the best 100 players of this month and of all time, one tab each, as
// the backend ranks the scores the level results submit. Each tab is fetched once per dialog,
// when it is first shown; its rows are rebuilt from everything fetched so far after each answer.
// Answers only ever add rows: a tab is never cleared while the dialog lives.
//
// Parts found by name: each row's "Username", "Score" and "AvatarImage", which shows the
// player's picture once the social network has fetched it; each tab button's "Selected", shown
// on the tab in front.
#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend_client.h"
#include "platform/engine/game_object.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/engine/settings.h"
#include "platform/services/corrected_clock.h"
#include "shell/leaderboard/spinner.h"
#include "velmora/messaging/subscription.h"
#include "velmora/scene_objects/singleton.h"
#include "velmora/ui/dialogs/components/dialog_actions.h"

namespace Velmora::Facebook::Messages {
class FacebookProfilePictureMessage;
}

class LeaderboardController final : public Velmora::SceneObjects::Singleton<LeaderboardController>,
                                    public Velmora::UI::Dialogs::Components::DialogActions {
public:
    static constexpr std::string_view TypeNameFull = "LeaderboardController";
    static constexpr std::string_view TemplateName = "LeaderBoard";
    static constexpr std::string_view RewardsDialog = "LeaderboardRewardsDialog";
    static constexpr std::string_view MonthlyPrefix = "Monthly.period.";
    static constexpr std::string_view AllTime = "allTime";
    static constexpr int EntryCount = 100;
    // The device's sign-in goes first when there is none.
    static constexpr float MonthlyRequestDelay = 0.35f;

    struct LeaderBoardUser {
        int Rank = 0;  // 0 when the backend gave none
        std::string Score;
        std::string Username;
        std::optional<std::string> FBUserId;
    };

    Engine::Ref<Engine::GameObject> MonthlyContentPanel;
    Engine::Ref<Engine::GameObject> TotalContentPanel;
    std::string PlayerButtonTemplate;
    Engine::Ref<Engine::GameObject> MontlyButton;
    Engine::Ref<Engine::GameObject> TotalButton;
    Engine::Color DeselectButtonColor{0.5f, 0.5f, 0.5f, 1.0f};
    Engine::Ref<Spinner> spinner;

    static void DeclareSettings(Engine::Settings<LeaderboardController>& s) {
        s.Field("MonthlyContentPanel", &LeaderboardController::MonthlyContentPanel)
            .Field("TotalContentPanel", &LeaderboardController::TotalContentPanel)
            .Field("PlayerButtonTemplate", &LeaderboardController::PlayerButtonTemplate)
            .Field("MontlyButton", &LeaderboardController::MontlyButton)
            .Field("TotalButton", &LeaderboardController::TotalButton)
            .Field("DeselectButtonColor", &LeaderboardController::DeselectButtonColor)
            .Field("spinner", &LeaderboardController::spinner);
    }

    // "Monthly.period.yyyyMM" of the month the local date falls in.
    [[nodiscard]] static std::string MonthlyShortCode(Services::LocalTime localNow);
    // The backend's entries as rows, in its order.
    [[nodiscard]] static std::vector<LeaderBoardUser> UsersFrom(
        const Backend::LeaderboardAnswer& answer);
    // "7. Anna".
    [[nodiscard]] static std::string RowName(const LeaderBoardUser& user);

    void GetMonthlyScores();
    void GetTotalScores();
    void OnMonthlyButtonClickListener();
    void OnTotalButtonClickListener();
    void PopulateMonthlyLeaderboard();
    void PopulateTotalLeaderboard();
    void Info();
    void Invite();

    [[nodiscard]] const std::vector<LeaderBoardUser>& MonthlyUsers() const { return _monthlyUsers; }
    [[nodiscard]] const std::vector<LeaderBoardUser>& TotalUsers() const { return _totalUsers; }

    [[nodiscard]] bool HasAction(std::string_view action) const override;
    bool RunAction(std::string_view action, int customReturnCode) override;

protected:
    void Start() override;
    void GameDestroy() override;

private:
    enum class Tab { Monthly, Total };

    void Request(Tab tab);
    Engine::Routine RequestMonthlyLater();
    void OnAnswer(Tab tab, const Backend::LeaderboardAnswer& answer);
    void Populate(Tab tab);
    void SelectTab(Tab tab);
    [[nodiscard]] static std::string PictureKey(Tab tab, std::string_view userId);
    bool OnProfilePicture(
        const Velmora::Facebook::Messages::FacebookProfilePictureMessage& message);

    std::vector<LeaderBoardUser> _monthlyUsers;
    std::vector<LeaderBoardUser> _totalUsers;
    std::map<std::string, Engine::Ref<Engine::GameObject>, std::less<>> users;
    Velmora::Messaging::Subscription profilePicture_;
};
