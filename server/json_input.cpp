/*
 * Checks JSON input piece by piece and throws a 400 RequestError keyed by the path of the
 * offending field. Callers parse the body, check an object's names with Object, fetch a value with
 * Field and pass it to a typed reader. Several readers return references into the parsed document,
 * so it must outlive them.
 */
#include "server/json_input.h"

#include <cmath>

namespace TangramServer {
namespace {

// A type of its own lets ParseBody tell its nesting limit from a syntax error; it does not leave
// that function.
struct TooDeep {};

RequestError Wrong(const std::string& path, const std::string& text) {
    return RequestError(400, path, text);
}

std::string Joined(const std::string& path, std::string_view name) {
    return path.empty() ? std::string(name) : path + "." + std::string(name);
}

}  // namespace

Json ParseBody(std::string_view text) {
    // The parser itself keeps no recursion, but every level of nesting costs the server memory
    // and the handlers nothing: a body nested deeper than any request needs is refused.
    const Json::parser_callback_t limit = [](int depth, Json::parse_event_t, Json&) {
        // Depth 64 passes and 65 throws, which ends the parse at once. Returning true keeps the
        // parsed value.
        if (depth > kMaxDepth) throw TooDeep{};
        return true;
    };
    try {
        return Json::parse(text.begin(), text.end(), limit);
    } catch (const TooDeep&) {
        throw RequestError(400, "body",
                           "the JSON nests deeper than " + std::to_string(kMaxDepth) + " levels");
    } catch (const Json::parse_error& error) {
        throw RequestError(400, "body", std::string("not JSON: ") + error.what());
    }
}

// A field set to null counts as present; the typed reader then refuses it.
const Json& Field(const Json& object, std::string_view name, const std::string& path) {
    const auto found = object.find(name);
    if (found == object.end()) throw Wrong(Joined(path, name), "missing");
    return *found;
}

const Json& AnyObject(const Json& value, const std::string& path) {
    if (!value.is_object()) throw Wrong(path.empty() ? "body" : path, "must be an object");
    return value;
}

const Json& Object(const Json& value, const std::string& path,
                   std::initializer_list<std::string_view> allowed) {
    AnyObject(value, path);
    // With an empty allowed list, just {} passes.
    for (const auto& [name, _] : value.items()) {
        bool known = false;
        for (std::string_view candidate : allowed) known = known || candidate == name;
        if (!known) throw Wrong(Joined(path, name), "unknown field");
    }
    return value;
}

const Json& Array(const Json& value, const std::string& path, std::size_t maxSize) {
    if (!value.is_array()) throw Wrong(path, "must be an array");
    if (value.size() > maxSize) {
        throw Wrong(path, "has more than " + std::to_string(maxSize) + " entries");
    }
    return value;
}

std::int64_t Integer(const Json& value, const std::string& path, std::int64_t min,
                     std::int64_t max) {
    // 3.0 is refused here, as the parser stores it as a floating-point number.
    if (!value.is_number_integer()) throw Wrong(path, "must be a whole number");
    // Integers above the signed range arrive unsigned.
    if (value.is_number_unsigned() &&
        value.get<std::uint64_t>() > static_cast<std::uint64_t>(max)) {
        throw Wrong(path, "must be at most " + std::to_string(max));
    }
    // Large unsigned values must be gone by now: 18446744073709551615 would turn into -1 here.
    const auto number = value.get<std::int64_t>();
    if (number < min || number > max) {
        throw Wrong(path, "must be from " + std::to_string(min) + " to " + std::to_string(max));
    }
    return number;
}

double Number(const Json& value, const std::string& path, double min, double max) {
    if (!value.is_number()) throw Wrong(path, "must be a number");
    const auto number = value.get<double>();
    // NaN compares false with both bounds, so isfinite is what stops it.
    if (!std::isfinite(number) || number < min || number > max) {
        throw Wrong(path, "must be from " + Json(min).dump() + " to " + Json(max).dump());
    }
    return number;
}

const std::string& Text(const Json& value, const std::string& path, std::size_t maxBytes) {
    if (!value.is_string()) throw Wrong(path, "must be text");
    // Refers to the string inside value without copying it. The limit counts bytes, so "é" in
    // UTF-8 takes two.
    const auto& text = value.get_ref<const std::string&>();
    if (text.size() > maxBytes) {
        throw Wrong(path, "is longer than " + std::to_string(maxBytes) + " bytes");
    }
    return text;
}

}  // namespace TangramServer
