#include "puzzle/placement/board_check.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "tests/puzzle/geometry/polygon_fixtures.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Four 1 × 1 squares side by side: a 4 × 1 strip.
std::vector<HintPlace> Strip() {
    return {{"A", Rectangle(0, 0, 1, 1)},
            {"B", Rectangle(1, 0, 1, 1)},
            {"C", Rectangle(2, 0, 1, 1)},
            {"D", Rectangle(3, 0, 1, 1)}};
}

TEST(BoardProblems, ABoardOfThePiecesOwnFigureHasNone) {
    EXPECT_THAT(BoardProblems(Rectangle(0, 0, 4, 1), Strip()), IsEmpty());
}

TEST(BoardProblems, APlaceOutsideTheSilhouetteFailsTheInsideTest) {
    EXPECT_THAT(BoardProblems(Rectangle(0, 0, 3, 1), Strip()),
                ElementsAre(HasSubstr("the place of D fails the inside test (0 % inside)"),
                            HasSubstr("the silhouette's area is 0.750 times the pieces'")));
}

TEST(BoardProblems, AWedgeNoPieceFillsMakesTheAreaDiffer) {
    // The silhouette's top edge rises to 1.4 over the strip: a wedge of 0.8 over 4.
    const Polygon wedged{{0, 0}, {4, 0}, {4, 1}, {2, 1.4f}, {0, 1}};
    EXPECT_THAT(BoardProblems(wedged, Strip()), ElementsAre(HasSubstr("area is 1.200 times")));
}

TEST(BoardProblems, AnAreaWithinOnePercentIsTheFigure) {
    const Polygon close{{0, 0}, {4, 0}, {4, 1}, {2, 1.015f}, {0, 1}};  // 0.75 % more
    EXPECT_THAT(BoardProblems(close, Strip()), IsEmpty());
}

TEST(BoardProblems, OverlappingPlacesAreReported) {
    std::vector<HintPlace> places = Strip();
    places.push_back({"E", Rectangle(0.5f, 0, 1, 1)});
    EXPECT_THAT(BoardProblems(Rectangle(0, 0, 4, 1), places),
                testing::Contains(HasSubstr("the places of A and E overlap")));
}

TEST(BoardProblems, AFigureAroundAHoleIsReported) {
    // A 3 × 3 ring of eight unit squares round an empty middle, and the silhouette the game
    // builds from it: outline and hole in one path.
    std::vector<HintPlace> ring;
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y)
            if (x != 1 || y != 1)
                ring.push_back({"P" + std::to_string(x) + std::to_string(y), UnitSquareAt(x, y)});
    const Polygon joined{{0, 0}, {3, 0}, {3, 3}, {0, 3}, {1, 1}, {1, 2}, {2, 2}, {2, 1}};
    EXPECT_THAT(BoardProblems(joined, ring), testing::Contains(HasSubstr("figure has 1 hole(s)")));
}

}  // namespace
