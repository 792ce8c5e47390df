/*
 * Connects the HTTP routes to the functions that do the work. A typical request has its bearer
 * token checked, its body parsed and its answer sent as JSON; a RequestError thrown on the way
 * becomes the refusal through Refuse. Two wrappers inside InstallApi carry this pattern for the
 * account and the social routes, so their lambdas hold just the call. Other exceptions go to the
 * exception handler, and refusals by the library itself get their body from the error handler.
 */
#include "server/http_api.h"

#include <spdlog/spdlog.h>

#include <chrono>

#include "server/events.h"
#include "server/json_input.h"
#include "server/social.h"
#include "server/tokens.h"

namespace TangramServer {
namespace {

constexpr const char* kJson = "application/json";

// Wall-clock seconds since the epoch. Token expiry times are stored on this scale, so they keep
// their meaning across restarts, which a steady clock would not give.
Seconds Now() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Sets a body as well as the status: the error handler installed below leaves responses that have
// a body alone, so the field named by the error reaches the client.
void Refuse(httplib::Response& response, const RequestError& error) {
    response.status = error.Status();
    response.set_content(error.Body().dump(), kJson);
}

// The account of the request's bearer token, or a refusal with 401.
Account Authenticate(Storage& storage, const httplib::Request& request, TokenHash& token) {
    constexpr std::string_view scheme = "Bearer ";
    const std::string header = request.get_header_value("Authorization");
    if (header.empty()) {
        throw RequestError(401, "authentication", "no access token (Authorization: Bearer …)");
    }
    // Searching backwards from position 0 can match just at the start, so this is a prefix test.
    // The comparison is exact: "bearer x" is refused.
    if (header.rfind(scheme, 0) != 0) {
        throw RequestError(401, "authentication", "the Authorization header is not Bearer");
    }
    // Storage is asked by hash, so the token's text goes no further than this function.
    const auto hash = HashToken(std::string_view(header).substr(scheme.size()));
    if (!hash) throw RequestError(401, "authentication", "not an access token");
    auto account = storage.AccountForToken(*hash, Now());
    if (!account) {
        throw RequestError(401, "authentication",
                           "the access token is unknown, revoked or expired");
    }
    // Written on success alone; the caller's hash keeps its initial value when a check throws. The
    // event route passes it on so that a logout can revoke this very token.
    token = *hash;
    // Moves the account out of the optional; returning *account would copy it.
    return std::move(*account);
}

// Texts for refusals that arrive without a body. Statuses not listed are split at 500: 400 reads
// "bad request", 503 "server error".
std::string StatusText(int status) {
    switch (status) {
        case 404:
            return "no such endpoint";
        case 405:
            return "method not allowed here";
        case 413:
            return "the request body is larger than " + std::to_string(kMaxBodyBytes) + " bytes";
        case 414:
            return "the request line is too long";
        default:
            return status < 500 ? "bad request" : "server error";
    }
}

}  // namespace

// The handlers keep a reference to storage, so it must outlive the server. The settings are copied
// into them and may go away after this call.
void InstallApi(httplib::Server& server, Storage& storage, const ApiSettings& settings) {
    // Larger bodies are refused by the library with 413, which the error handler below turns into
    // a JSON error for "body".
    server.set_payload_max_length(kMaxBodyBytes);
    // One request per connection: the library gives each connection a thread of its own, and a
    // game idling on a kept-alive connection would hold that thread until the keep-alive time
    // ran out while other players' requests waited. A game sends a request now and then, so a
    // new connection each time costs it nothing it would notice.
    server.set_keep_alive_max_count(1);

    // A compressed body would be inflated in full before its size is checked: a small bomb could
    // fill the memory. The game sends its bodies plain, so compressed ones are refused unread.
    server.set_pre_routing_handler(
        [](const httplib::Request& request, httplib::Response& response) {
            // A missing header reads as empty text. Unhandled lets the request go on to its route;
            // Handled ends it here with the refusal.
            const std::string encoding = request.get_header_value("Content-Encoding");
            if (encoding.empty() || encoding == "identity")
                return httplib::Server::HandlerResponse::Unhandled;
            Refuse(response, RequestError(415, "body", "compressed bodies are not accepted"));
            return httplib::Server::HandlerResponse::Handled;
        });

    // Needs no token and creates a new account on each successful call, so a client has to keep
    // the token it receives.
    server.Post("/v1/device-sign-in",
                [&storage, settings](const httplib::Request& request, httplib::Response& response) {
                    try {
                        // Nothing is needed; an empty body or an empty object both do.
                        if (!request.body.empty()) Object(ParseBody(request.body), "", {});
                        // The hash goes to storage and the text to the answer, so this response is
                        // the client's one chance to learn the token.
                        const IssuedToken token = NewToken();
                        // Read once, so that the expiry is exactly one lifetime after the creation
                        // time: 31,536,000 seconds with the default of 365 days.
                        const Seconds now = Now();
                        const Account account = storage.CreateDeviceAccount(
                            NewUserId(), token.hash, now, now + settings.tokenLifetime);
                        spdlog::info("new device account {}", account.userId);
                        const nlohmann::json answer = {{"userId", account.userId},
                                                       {"accessToken", token.text},
                                                       {"displayName", ""},
                                                       {"newPlayer", true}};
                        response.set_content(answer.dump(), kJson);
                    } catch (const RequestError& error) {
                        Refuse(response, error);
                    }
                });

    server.Post(
        "/v1/event", [&storage](const httplib::Request& request, httplib::Response& response) {
            try {
                TokenHash token{};
                // Comes before the body is parsed: a request without a valid token gets 401
                // whatever its body holds.
                const Account account = Authenticate(storage, request, token);
                const nlohmann::json body = ParseBody(request.body);
                // The context refers to the locals above, which live until AnswerEvent returns.
                // Its time is read once, so the whole event works with a single moment.
                response.set_content(AnswerEvent({storage, account, token, Now()}, body), kJson);
            } catch (const RequestError& error) {
                spdlog::debug("event refused: {} {}", error.Key(), error.what());
                Refuse(response, error);
            }
        });

    server.Post("/v1/push-registration", [&storage](const httplib::Request& request,
                                                    httplib::Response& response) {
        try {
            TokenHash token{};
            const Account account = Authenticate(storage, request, token);
            const nlohmann::json body = ParseBody(request.body);
            Object(body, "", {"deviceOS", "pushId"});
            const std::string& os = Text(Field(body, "deviceOS", ""), "deviceOS", 16);
            const std::string& pushId = Text(Field(body, "pushId", ""), "pushId", 4096);
            // Text limits the length but accepts empty text, hence the separate checks.
            if (os.empty()) throw RequestError(400, "deviceOS", "must not be empty");
            if (pushId.empty()) throw RequestError(400, "pushId", "must not be empty");
            // NewUserId supplies a fresh random-looking id as a proposal; the client is told the
            // id that RegisterPush returns.
            const std::string id = storage.RegisterPush(account.id, os, pushId, NewUserId(), Now());
            response.set_content(nlohmann::json{{"registrationId", id}}.dump(), kJson);
        } catch (const RequestError& error) {
            Refuse(response, error);
        }
    });

    // Account requests answer with the library's error keys; the bodies hold passwords, so a
    // refusal is logged by its field only.
    const auto account = [&storage](auto answer) {
        // Copies answer into the handler, because the wrapper's parameter is gone once the wrapper
        // returns. The handler runs later, once per request.
        return [&storage, answer](const httplib::Request& request, httplib::Response& response) {
            try {
                const AccountAnswer result = answer(storage, request);
                // These functions choose their own status, unlike the social ones, whose successes
                // keep the library's default.
                response.status = result.status;
                response.set_content(result.body, kJson);
            } catch (const RequestError& error) {
                spdlog::debug("{} refused: {}", request.path, error.Key());
                Refuse(response, error);
            }
        };
    };
    // A copy that the lambdas below copy again, so none of them refers to the caller's settings.
    const AccountSettings accounts = settings.accounts;
    // Registration and sign-in take no bearer token and pass the raw body on. Now() stands inside
    // the lambda so that it is read per request, not once at installation.
    server.Post("/v1/registration",
                account([accounts](Storage& store, const httplib::Request& request) {
                    return Register(store, accounts, request.body, Now());
                }));
    server.Post("/v1/sign-in", account([accounts](Storage& store, const httplib::Request& request) {
                    return SignIn(store, accounts, request.body, Now());
                }));
    server.Post("/v1/account-details", account([](Storage& store, const httplib::Request& request) {
                    TokenHash token{};
                    // Authenticates inside the wrapped function, so a refused token goes through
                    // the wrapper's catch like other refusals.
                    const Account signedIn = Authenticate(store, request, token);
                    return ChangeDetails(store, signedIn, request.body, Now());
                }));

    // The social network's requests: a bearer token and a JSON object each way.
    const auto social = [&storage](auto answer) {
        return [&storage, answer](const httplib::Request& request, httplib::Response& response) {
            try {
                TokenHash token{};
                const Account signedIn = Authenticate(storage, request, token);
                // An empty body counts as {}, so a request without fields can leave it out.
                // Unknown or missing fields are left to the function called.
                const nlohmann::json body =
                    request.body.empty() ? nlohmann::json::object() : ParseBody(request.body);
                response.set_content(answer(storage, signedIn, body).dump(), kJson);
            } catch (const RequestError& error) {
                Refuse(response, error);
            }
        };
    };
    // The functions return JSON and the wrapper dumps it. A new route of this kind needs just a
    // lambda with these three parameters, and Now() where the function takes a time.
    server.Post("/v1/leaderboard", social([](Storage& store, const Account& who, const Json& body) {
                    return Leaderboard(store, who, body);
                }));
    server.Post("/v1/friends/code",
                social([](Storage& store, const Account& who, const Json& body) {
                    return FriendCode(store, who, body, Now());
                }));
    server.Post("/v1/friends/accept",
                social([](Storage& store, const Account& who, const Json& body) {
                    return AcceptFriend(store, who, body, Now());
                }));
    server.Post("/v1/friends/list",
                social([](Storage& store, const Account& who, const Json& body) {
                    return ListFriends(store, who, body);
                }));
    server.Post("/v1/friends/remove",
                social([](Storage& store, const Account& who, const Json& body) {
                    return RemoveFriend(store, who, body);
                }));
    server.Post("/v1/requests/send",
                social([](Storage& store, const Account& who, const Json& body) {
                    return SendRequests(store, who, body, Now());
                }));
    server.Post("/v1/requests/inbox",
                social([](Storage& store, const Account& who, const Json& body) {
                    return ReadInbox(store, who, body);
                }));
    server.Post("/v1/requests/take",
                social([](Storage& store, const Account& who, const Json& body) {
                    return TakeRequests(store, who, body);
                }));

    // The body is the picture itself and not JSON, so this route does its own token check instead
    // of using the social wrapper, which would try to parse it.
    server.Put("/v1/picture", [&storage](const httplib::Request& request,
                                         httplib::Response& response) {
        try {
            TokenHash token{};
            const Account signedIn = Authenticate(storage, request, token);
            response.set_content(SavePicture(storage, signedIn, request.body, Now()).dump(), kJson);
        } catch (const RequestError& error) {
            Refuse(response, error);
        }
    });
    // Pictures are public, as on any social network: friends' rows and leaderboards show them.
    server.Get(R"(/v1/picture/([0-9a-f]{32}))",
               [&storage](const httplib::Request& request, httplib::Response& response) {
                   // The group holds the 32 lowercase hex digits of the id. A path with other
                   // characters or another length does not match the route and gets the library's
                   // 404.
                   const auto png = storage.Picture(request.matches[1].str());
                   if (!png) {
                       Refuse(response, RequestError(404, "picture", "the account has no picture"));
                       return;
                   }
                   // These headers keep a browser to the declared image type and stop the response
                   // from loading other content if it is opened as a page.
                   response.set_header("X-Content-Type-Options", "nosniff");
                   response.set_header("Content-Security-Policy", "default-src 'none'");
                   // Caches may keep a picture for 300 seconds, so a changed one can show its old
                   // version for up to five minutes.
                   response.set_header("Cache-Control", "max-age=300");
                   response.set_content(*png, "image/png");
               });

    // Refusals by the HTTP library itself (no route, too large) get the same error object.
    server.set_error_handler([](const httplib::Request&, httplib::Response& response) {
        // The library calls this for error responses from the routes too; without this check their
        // own messages would be overwritten. An unknown path has no body yet and becomes
        // {"errors":{"request":"no such endpoint"}}.
        if (!response.body.empty()) return;
        const std::string key = response.status == 413 ? "body" : "request";
        response.set_content(
            nlohmann::json{{"errors", {{key, StatusText(response.status)}}}}.dump(), kJson);
    });

    server.set_exception_handler([](const httplib::Request& request, httplib::Response& response,
                                    std::exception_ptr failure) {
        // Stays as it is when the thrown object is not a std::exception. Rethrowing is the way to
        // get at what an exception_ptr holds.
        std::string what = "unknown";
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& error) {
            what = error.what();
        } catch (...) {
        }
        // The details go to the log, while the client gets a fixed text that reveals nothing of
        // the failure.
        spdlog::error("{} {} failed: {}", request.method, request.path, what);
        response.status = 500;
        response.set_content(nlohmann::json{{"errors", {{"server", "internal error"}}}}.dump(),
                             kJson);
    });

    // Method, path and status only: headers and bodies hold tokens and players' data.
    server.set_logger([](const httplib::Request& request, const httplib::Response& response) {
        spdlog::debug("{} {} {}", request.method, request.path, response.status);
    });
}

}  // namespace TangramServer
