#pragma once
// Whether a number is one of an enumeration's named values, worked out by the compiler from the
// way it writes a template argument: a named value shows as "E::Name", any other as "(E)5". A
// number read from a file can so be refused unless it names a value. Enumerations read this way
// keep their values within kLowestEnumValue…kHighestEnumValue (and their underlying type's
// range); numbers outside that count as unnamed.
#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Engine {

inline constexpr int kLowestEnumValue = -128;
inline constexpr int kHighestEnumValue = 255;

namespace Detail {

template <class E, E V>
constexpr bool IsNamedEnumerator() {
    constexpr std::string_view signature = __PRETTY_FUNCTION__;
    constexpr std::size_t at = signature.find("V = ");
    return at != std::string_view::npos && signature[at + 4] != '(';
}

template <class E>
constexpr long long LowestScanned() {
    using U = std::underlying_type_t<E>;
    return std::max<long long>(kLowestEnumValue, std::numeric_limits<U>::min());
}

template <class E>
constexpr long long HighestScanned() {
    using U = std::underlying_type_t<E>;
    return std::min<long long>(kHighestEnumValue,
                               static_cast<long long>(std::numeric_limits<U>::max()));
}

template <class E, long long... I>
constexpr auto NamedValues(std::integer_sequence<long long, I...>) {
    return std::array<bool, sizeof...(I)>{
        IsNamedEnumerator<E, static_cast<E>(LowestScanned<E>() + I)>()...};
}

}  // namespace Detail

template <class E>
requires std::is_enum_v<E>
constexpr bool IsNamedEnumValue(long long value) {
    constexpr long long lowest = Detail::LowestScanned<E>();
    constexpr long long highest = Detail::HighestScanned<E>();
    constexpr auto named =
        Detail::NamedValues<E>(std::make_integer_sequence<long long, highest - lowest + 1>{});
    return value >= lowest && value <= highest && named[static_cast<std::size_t>(value - lowest)];
}

}  // namespace Engine
