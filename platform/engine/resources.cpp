/*
 * Maps resource names to files below root_ and reads them as text or JSON. Names pass through
 * NormalizedName before Locate tries the endings in the order given. Text looks the file up anew
 * on each call, while Json keeps its result, failures included, until ForgetCached.
 */
#include "platform/engine/resources.h"

#include <algorithm>
#include <system_error>

#include "platform/engine/data_folder.h"
#include "platform/engine/json_document.h"
#include "platform/engine/log.h"

namespace Engine {

namespace fs = std::filesystem;

Resources::Resources(fs::path root) : root_(std::move(root)) {}

std::string Resources::NormalizedName(std::string_view name) {
    std::string normalized(name);
    // Backslashes go first, so that "a\..\b" splits into parts on any platform and its ".." is
    // found. A name such as "a..b" passes, since only a whole part counts.
    std::replace(normalized.begin(), normalized.end(), '\\', '/');
    while (!normalized.empty() && normalized.front() == '/') normalized.erase(0, 1);
    const fs::path path(normalized);
    for (const auto& part : path)
        if (part == "..") return {};
    return normalized;
}

std::optional<fs::path> Resources::Locate(std::string_view name) const {
    return Locate(name, {".json", ".txt", ".csv", ""});
}

std::optional<fs::path> Resources::Locate(std::string_view name,
                                          std::initializer_list<std::string_view> endings) const {
    const std::string normalized = NormalizedName(name);
    if (normalized.empty()) return std::nullopt;
    for (std::string_view ending : endings) {
        fs::path candidate = root_ / (normalized + std::string(ending));
        // The error_code form makes a path that cannot be examined count as no match instead of
        // throwing.
        std::error_code error;
        if (fs::is_regular_file(candidate, error)) return candidate;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::Text(std::string_view name) const {
    auto path = Locate(name);
    return path ? ReadWholeFile(*path) : std::nullopt;
}

const nlohmann::json* Resources::Json(std::string_view name) {
    auto cached = parsed_.find(name);
    if (cached == parsed_.end()) {
        std::optional<nlohmann::json> document;
        if (auto path = Locate(name, {".json", ""})) {
            if (auto text = ReadWholeFile(*path)) {
                JsonDocument parsed = ParseJsonDocument(*text);
                if (!parsed.value) Log().warn("{}: {}", path->string(), parsed.problem);
                document = std::move(parsed.value);
            }
        }
        // An empty optional is stored too, so a missing or malformed file is neither read nor
        // warned about again.
        cached = parsed_.emplace(std::string(name), std::move(document)).first;
    }
    // The pointer leads into a map node: adding other documents leaves it valid, ForgetCached does
    // not.
    return cached->second ? &*cached->second : nullptr;
}

}  // namespace Engine
