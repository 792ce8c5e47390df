// Polygon operations and random silhouettes, against the 16.7 ms of a 60 Hz frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

#include "platform/engine/component_registry.h"
#include "platform/engine/register_components.h"
#include "platform/engine/resources.h"
#include "platform/engine/world.h"
#include "puzzle/generation/register_generation_components.h"
#include "puzzle/generation/silhouette_workbench.h"
#include "puzzle/geometry/polygon_clipper.h"
#include "puzzle/pieces/area.h"
#include "tests/puzzle/generation/classic_pieces.h"
#include "tests/puzzle/generation/classic_square.h"
#include "tests/support/temporary_folder.h"

namespace {

// Times the polygon clipper on its own, then the whole random assembly that the game would spread
// over frames. The two clipper benchmarks build their polygons once outside the loop, so only the
// clipping call is measured. The silhouette benchmark writes piece templates to a temporary
// folder, loads them through the engine's resources and steps a world frame by frame until the
// generator calls back, keeping its own clock for each level.
void BM_UnionOfSevenPieces(benchmark::State& state) {
    const PolygonList square = PuzzleTest::ClassicSquare();
    for (auto _ : state)
        benchmark::DoNotOptimize(PolygonClipper::Polygons(square, ClipperLib::ctUnion));
}
BENCHMARK(BM_UnionOfSevenPieces)->Unit(benchmark::kMicrosecond);

void BM_IntersectionOfTwoPieces(benchmark::State& state) {
    const PolygonList square = PuzzleTest::ClassicSquare();
    const PolygonList pair{square[5], square[4]};
    for (auto _ : state)
        benchmark::DoNotOptimize(PolygonClipper::Polygons(pair, ClipperLib::ctIntersection));
}
BENCHMARK(BM_IntersectionOfTwoPieces)->Unit(benchmark::kMicrosecond);

// One random 7-piece assembly per level number (its seed), from the shuffle to the centred
// board; reports the median and the 99th percentile over 1,000 levels.
void BM_RandomSevenPieceSilhouette(benchmark::State& state) {
    TestSupport::TemporaryFolder folder{"puzzle"};
    for (const PuzzleTest::PieceShape& shape : PuzzleTest::ClassicPieces()) {
        folder.Write(std::string("Pieces/") + shape.name + "Pivot.json",
                     PuzzleTest::TemplateText(shape));
    }
    Engine::Resources resources(folder.Path());
    Engine::ComponentRegistry registry;
    Engine::RegisterEngineComponents(registry);
    RegisterGenerationComponents(registry);
    registry.Register<Area>("Area");
    std::vector<double> milliseconds;
    for (auto _ : state) {
        milliseconds.clear();
        for (int level = 1; level <= 1000; ++level) {
            // A fresh world for each level keeps objects of the previous silhouette out of this
            // one's frames, so the samples differ by level number alone.
            Engine::World world(resources, registry, 1);
            const SilhouetteWorkbench bench =
                MakeSilhouetteWorkbench(world, PieceTemplatesIn(resources));
            // The callback sets this by reference from inside a frame, and the timed loop below
            // ends only once it has.
            bool ready = false;
            bench.generator->Generate(level, 7, nullptr, [&ready] { ready = true; });
            // These frames run before the clock starts, so a sample holds only the frames from
            // there to the callback.
            for (int frame = 0; frame < 14; ++frame) world.Frame();  // up to the assembly's frame
            const auto start = std::chrono::steady_clock::now();
            while (!ready) world.Frame();
            milliseconds.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count());
        }
    }
    // The percentiles are picked by index, so the order matters: of 1,000 samples, index 500 is
    // the median and index 990 the 99th percentile.
    std::sort(milliseconds.begin(), milliseconds.end());
    state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
    // A share of 1 fills a whole 60 Hz frame; 5 ms would give 0.3.
    state.counters["p99_frame_share"] =
        milliseconds[milliseconds.size() * 99 / 100] / (1000.0 / 60.0);
}
// One iteration already runs all 1,000 levels, so the benchmark's own time is their total, world
// building included; the counters hold the figures per level.
BENCHMARK(BM_RandomSevenPieceSilhouette)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
