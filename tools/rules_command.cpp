/*
 * Prints what the level rules say about a level as one JSON object. The parser checks the level,
 * the time and the old stars before the callback runs, so Describe can pass them straight to
 * LevelController. Describe adds fields in stages: the level's own data, then what a time earns,
 * then the coins of a play on top of earlier stars.
 */
#include "tools/rules_command.h"

#include <cmath>
#include <cstdint>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "progression/levels/level_controller.h"
#include "tools/exit_codes.h"

namespace {

// Single-precision numbers print as the rules compute them (0.84, not 0.8399999737739563).
using RulesJson = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool,
                                       std::int64_t, std::uint64_t, float>;

struct RulesQuery {
    int level = 1;
    std::optional<float> time;
    std::optional<int> oldStars;
};

// An empty result accepts the text. "12.5s" fails because stof uses 4 of its 5 characters, and
// "inf" and "nan" fail the finite test. For an empty text used equals the size, 0, so it is the
// starting value of -1 that gets it refused.
const CLI::Validator kPlayTime(
    [](const std::string& text) -> std::string {
        std::size_t used = 0;
        float seconds = -1.0f;
        try {
            seconds = std::stof(text, &used);
        } catch (const std::exception&) {
            used = 0;
        }
        if (used != text.size() || !std::isfinite(seconds) || seconds < 0.0f) {
            return "a time is a number of seconds, 0 or more: " + text;
        }
        return {};
    },
    "SECONDS");

RulesJson Describe(const RulesQuery& query) {
    const int pieces = LevelController::PiecesForLevel(query.level);
    RulesJson limits = RulesJson::array();
    // Only the limits are kept, in the order TimeForPieces gives them; the star each belongs to is
    // dropped.
    for (const auto& [star, limit] : LevelController::TimeForPieces(pieces, query.level)) {
        limits.push_back(limit.count());
    }
    // The ordered map prints the keys in the order they are added here.
    RulesJson result{{"level", query.level},
                     {"pack", LevelController::PackNumberForLevel(query.level)},
                     {"pieces", pieces},
                     {"limits", limits}};
    if (!query.time) return result;
    const float time = *query.time;
    const int stars = LevelController::StarsWonForTime(time, pieces, query.level);
    result["fill"] = LevelController::ProgressBarPercents(time, pieces, query.level);
    result["stars"] = stars;
    result["coins"] = LevelController::CoinsFromTime(time, pieces, query.level);
    // Old stars 1 and a play worth 2 make the new mask 3.
    if (query.oldStars) {
        // The results OR the play's stars into the level before they count its coins.
        result["play_coins"] = LevelController::CoinsForLevel(query.level, *query.oldStars,
                                                              *query.oldStars | stars, time);
    }
    return result;
}

}  // namespace

void AddRulesCommand(CLI::App& app, int& exitCode) {
    CLI::App* command =
        app.add_subcommand("rules", "A level's pack, pieces and star limits; what a time earns");
    auto query = std::make_shared<RulesQuery>();
    command->add_option("level", query->level, "level number, from 1")
        ->required()
        ->check(CLI::Range(1, INT32_MAX));
    CLI::Option* time =
        command->add_option("time", query->time, "finishing time in seconds")->check(kPlayTime);
    // Without a time Describe returns before it looks at the old stars, so the parser demands one.
    command
        ->add_option("--old-stars", query->oldStars,
                     "the level's star bitmask before the play; adds the play's coins")
        ->check(CLI::Range(0, 7))
        ->needs(time);
    command->callback([query, &exitCode] {
        std::cout << Describe(*query).dump() << '\n';
        exitCode = kExitSuccess;
    });
}
