/*
 * Reads the size an image declares from the first 64 KiB of its file and tells whether it keeps to
 * the limits. OversizedImageProblem loads that head, DeclaredImageSize passes it to the PNG or the
 * SVG reader, and the result is checked by side and by area. The SVG reader finds the root
 * element, takes attributes out of it as text and converts their lengths to pixels. Where no size
 * is found there is no objection, so a missing file is left for the caller's decoder to report.
 */
#include "platform/sdl/image_size.h"

#include <fmt/format.h>

#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <utility>

namespace Sdl {
namespace {

// Enough for an XML prologue and a comment before the root element.
constexpr std::size_t kHeadBytes = 64 * 1024;
constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";

std::uint32_t BigEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    // Going through unsigned char keeps a byte such as 0xFF from being widened with its sign. The
    // bytes 00 00 01 00 give 256.
    for (char byte : bytes) value = (value << 8U) | static_cast<unsigned char>(byte);
    return value;
}

std::optional<ImageSize> PngSize(std::string_view head) {
    // After the 8-byte signature comes the IHDR chunk: its length, its type at byte 12, the width
    // at 16 and the height at 20, so 24 bytes are needed.
    if (head.size() < 24 || head.substr(12, 4) != "IHDR") return std::nullopt;
    return ImageSize{static_cast<double>(BigEndian(head.substr(16, 4))),
                     static_cast<double>(BigEndian(head.substr(20, 4)))};
}

// The value of a root attribute, with a space before its name so that "stroke-width" is not
// taken for "width".
std::optional<std::string_view> Attribute(std::string_view element, std::string_view name) {
    for (std::size_t at = element.find(name); at != std::string_view::npos;
         at = element.find(name, at + 1)) {
        const std::size_t equals = at + name.size();
        // In stroke-width="2" width="40" the first hit follows a hyphen and is passed over; the
        // second gives 40.
        if (at == 0 || std::isspace(static_cast<unsigned char>(element[at - 1])) == 0) continue;
        if (equals + 1 >= element.size() || element[equals] != '=') continue;
        const char quote = element[equals + 1];
        if (quote != '"' && quote != '\'') continue;
        const std::size_t end = element.find(quote, equals + 2);
        if (end == std::string_view::npos) return std::nullopt;
        return element.substr(equals + 2, end - equals - 2);
    }
    return std::nullopt;
}

// A length in pixels at 96 per inch, as the SVG reader counts them; none for a percentage or
// for what is not a number.
std::optional<double> Length(std::string_view text) {
    static constexpr std::array<std::pair<std::string_view, double>, 8> kUnits{{
        {"px", 1.0},
        {"pt", 96.0 / 72.0},
        {"pc", 16.0},
        {"mm", 96.0 / 25.4},
        {"cm", 96.0 / 2.54},
        {"in", 96.0},
        {"em", 16.0},
        {"ex", 8.0},
    }};
    // strtod needs a terminated string, which a view need not be; end and unit then point into
    // this copy.
    const std::string owned(text);
    char* end = nullptr;
    const double number = std::strtod(owned.c_str(), &end);
    if (end == owned.c_str()) return std::nullopt;
    std::string_view unit(end);
    while (!unit.empty() && unit.front() == ' ') unit.remove_prefix(1);
    if (unit.empty()) return number;
    // 1in gives 96 and 2em gives 32, while the percent sign of 50% is not in the table and gives
    // none.
    for (const auto& [name, factor] : kUnits)
        if (unit.starts_with(name)) return number * factor;
    return std::nullopt;
}

std::optional<double> LengthAttribute(std::string_view element, std::string_view name) {
    const auto value = Attribute(element, name);
    return value ? Length(*value) : std::nullopt;
}

// Takes four numbers parted by spaces or commas: 0,0,24,32 gives 24 by 32, and fewer than four
// give none.
std::optional<ImageSize> ViewBoxSize(std::string_view element) {
    const auto viewBox = Attribute(element, "viewBox");
    if (!viewBox) return std::nullopt;
    std::string numbers(*viewBox);
    for (char& c : numbers)
        if (c == ',') c = ' ';
    double values[4] = {};
    const char* at = numbers.c_str();
    for (double& value : values) {
        char* end = nullptr;
        value = std::strtod(at, &end);
        if (end == at) return std::nullopt;
        at = end;
    }
    return ImageSize{values[2], values[3]};
}

std::optional<ImageSize> SvgSize(std::string_view head) {
    const std::size_t start = head.find("<svg");
    if (start == std::string_view::npos) return std::nullopt;
    const std::size_t end = head.find('>', start);
    // When the head ends before the element does, all that is left of it is searched.
    const std::string_view element =
        head.substr(start, end == std::string_view::npos ? head.npos : end - start);
    const auto width = LengthAttribute(element, "width");
    const auto height = LengthAttribute(element, "height");
    const auto viewBox = ViewBoxSize(element);
    if (!width && !height && !viewBox) return std::nullopt;
    // Each side falls back on its own: a width of 48 with a view box of 24 by 32 gives 48 by 32.
    return ImageSize{width.value_or(viewBox ? viewBox->width : 0.0),
                     height.value_or(viewBox ? viewBox->height : 0.0)};
}

}  // namespace

std::optional<ImageSize> DeclaredImageSize(std::string_view head) {
    if (head.starts_with(kPngSignature)) return PngSize(head);
    return SvgSize(head);
}

std::optional<std::string> OversizedImageProblem(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::string head(kHeadBytes, '\0');
    file.read(head.data(), static_cast<std::streamsize>(head.size()));
    // Cut to the bytes really read. A file that cannot be opened leaves an empty head, and so no
    // size.
    head.resize(static_cast<std::size_t>(file.gcount()));
    const auto size = DeclaredImageSize(head);
    if (!size) return std::nullopt;
    const double width = std::abs(size->width);
    const double height = std::abs(size->height);
    // strtod also reads inf and nan, hence the finite checks. Both limits count: 16384 by 4096 is
    // exactly kMaxImagePixels and passes, 16384 by 4097 does not.
    if (std::isfinite(width) && std::isfinite(height) && width <= kMaxImageSide &&
        height <= kMaxImageSide && width * height <= kMaxImagePixels)
        return std::nullopt;
    return fmt::format(
        "it declares {} by {} pixels, more than an image may have ({} a side and "
        "{} in all)",
        size->width, size->height, kMaxImageSide, kMaxImagePixels);
}

}  // namespace Sdl
