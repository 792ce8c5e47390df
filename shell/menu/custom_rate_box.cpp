/*
 * Turns the scene's raw settings into what RatingPrompt takes and hands it over in a single
 * Initialise call. Texts are trimmed, and all but the message are looked up as localisation keys;
 * hours become whole seconds; the store page is the first address that can be made. Blank text
 * counts as no text throughout.
 */
#include "shell/menu/custom_rate_box.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "platform/engine/world.h"
#include "velmora/localisation/localise_text.h"

namespace {

using Velmora::Localisation::LocaliseText;

std::string Trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n\f\v";
    const auto first = text.find_first_not_of(blanks);
    // An all-blank text has to leave here, since substr throws when it starts at npos.
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(blanks) - first + 1));
}

// A text that names an entry of the localisation tables shows that entry, so a scene can give
// the prompt texts in the player's language.
std::string Shown(std::string_view text) {
    std::string trimmed = Trimmed(text);
    // An entry that yields no text falls through to the trimmed key itself.
    if (!trimmed.empty() && LocaliseText::Exists(trimmed))
        if (auto localised = LocaliseText::Get(trimmed)) return Trimmed(*localised);
    return trimmed;
}

// Rounds up, so a tiny positive delay never becomes none: 0.0001 hours is 0.36 seconds and gives
// 1, while 22 hours give 79200.
std::int64_t Seconds(float hours) {
    return static_cast<std::int64_t>(std::ceil(static_cast<double>(hours) * 3600.0));
}

}  // namespace

std::string CustomRateBox::StoreAddress() const {
    if (std::string own = Trimmed(storeUrl); !own.empty()) return own;
    if (std::string id = Trimmed(playMarketAppBundleId); !id.empty())
        return std::string(PlayStorePage) + id;
    if (std::string id = Trimmed(appStoreAppId); !id.empty()) return std::string(AppStorePage) + id;
    // Empty when the address and both identifiers are blank.
    return {};
}

void CustomRateBox::Start() {
    static constexpr std::array<std::string_view, 3> kMessages = {
        "Ratebox.FirstTextNoEmoji", "Ratebox.SecondTextNoEmoji", "Ratebox.ThirdTextNoEmoji"};
    // The picked text replaces the scene's message, which remains only when the tables give none
    // for the key.
    message = LocaliseText::Get(kMessages.at(static_cast<std::size_t>(GetWorld().Rand().Range(
                                    0, static_cast<int>(kMessages.size())))))
                  .value_or(message);
    const RatingPrompt::Conditions conditions{
        .minLaunches = minSessionCount,
        .minCustomEvents = minCustomEventsCount,
        .delayAfterInstallSeconds = Seconds(delayAfterInstallInHours),
        .delayAfterLaunchSeconds = Seconds(delayAfterLaunchInHours),
        .postponeCooldownSeconds = Seconds(postponeCooldownInHours),
        .requireInternet = requireInternetConnection,
    };
    RatingPrompt::Texts texts{
        .title = Shown(title),
        .message = Trimmed(message),
        .rate = Shown(rateButton),
        .postpone = Shown(postponeButton),
        .reject = std::nullopt,
    };
    // A blank label leaves reject unset instead of passing on an empty text.
    if (std::string reject = Shown(rejectButton); !reject.empty()) texts.reject = std::move(reject);
    GetWorld().Service<RatingPrompt>().Initialise(StoreAddress(), conditions, std::move(texts),
                                                  customUIWindow, clearOnStart);
}
