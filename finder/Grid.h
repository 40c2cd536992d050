#pragma once

// Grid constants of the two sheet divisions. The picture generator in tools/maps
// reads them from this file, so keep one constant a line in this form.

namespace finder {

// The user types coordinates without the zone digit; it is added before every test.
inline constexpr double kZoneOffset = 5000000;

// TK25: Bessel latitude and longitude in arc seconds.
inline constexpr double kTk25SouthEdge = 163350;  // 45°22'30" N
inline constexpr double kTk25WestEdge = 48150;    // 13°22'30" E
inline constexpr double kTk25CellSize = 450;      // 7'30" both ways
inline constexpr int kAtlasPageOffset = 5;        // stored page number less this

// TTN5: national grid metres, zone digit included.
inline constexpr double kTtn5WestEdge = 5365000;
inline constexpr double kTtn5SouthEdge = 5025000;
inline constexpr double kTtn5BlockWidth = 22500;
inline constexpr double kTtn5BlockHeight = 15000;
inline constexpr int kTtn5BlockColumns = 10;
inline constexpr int kTtn5BlockRows = 10;
inline constexpr double kTtn5SheetWidth = 2250;   // 10 sheets across a block
inline constexpr double kTtn5SheetHeight = 3000;  // 5 sheets down a block

}  // namespace finder
