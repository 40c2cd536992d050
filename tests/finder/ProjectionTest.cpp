#include "finder/Projection.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kZone = 5000000;

// Values known to a fixed number of decimals; each must come out right to all of
// them, so the allowed error is half a unit in the last one.
struct ProjectionCase {
    double typedY, typedX;
    double latitude, longitude;  // degrees
    int degreeDecimals;
    double latitudeSeconds, longitudeSeconds;
    int secondDecimals;
};

std::ostream& operator<<(std::ostream& os, const ProjectionCase& c) {
    return os << "typed Y " << c.typedY << ", X " << c.typedX;
}

double HalfUnit(int decimals) { return 0.5 * std::pow(10.0, -decimals); }

class ProjectionTest : public testing::TestWithParam<ProjectionCase> {};

TEST_P(ProjectionTest, MatchesToEveryDecimalGiven) {
    const ProjectionCase& c = GetParam();
    const finder::Geographic g = finder::InverseGaussKruger(c.typedY + kZone, c.typedX + kZone);
    EXPECT_NEAR(g.latitudeDegrees, c.latitude, HalfUnit(c.degreeDecimals));
    EXPECT_NEAR(g.longitudeDegrees, c.longitude, HalfUnit(c.degreeDecimals));
    EXPECT_NEAR(g.latitudeSeconds, c.latitudeSeconds, HalfUnit(c.secondDecimals));
    EXPECT_NEAR(g.longitudeSeconds, c.longitudeSeconds, HalfUnit(c.secondDecimals));
}

INSTANTIATE_TEST_SUITE_P(
    WorkedPointsAndCorners, ProjectionTest,
    testing::Values(ProjectionCase{460000, 100000, 46.0432942326, 14.4831086577, 10, 165755.859237, 52139.191168, 6},
                    ProjectionCase{456443.56, 89766.78, 45.950996425, 14.438086316, 9, 165423.587130, 51977.110736, 6},
                    ProjectionCase{380700, 30000, 45.404357928, 13.475844545, 9, 163455.688539, 48513.040363, 6},
                    ProjectionCase{567500, 30000, 45.411271651, 15.862472267, 9, 163480.577942, 57104.900162, 6},
                    ProjectionCase{380700, 175000, 46.708675498, 13.439522027, 9, 168151.231792, 48382.279295, 6},
                    ProjectionCase{567500, 175000, 46.715909363, 15.883032884, 9, 168177.273708, 57178.918384,
                                   6}));

// On the central meridian the easting series vanishes: the longitude is 15° exactly,
// which puts such points on a TK25 cell edge, so nothing may be lost there.
TEST(Projection, CentralMeridianIsExactlyFifteenDegrees) {
    for (double typedX : {30000.0, 100000.0, 152853.6, 175000.0}) {
        const finder::Geographic g = finder::InverseGaussKruger(5500000, typedX + kZone);
        EXPECT_EQ(g.longitudeDegrees, 15.0) << typedX;
        EXPECT_EQ(g.longitudeSeconds, 54000.0) << typedX;
    }
    const finder::Geographic g = finder::InverseGaussKruger(5500000, 5100000);
    EXPECT_NEAR(g.latitudeDegrees, 46.044463024, HalfUnit(9));
    EXPECT_NEAR(g.latitudeSeconds, 165760.066887, HalfUnit(6));
}

// Equal X share the footpoint latitude, and the latitude falls away from the
// central meridian on both sides.
TEST(Projection, LatitudeFallsAwayFromTheCentralMeridian) {
    const double x = 5100000;
    const double centre = finder::InverseGaussKruger(5500000, x).latitudeSeconds;
    double previousWest = centre, previousEast = centre;
    for (double d = 20000; d <= 60000; d += 20000) {
        const double west = finder::InverseGaussKruger(5500000 - d, x).latitudeSeconds;
        const double east = finder::InverseGaussKruger(5500000 + d, x).latitudeSeconds;
        EXPECT_LT(west, previousWest) << d;
        EXPECT_LT(east, previousEast) << d;
        // Symmetric to well below a millimetre's worth of arc.
        EXPECT_NEAR(west, east, 1e-6) << d;
        previousWest = west;
        previousEast = east;
    }
}

}  // namespace
