#pragma once

namespace finder {

struct Geographic {
    double latitudeDegrees;
    double longitudeDegrees;
    double latitudeSeconds;
    double longitudeSeconds;
};

// Inverse Gauss-Krüger projection of the national grid (Bessel 1841, central
// meridian 15° E, scale 0.9999) by the footpoint method. y and x are metres with the
// zone digit added; meant for points inside the accepted ranges.
Geographic InverseGaussKruger(double y, double x);

}  // namespace finder
