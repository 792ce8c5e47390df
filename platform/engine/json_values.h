#pragma once
// One JSON value into a C++ value of a declared type, refusing whatever does not fit: another
// type, a number outside the type's range (or not finite), an enumeration number that names no
// value. A refused value leaves the target as it was, so its default stays.
//
// ReadField reads one named field of an object from a resource file the same way and logs one
// line naming the file and the field when it is refused.
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/engine/enum_names.h"
#include "platform/engine/log.h"

namespace Engine {

template <class T>
struct JsonValue;

template <>
struct JsonValue<bool> {
    static constexpr const char* kName = "true or false";
    static bool Read(const nlohmann::json& v, bool& out) {
        if (!v.is_boolean()) return false;
        out = v.get<bool>();
        return true;
    }
};

// Whether an integer of the document fits N (the document keeps signed and unsigned apart).
template <class N>
bool FitsInteger(const nlohmann::json& v) {
    if (!v.is_number_integer()) return false;
    if (v.is_number_unsigned()) return v.get<std::uint64_t>() <= std::numeric_limits<N>::max();
    const auto value = v.get<std::int64_t>();
    if constexpr (std::is_unsigned_v<N>)
        return value >= 0 && static_cast<std::uint64_t>(value) <= std::numeric_limits<N>::max();
    else
        return value >= std::numeric_limits<N>::min() && value <= std::numeric_limits<N>::max();
}

template <class N>
requires(std::is_arithmetic_v<N> && !std::is_same_v<N, bool>) struct JsonValue<N> {
    static constexpr const char* kName = std::is_integral_v<N> ? "an integer" : "a number";
    static bool Read(const nlohmann::json& v, N& out) {
        if constexpr (std::is_integral_v<N>) {
            if (!FitsInteger<N>(v)) return false;
        } else {
            if (!v.is_number()) return false;
            const double value = v.get<double>();
            if (!std::isfinite(value) || std::abs(value) > double{std::numeric_limits<N>::max()})
                return false;
        }
        out = v.get<N>();
        return true;
    }
};

template <class E>
requires std::is_enum_v<E>
struct JsonValue<E> {
    static constexpr const char* kName = "the number of a named value";
    static bool Read(const nlohmann::json& v, E& out) {
        if (!FitsInteger<long long>(v) || !IsNamedEnumValue<E>(v.get<long long>())) return false;
        out = static_cast<E>(v.get<long long>());
        return true;
    }
};

template <>
struct JsonValue<std::string> {
    static constexpr const char* kName = "a string";
    static bool Read(const nlohmann::json& v, std::string& out) {
        if (!v.is_string()) return false;
        out = v.get<std::string>();
        return true;
    }
};

// True when the field was there and read. A missing field keeps the default silently; a
// present one of the wrong kind says so.
template <class T>
bool ReadField(const nlohmann::json& object, std::string_view key, T& out, std::string_view file) {
    const auto found = object.find(key);
    if (found == object.end()) return false;
    if (JsonValue<T>::Read(*found, out)) return true;
    Log().warn("{}: \"{}\" must be {}; the default is kept", file, key, JsonValue<T>::kName);
    return false;
}

}  // namespace Engine
