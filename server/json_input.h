#pragma once
// Reading a request body strictly: JSON of bounded nesting, and fields of exactly the expected
// type and size. Every check throws RequestError naming the field by its path
// ("attributes.levels.levels[2].time").
#include <cstdint>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "server/request_error.h"

namespace TangramServer {

using Json = nlohmann::json;

inline constexpr int kMaxDepth = 64;

// The parsed body; refuses text that is not JSON or nests deeper than kMaxDepth.
Json ParseBody(std::string_view text);

// A field of an object, which must be there.
const Json& Field(const Json& object, std::string_view name, const std::string& path);
// The object at `path`, holding no names besides `allowed`.
const Json& Object(const Json& value, const std::string& path,
                   std::initializer_list<std::string_view> allowed);
// The object at `path`, any names.
const Json& AnyObject(const Json& value, const std::string& path);
const Json& Array(const Json& value, const std::string& path, std::size_t maxSize);
std::int64_t Integer(const Json& value, const std::string& path, std::int64_t min,
                     std::int64_t max);
double Number(const Json& value, const std::string& path, double min, double max);
const std::string& Text(const Json& value, const std::string& path, std::size_t maxBytes);

}  // namespace TangramServer
