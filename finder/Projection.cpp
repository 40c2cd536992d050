#include "finder/Projection.h"

#include <cmath>

namespace finder {
namespace {

// Bessel 1841 as the national grid holds it; the digits matter, not the ellipsoid's
// textbook values.
constexpr double kA = 6377397.155;
constexpr double kB = 6356078.96325;
constexpr double kE = 0.0816968303965;
constexpr double kE2nd = 0.0819708403177;

// Meridian arc series.
constexpr double kArcA = 1.00503730595;
constexpr double kArcB = 0.00504784913826;
constexpr double kArcC = 1.05637864036e-05;
constexpr double kArcD = 2.0633320425e-08;

constexpr double kFalseEastingWithZone = 5500000;
constexpr double kScale = 0.9999;
constexpr int kCentralMeridian = 15;
// π to eleven decimals, and ρ from it, as the grid's own software has always used;
// the full double π would move cell decisions near the edges.
constexpr double kPi = 3.14159265359;
constexpr double kRho = 180 / kPi;
constexpr double kTolerance = 0.001;
constexpr double kSecondsPerDegree = 3600;
// Three or four passes settle every point of the accepted range; the cap only keeps
// a caller that passes garbage from spinning for ever.
constexpr int kMaxPasses = 64;

double MeridianArc(double phi) {
    return (1 - kE * kE) * kA *
           (kArcA * phi - kArcB * std::sin(2 * phi) / 2 + kArcC * std::sin(4 * phi) / 4 -
            kArcD * std::sin(6 * phi) / 6);
}

}  // namespace

Geographic InverseGaussKruger(double y, double x) {
    const double xm = x / kScale;
    const double ym = (y - kFalseEastingWithZone) / kScale;

    double phi = 2 * xm / (kA + kB);
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        const double dM = xm - MeridianArc(phi);
        if (!(std::fabs(dM) > kTolerance)) break;
        phi = phi + 2 * dM / (kA + kB);
    }
    const double phi1 = phi;

    const double s = std::sin(phi1);
    const double c = std::cos(phi1);
    const double t = std::tan(phi1);
    const double eta2 = (kE2nd * c) * (kE2nd * c);
    const double n = kA / std::sqrt(1 - std::pow(kE * s, 2));

    const double b2 = -t * (1 + eta2) / 2 / std::pow(n, 2);
    const double b4 = t * (3 * t * t + 5 + 6 * eta2 - 6 * t * t * eta2) / 24 / std::pow(n, 4);
    const double a1 = 1 / n / c;
    const double a3 = -(2 * t * t + 1 + eta2) / 6 / std::pow(n, 3) / c;
    const double a5 = (24 * std::pow(t, 4) + (28 * t * t + 5)) / 120 / std::pow(n, 5) / c;

    const double latitude = (b2 * ym * ym + phi1) + b4 * std::pow(ym, 4);
    const double dLambda = (a1 * ym + a3 * std::pow(ym, 3)) + a5 * std::pow(ym, 5);

    Geographic g{};
    g.latitudeDegrees = latitude * kRho;
    g.longitudeDegrees = kCentralMeridian + dLambda * kRho;
    g.latitudeSeconds = g.latitudeDegrees * kSecondsPerDegree;
    g.longitudeSeconds = g.longitudeDegrees * kSecondsPerDegree;
    return g;
}

}  // namespace finder
