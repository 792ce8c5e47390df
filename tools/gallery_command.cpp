/*
 * Draws the silhouettes of the designed levels in a chosen range on one PNG sheet, at most eight
 * to a row, and prints the levels drawn as JSON. Gallery lists the numbered definitions, loads
 * those in range into Figure values and only then opens a headless window, sized by how many were
 * found. The localisation store gets its host and dictionary before that loading, because each
 * caption is looked up while its figure is loaded. DrawFigure then scales one figure at a time
 * into its own square.
 */
#include "tools/gallery_command.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/game_resources_folder.h"
#include "platform/engine/resources.h"
#include "platform/geometry/seamless_triangles.h"
#include "platform/sdl/frame.h"
#include "platform/sdl/system.h"
#include "platform/sdl/window.h"
#include "puzzle/level_definition/figure_name.h"
#include "puzzle/level_definition/level_definition.h"
#include "puzzle/level_play/level_design_check.h"
#include "tools/exit_codes.h"
#include "velmora/localisation/localisation_host.h"
#include "velmora/localisation/localise_text.h"

namespace {

namespace fs = std::filesystem;
using Store = Velmora::Localisation::LocaliseText;

constexpr int kColumns = 8;
constexpr float kCell = 220.0f;    // a figure's square, in pixels
constexpr float kCaption = 40.0f;  // the line below it
constexpr float kMargin = 16.0f;   // around a figure inside its square
constexpr float kJoin = 0.25f;     // corners of two pieces this close, in pixels, are one
constexpr Sdl::Colour kBackground{246, 239, 226, 255};
constexpr Sdl::Colour kSilhouette{47, 59, 82, 255};
constexpr Sdl::Colour kCaptionColour{47, 59, 82, 255};

struct GalleryQuery {
    std::string out;
    std::vector<int> range;
    std::string resources;
};

// What the sheet needs of a level, gathered before the canvas exists; the outlines are still in
// world units.
struct Figure {
    int level = 0;
    std::string caption;
    std::vector<DesignedPiece> pieces;
};

// The tables as the game finds them, for the English names.
class ResourcesHost final : public Velmora::Localisation::ILocalisationHost {
public:
    explicit ResourcesHost(Engine::Resources& resources) : resources_(resources) {}
    [[nodiscard]] std::optional<std::string> ResourceText(std::string_view name) const override {
        return resources_.Text(name);
    }
    [[nodiscard]] std::optional<std::string> GameResourceText(
        std::string_view name) const override {
        // A table under the plain name wins over one of the same name in Default.
        if (auto own = resources_.Text(name)) return own;
        return resources_.Text("Default/" + std::string(name));
    }
    [[nodiscard]] std::string SystemLanguageName() const override { return "English"; }
    void SafeQueueMessage(std::unique_ptr<Velmora::Messaging::BaseMessage> /*message*/) override {}

private:
    Engine::Resources& resources_;
};

// The numbers of the shipped definitions, in order.
std::vector<int> DesignedLevels(const Engine::Resources& resources) {
    std::vector<int> levels;
    std::error_code error;
    // With the error code, a folder that cannot be opened yields no entries instead of an
    // exception, and Gallery then reports that it found no level.
    for (const auto& entry : fs::directory_iterator(resources.Root() / "Level", error)) {
        const std::string stem = entry.path().stem().string();
        // Only Level_ followed by digits counts: Level_12.json leaves "12" after the six
        // characters of the prefix, while Level_12b.json is passed over.
        if (entry.path().extension() != ".json" || stem.rfind("Level_", 0) != 0) continue;
        const std::string number = stem.substr(6);
        if (!number.empty() && number.find_first_not_of("0123456789") == std::string::npos)
            levels.push_back(std::stoi(number));
    }
    // A directory is listed in no set order. Sorting as numbers puts 2 before 10, and this order
    // becomes that of the sheet and of the printed list.
    std::sort(levels.begin(), levels.end());
    return levels;
}

// A definition that is missing or cannot be parsed gives no figure, and the caller leaves that
// level out.
std::optional<Figure> LoadFigure(Engine::Resources& resources, int level) {
    // A resource name and not a file path: it has a backslash and no extension, as in
    // Level\Level_12.
    const std::string name = "Level\\Level_" + std::to_string(level);
    const std::optional<std::string> text = resources.Text(name);
    if (!text) return std::nullopt;
    const std::optional<nlohmann::json> definition = ParseLevelDefinition(*text, name);
    if (!definition) return std::nullopt;
    Figure figure{level, std::to_string(level), BuildDesignedPieces(*definition, resources)};
    // The caption starts as the bare number; a named figure adds a space and its name. If the
    // store has no text for the key, the key itself is shown.
    if (const auto key = FigureNameKey(*definition))
        figure.caption += " " + Store::Get(*key, "English", true).value_or(*key);
    return figure;
}

// The figure fitted into its square, y up in the world and down on the sheet.
void DrawFigure(Sdl::Canvas& canvas, const Figure& figure, float left, float top) {
    // The extremes start reversed, so the first point replaces all four. lowest() is the most
    // negative float; min() would be the smallest positive one and give wrong bounds for a figure
    // that lies wholly below zero.
    float minX = std::numeric_limits<float>::max();
    float minY = minX;
    float maxX = std::numeric_limits<float>::lowest();
    float maxY = maxX;
    for (const DesignedPiece& piece : figure.pieces)
        for (const Geometry::Vector2& point : piece.outline) {
            minX = std::min(minX, point.x);
            maxX = std::max(maxX, point.x);
            minY = std::min(minY, point.y);
            maxY = std::max(maxY, point.y);
        }
    // The longer side decides the scale for both axes, which keeps the proportions. A figure
    // without points still has its reversed extremes, so the span is negative and the square stays
    // blank, without even a caption.
    const float span = std::max(maxX - minX, maxY - minY);
    if (span <= 0.0f) return;
    // With a span of 4 units this is (220 - 32) / 4 = 47 pixels a unit.
    const float scale = (kCell - 2.0f * kMargin) / span;
    // A figure's outermost corners land on whole pixels, and so its 45-degree edges would run
    // through pixel centres, which rounding would put in or out at random: a ragged edge. Off
    // by a quarter and an eighth of a pixel, no edge upright, level or at 45 degrees from such
    // a corner meets a centre.
    const float centreX = left + kCell / 2.0f + 0.25f;
    const float centreY = top + kCell / 2.0f + 0.125f;
    // The middle of the figure's bounds lands on the centre, and the minus sign turns y over. At
    // 47 pixels a unit, the left edge of a figure 4 units wide lies at left + 110.25 - 94, which
    // is left + 16.25.
    auto onSheet = [&](Geometry::Vector2 point) {
        return Geometry::Vector2{centreX + (point.x - (minX + maxX) / 2.0f) * scale,
                                 centreY - (point.y - (minY + maxY) / 2.0f) * scale};
    };
    // Filled one by one, pieces would leave hairlines along the edges they share.
    std::vector<std::vector<Geometry::Vector2>> outlines;
    for (const DesignedPiece& piece : figure.pieces) {
        std::vector<Geometry::Vector2>& outline = outlines.emplace_back();
        for (const Geometry::Vector2& point : piece.outline) outline.push_back(onSheet(point));
    }
    canvas.FillTriangles(Geometry::SeamlessTriangles(outlines, kJoin), kSilhouette);
    const Sdl::TextStyle style{.pixelSize = 22.0f,
                               .bold = true,
                               .colour = kCaptionColour,
                               .horizontal = Sdl::HorizontalAlign::Centre,
                               .vertical = Sdl::VerticalAlign::Middle};
    canvas.DrawText(figure.caption, style, {left, top + kCell, kCell, kCaption});
}

int Gallery(const GalleryQuery& query) {
    Engine::Resources resources(query.resources.empty() ? Engine::GameResourcesFolder()
                                                        : fs::path(query.resources));
    ResourcesHost host(resources);
    Store::SetHost(&host);
    Store::LoadDictionary();
    // Without a range, levels from 1 up are taken. A given range holds exactly two positive
    // numbers, as the option's checks see to, but their order is first checked here.
    const int from = query.range.empty() ? 1 : query.range[0];
    const int to = query.range.empty() ? std::numeric_limits<int>::max() : query.range[1];
    if (from > to) {
        std::cerr << "the range " << from << " to " << to << " is empty\n";
        return kExitBadInput;
    }
    std::vector<Figure> figures;
    for (int level : DesignedLevels(resources))
        if (level >= from && level <= to)
            if (std::optional<Figure> figure = LoadFigure(resources, level))
                figures.push_back(std::move(*figure));
    Store::SetHost(nullptr);
    // Reached by a folder without definitions, a range that hits none, or definitions that failed
    // to load.
    if (figures.empty()) {
        std::cerr << "no designed level from " << from << " to " << to << "\n";
        return kExitBadInput;
    }
    // Fewer than eight figures make a narrower sheet instead of empty squares. There is at least
    // one figure by now, so the divisions by this number are never by zero.
    const int columns = std::min(kColumns, static_cast<int>(figures.size()));
    // Rounds up: 10 figures in 8 columns give (10 + 7) / 8 = 2 rows, and so a sheet of 1760 by 520
    // pixels.
    const int rows = (static_cast<int>(figures.size()) + columns - 1) / columns;
    // Declared before the window, so that the window is destroyed first.
    const std::unique_ptr<Sdl::System> sdl = Sdl::System::Start(true);
    if (!sdl) return kExitBadInput;
    Sdl::WindowSettings settings;
    settings.width = static_cast<int>(kCell) * columns;
    settings.height = static_cast<int>(kCell + kCaption) * rows;
    settings.headless = true;
    const std::unique_ptr<Sdl::Window> window = Sdl::Window::Open(settings);
    if (!window) return kExitBadInput;
    Sdl::Canvas& canvas = window->GetCanvas();
    canvas.Clear(kBackground);
    for (std::size_t i = 0; i < figures.size(); ++i) {
        // Squares fill row by row: with 8 columns, index 9 falls in column 1 of row 1, its top
        // left corner at 220, 260.
        const int column = static_cast<int>(i) % columns;
        const int row = static_cast<int>(i) / columns;
        DrawFigure(canvas, figures[i], static_cast<float>(column) * kCell,
                   static_cast<float>(row) * (kCell + kCaption));
    }
    if (!Sdl::SavePng(canvas.ReadFrame(), query.out)) {
        std::cerr << "could not write " << query.out << "\n";
        return kExitBadInput;
    }
    nlohmann::json levels = nlohmann::json::array();
    // The same order as on the sheet, so a number's place in the list tells its square.
    for (const Figure& figure : figures) levels.push_back(figure.level);
    std::cout << nlohmann::json{{"levels", levels}, {"file", query.out}}.dump() << "\n";
    return kExitSuccess;
}

}  // namespace

void AddGalleryCommand(CLI::App& app, int& exitCode) {
    auto query = std::make_shared<GalleryQuery>();
    CLI::App* command = app.add_subcommand(
        "gallery", "Draw every designed figure with its number and name on one PNG sheet");
    command->add_option("out", query->out, "The PNG file to write")->required();
    command->add_option("range", query->range, "FROM TO: the first and last level (default all)")
        ->expected(2)
        ->check(CLI::PositiveNumber);
    command->add_option("--resources", query->resources, "The game's resources folder");
    command->callback([query, &exitCode] { exitCode = Gallery(*query); });
}
