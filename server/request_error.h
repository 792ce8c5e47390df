#pragma once
// A request the server refuses: an HTTP status of 4xx and the "errors" object of the answer,
// one key (the field or the part of the request at fault) and its text.
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace TangramServer {

class RequestError : public std::runtime_error {
public:
    RequestError(int status, std::string key, const std::string& text)
        : std::runtime_error(text), status_(status), key_(std::move(key)) {}

    [[nodiscard]] int Status() const { return status_; }
    [[nodiscard]] const std::string& Key() const { return key_; }
    [[nodiscard]] nlohmann::json Body() const { return {{"errors", {{key_, what()}}}}; }

private:
    int status_;
    std::string key_;
};

}  // namespace TangramServer
