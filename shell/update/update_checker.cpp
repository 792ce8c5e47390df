/*
 * Asks a web address for the latest version number and, if the installed game is older, offers the
 * update in a dialog. Start sends at most one request per run, and the reply reaches Answered,
 * which checks it against the installed version and the player's stored choices before Offer shows
 * the dialog. The dialog's answer travels through the stop and pause flags to Update, which writes
 * it to the engine preferences. Those two stored values, a version number and a date, are what
 * later runs read to decide whether to stay quiet.
 */
#include "shell/update/update_checker.h"

#include <chrono>
#include <exception>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/engine/log.h"
#include "platform/services/date_text.h"
#include "platform/services/program_services.h"
#include "platform/services/web_requests.h"
#include "velmora/localisation/localise_text.h"
#include "velmora/ui/dialogs/components/dialog_instance.h"
#include "velmora/ui/dialogs/components/dialog_manager.h"

namespace {

using Velmora::Localisation::LocaliseText;
using Velmora::UI::Dialogs::Components::DialogInstance;
using Velmora::UI::Dialogs::Components::DialogManager;

// One check per run of the game, however often the scene that carries the checker loads.
struct UpdateCheckRun final : Engine::WorldService {
    explicit UpdateCheckRun(Engine::World& /*world*/) {}
    bool done = false;
};

// The English text is used when the key has no translation, so the dialog always has words to
// show.
std::string Localised(std::string_view key, std::string_view english) {
    return LocaliseText::Get(key).value_or(std::string(english));
}

}  // namespace

void UpdateChecker::Start() {
    auto& run = GetWorld().Service<UpdateCheckRun>();
    if (run.done || AndroidUrl.empty()) return;
    // Marked before the request goes out, so a check that fails is not repeated in this run. An
    // empty AndroidUrl returns earlier and leaves the run's check unused.
    run.done = true;
    CheckForUpdate(AndroidUrl, Localised("Update.Title", "Update Available"),
                   Localised("Update.Message", "A new version is available. Please update now."));
}

void UpdateChecker::CheckForUpdate(const std::string& url, const std::string& dialogTitle,
                                   const std::string& dialogMessage) {
    const ProgramServices& services = GetWorld().Service<ProgramServices>();
    std::string address = url;
    // A path is joined to the backend address: "/version" becomes the backend address followed by
    // "/version". Without a backend the address becomes empty, which ends the check below just as
    // a lack of web requests does.
    if (address.starts_with('/'))
        address = services.BackendUrl().empty() ? std::string() : services.BackendUrl() + url;
    Services::WebRequests* requests = services.WebRequests();
    if (requests == nullptr || address.empty()) {
        Engine::Log().info("update check: no network to ask");
        return;
    }
    Services::WebRequest request;
    request.url = std::move(address);
    checking_ = true;
    // The reply can arrive after the component is gone, so the callback holds a reference and
    // looks it up again instead of capturing the raw pointer.
    requests->Send(std::move(request), [self = Engine::Ref<UpdateChecker>(this), dialogTitle,
                                        dialogMessage](const Services::WebReply& reply) {
        if (UpdateChecker* checker = self.Get())
            checker->Answered(reply.status, reply.body, reply.failure, dialogTitle, dialogMessage);
    });
}

void UpdateChecker::Answered(long status, const std::string& body, const std::string& failure,
                             const std::string& dialogTitle, const std::string& dialogMessage) {
    checking_ = false;
    if (status == 0) {
        // Expected whenever the backend is away: not a fault of the game.
        Engine::Log().info("update check: {}", failure);
        return;
    }
    Engine::Log().info("update check: {}", body);
    if (body.empty()) return;
    // Parsing with exceptions off turns malformed text into a value that is not an object, so it
    // leaves by the same return as a reply without a whole-number versionCode.
    const nlohmann::json answer = nlohmann::json::parse(body, nullptr, false);
    const auto code = answer.is_object() ? answer.find("versionCode") : answer.end();
    if (!answer.is_object() || code == answer.end() || !code->is_number_integer()) return;
    try {
        // Must be set before the checks below, because ShouldCheckForUpdate compares against it
        // and StopCheckForUpdate later stores it.
        versionCode = code->get<int>();
        const int installed = GetWorld().Service<ProgramServices>().InstalledVersionCode();
        Engine::Log().info("VERSION: {} APP VERSION: {}", versionCode, installed);
        if (!ExpiredDateCheckForUpdate()) return;
        // With 12 installed, 14 received and 13 stored from an earlier choice, the offer is made.
        // With 14 stored it is not, until 15 arrives.
        if (installed >= versionCode || !ShouldCheckForUpdate()) return;
        Offer(dialogTitle, dialogMessage);
    } catch (const std::exception& error) {
        Engine::Log().error("E: {}", error.what());
    }
}

void UpdateChecker::Offer(const std::string& dialogTitle, const std::string& dialogMessage) {
    DialogManager* dialogs = DialogManager::Instance();
    if (dialogs == nullptr) return;
    ++offered_;
    Velmora::UI::Dialogs::ObjectModel::DialogTexts texts{.Text = dialogMessage};
    if (!dialogTitle.empty()) texts.Title = dialogTitle;
    dialogs->Show(
        UpdateDialog, texts,
        [self = Engine::Ref<UpdateChecker>(this)](DialogInstance& dialog) {
            UpdateChecker* checker = self.Get();
            if (checker == nullptr) return;
            switch (dialog.DialogResult) {
                case DialogInstance::DialogResultType::Yes:
                    // Sets the stop flag through the static handler, so the next Update stores
                    // this version as settled. The store page is opened separately, right here.
                    PositiveClick();
                    if (!checker->GetWorld().Service<ProgramServices>().OpenUrl(checker->StoreUrl))
                        Engine::Log().warn("update check: no way to open {}", checker->StoreUrl);
                    break;
                case DialogInstance::DialogResultType::Cancel:
                    // "Never": no more offers of this version, and no store either.
                    checker->Action(true, false);
                    break;
                default:
                    // Any result other than Yes or Cancel counts as "Later", so it only postpones
                    // the offer.
                    NegativeClick();
                    break;
            }
        },
        DialogManager::DialogButtonsType::Custom);
}

bool UpdateChecker::ShouldCheckForUpdate() const {
    return GetWorld().Service<ProgramServices>().EngineInt(KeyLatestNumber) < versionCode;
}

// A missing or unreadable date counts as expired. A date stored on Monday at 10:00 blocks offers
// up to and including Tuesday 10:00. The date is not tied to a version, so an even newer one waits
// as well.
bool UpdateChecker::ExpiredDateCheckForUpdate() const {
    const ProgramServices& services = GetWorld().Service<ProgramServices>();
    const Engine::EnginePreferences* preferences = services.EnginePreferences();
    if (preferences == nullptr || !preferences->HasKey(KeyLatestDate)) return true;
    const auto later = Services::ParseDateText(preferences->GetString(KeyLatestDate));
    if (!later) return true;
    return services.Clock().Now() > *later + std::chrono::days(1);
}

void UpdateChecker::StopCheckForUpdate() {
    if (Engine::EnginePreferences* preferences =
            GetWorld().Service<ProgramServices>().EnginePreferences()) {
        preferences->SetInt(KeyLatestNumber, versionCode);
        preferences->Save();
    }
}

// Stores the present moment in the text form that ExpiredDateCheckForUpdate parses back, so the
// two must keep using matching formats. The stored version number stays untouched.
void UpdateChecker::PauseCheckForUpdate() {
    const ProgramServices& services = GetWorld().Service<ProgramServices>();
    if (Engine::EnginePreferences* preferences = services.EnginePreferences()) {
        preferences->SetString(KeyLatestDate, Services::FormatDateText(services.Clock().Now()));
        preferences->Save();
    }
}

// Both flags are overwritten, so of two answers given before the next Update only the last one
// counts.
void UpdateChecker::Action(bool stopChecking, bool pauseChecking) {
    stop = stopChecking;
    pause = pauseChecking;
}

void UpdateChecker::PositiveClick() {
    if (UpdateChecker* checker = Instance()) checker->Action(true, false);
}

void UpdateChecker::NegativeClick() {
    if (UpdateChecker* checker = Instance()) checker->Action(false, true);
}

void UpdateChecker::Update() {
    if (stop) {
        // Cleared before the work, so one answer is written once and not on every frame.
        stop = false;
        StopCheckForUpdate();
    }
    if (pause) {
        pause = false;
        PauseCheckForUpdate();
    }
}
