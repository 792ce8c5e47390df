/*
 * Answers the events of a signed-in player. AnswerEvent looks the event key up in a table of plain
 * functions and passes the chosen one the context and the attributes. The handlers check the
 * attributes with the strict JSON readers, then call storage for the account and wrap the result
 * in "scriptData". Because the checks come before the storage calls, an event refused for its
 * attributes changes nothing.
 */
#include "server/events.h"

#include <functional>
#include <map>
#include <string_view>

#include "server/json_input.h"
#include "server/leaderboards.h"
#include "server/social.h"

namespace TangramServer {
namespace {

// Limits on what a client may report. Integer and Number accept both ends of a range, so level
// 1'000'000 still passes.
constexpr std::int64_t kMaxLevel = 1'000'000;
constexpr double kMaxSeconds = 1e7;
constexpr std::size_t kMaxLevelsReported = 10'000;
constexpr std::int64_t kMaxScore = 2'147'483'647;

std::string ScriptData(const Json& data) {
    return Json{{"scriptData", data}}.dump();
}

std::string LoadPlayerProgress(const EventContext& context, const Json& attributes) {
    Object(attributes, "attributes", {});
    const auto document = context.storage.LoadProgress(context.account.id);
    if (!document) return ScriptData(Json::object());
    // Pasting the text in gives valid JSON because PlayerProgress stores the dump of a checked
    // object: {"a":1} goes out as {"scriptData":{"data":{"a":1}}}. An account without a document
    // gets no "data" field.
    return R"({"scriptData":{"data":)" + *document + "}}";
}

std::string PlayerProgress(const EventContext& context, const Json& attributes) {
    Object(attributes, "attributes", {"data"});
    const Json& data = AnyObject(Field(attributes, "data", "attributes"), "attributes.data");
    std::string document = data.dump();
    // Counts the compact dump, not the request's bytes, so whitespace sent by the client does not
    // use up the limit.
    if (document.size() > kMaxProgressBytes) {
        throw RequestError(413, "attributes.data",
                           "the progress document is " + std::to_string(document.size()) +
                               " bytes; at most " + std::to_string(kMaxProgressBytes) +
                               " are kept");
    }
    context.storage.SaveProgress(context.account.id, document, context.now);
    return ScriptData(Json::object());
}

std::string UserPlayedLevels(const EventContext& context, const Json& attributes) {
    Object(attributes, "attributes", {"levels"});
    const std::string path = "attributes.levels";
    const Json& report = Object(Field(attributes, "levels", "attributes"), path, {"levels", "max"});
    const Json& list = Array(Field(report, "levels", path), path + ".levels", kMaxLevelsReported);
    std::vector<LevelTime> times;
    times.reserve(list.size());
    for (std::size_t index = 0; index < list.size(); ++index) {
        const std::string entry = path + ".levels[" + std::to_string(index) + "]";
        const Json& item = Object(list[index], entry, {"level", "time"});
        // One bad entry throws out of the loop, so none of the report's times are recorded.
        times.push_back({Integer(Field(item, "level", entry), entry + ".level", 1, kMaxLevel),
                         Number(Field(item, "time", entry), entry + ".time", 0.0, kMaxSeconds)});
    }
    // The game counts the highest level with a time as a number; it may come as 3 or 3.0.
    const double max = Number(Field(report, "max", path), path + ".max", 1.0, kMaxLevel);
    // A time of 0 means "not played": it is no best time.
    std::erase_if(times, [](const LevelTime& time) { return time.time <= 0.0; });
    // The range check above keeps this cast within std::int64_t.
    context.storage.RecordBestTimes(context.account.id, times, static_cast<std::int64_t>(max),
                                    context.now);
    return ScriptData(Json::object());
}

std::string Language(const EventContext& context, const Json& attributes) {
    Object(attributes, "attributes", {"language"});
    const std::string& language =
        Text(Field(attributes, "language", "attributes"), "attributes.language", 64);
    if (language.empty()) throw RequestError(400, "attributes.language", "must not be empty");
    context.storage.SetLanguage(context.account.id, language);
    return ScriptData(Json::object());
}

std::string Awards(const EventContext& context, const Json& attributes) {
    Object(attributes, "attributes", {});
    const auto award = context.storage.TakeAward(context.account.id, context.now);
    if (!award) return ScriptData(Json::object());
    // Pasted in as text, so the award has to be stored as valid JSON.
    return R"({"scriptData":{"data":)" + *award + "}}";
}

std::string Logout(const EventContext& context, const Json& attributes) {
    Object(attributes, "attributes", {"PushRegistrationId"});
    const std::string& registration = Text(Field(attributes, "PushRegistrationId", "attributes"),
                                           "attributes.PushRegistrationId", 256);
    // The attribute must be present but may be empty; then just the token is revoked.
    if (!registration.empty()) {
        context.storage.RemovePushRegistration(context.account.id, registration);
    }
    // Comes last: if removing the registration throws, the token still works and the game can log
    // out again.
    context.storage.RevokeToken(context.token);
    return ScriptData(Json::object());
}

std::string FriendsPlayedLevel(const EventContext& context, const Json& attributes) {
    Object(attributes, "attributes", {"level"});
    const auto level =
        Integer(Field(attributes, "level", "attributes"), "attributes.level", 1, kMaxLevel);
    // Starts as an array so that no results answer as [] and not as null.
    Json friends = Json::array();
    for (const FriendTime& time : context.storage.FriendsTimes(context.account.id, level)) {
        friends.push_back({{"time", time.time},
                           {"displayName", time.displayName},
                           {"id", time.userId},
                           {"externalIds", ExternalIds(time.userId)}});
    }
    return ScriptData({{"friends", friends}});
}

std::string SubmitScore(const EventContext& context, const Json& attributes) {
    Object(attributes, "attributes", {"score", "levelScore"});
    const auto score =
        Integer(Field(attributes, "score", "attributes"), "attributes.score", 0, kMaxScore);
    // The stars newly won are the level's star bits (1, 2 and 4), as the results count them.
    const auto levelScore =
        Integer(Field(attributes, "levelScore", "attributes"), "attributes.levelScore", 0, 7);
    // One time value dates the score and picks the monthly board, so the two agree at the turn of
    // a month. A levelScore of 5 stands for star bits 1 and 4.
    context.storage.AddScore(context.account.id, score, levelScore, context.now,
                             {std::string(kAllTimeBoard), MonthlyBoard(context.now)});
    return ScriptData(Json::object());
}

using Handler = std::string (*)(const EventContext&, const Json&);

// Built on the first call and shared by later ones. A new event needs a function of type Handler
// and an entry here; keys match exactly, case included.
const std::map<std::string, Handler, std::less<>>& Handlers() {
    static const std::map<std::string, Handler, std::less<>> handlers = {
        {"LoadPlayerProgress", LoadPlayerProgress},
        {"PlayerProgress", PlayerProgress},
        {"UserPlayedLevels", UserPlayedLevels},
        {"Language", Language},
        {"Awards", Awards},
        {"Logout", Logout},
        {"FriendsPlayedLevel", FriendsPlayedLevel},
        {"SubmitScore", SubmitScore},
    };
    return handlers;
}

}  // namespace

std::string AnswerEvent(const EventContext& context, const Json& request) {
    Object(request, "", {"eventKey", "attributes"});
    const std::string& key = Text(Field(request, "eventKey", ""), "eventKey", 64);
    const auto handler = Handlers().find(key);
    if (handler == Handlers().end())
        throw RequestError(400, "eventKey", "unknown event " + Json(key).dump());
    const auto attributes = request.find("attributes");
    // A named constant, not a temporary, so that the conditional below yields a reference and does
    // not copy the attributes. Missing attributes count as {}: enough for "Awards", while
    // "Language" is refused for its missing field.
    static const Json none = Json::object();
    return handler->second(context, attributes == request.end() ? none : *attributes);
}

}  // namespace TangramServer
