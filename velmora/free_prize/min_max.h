/*
 * Pairs two whole-number bounds with the reader that fills them from JSON settings, working on a
 * copy so that a rejected setting changes nothing.
 */
#pragma once
// A range of whole numbers as the free-prize settings give it: {"Min": 600, "Max": 1800}.
#include <nlohmann/json.hpp>

#include "platform/engine/settings.h"

namespace Velmora::FreePrize {

struct MinMax {
    int Min = 0;
    int Max = 0;

    [[nodiscard]] int Difference() const { return Max - Min; }

    friend bool operator==(const MinMax&, const MinMax&) = default;
};

}  // namespace Velmora::FreePrize

template <>
struct Engine::SettingTraits<Velmora::FreePrize::MinMax> {
    static constexpr const char* kName = "{\"Min\": integer, \"Max\": integer}";
    static bool Read(const nlohmann::json& v, Velmora::FreePrize::MinMax& out, SettingContext&) {
        if (!v.is_object()) return false;
        // Starting from the current value lets a setting name one bound: {"Max": 900} over 600 and
        // 1800 gives 600 and 900.
        Velmora::FreePrize::MinMax read = out;
        for (const auto& [key, field] :
             {std::pair{"Min", &read.Min}, std::pair{"Max", &read.Max}}) {
            const auto found = v.find(key);
            if (found == v.end()) continue;
            // A fraction or a string in either bound rejects the whole range.
            if (!found->is_number_integer()) return false;
            *field = found->get<int>();
        }
        out = read;
        return true;
    }
};
