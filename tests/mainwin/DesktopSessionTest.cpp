/*
 * Runs session::ChooseQtPlatform over a table of simulated desktops. Each row hands in its four
 * environment values as a struct, so the expectations do not hang on the desktop that runs the
 * test. The single parameterised body compares the returned optional with the row's, and the row's
 * name becomes part of the test's name.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "mainwin/DesktopSession.h"

namespace {

using session::SessionEnvironment;

// Plays two parts in the rows: a variable that is absent, and, in the last column, no platform
// proposed.
constexpr std::nullopt_t unset = std::nullopt;
// Qt tries the plugins of such a list from left to right, so wayland remains as the fallback when
// xcb cannot start.
constexpr std::string_view xcbFirst = "xcb;wayland";

struct PlatformCase {
    const char* name;
    // Filled by position, so the order of the four values matters. Absent and empty are different
    // inputs here.
    SessionEnvironment env;  // QT_QPA_PLATFORM, WAYLAND_DISPLAY, XDG_SESSION_TYPE, DISPLAY
    std::optional<std::string_view> platform;
};

// Lets GoogleTest print a failing row by name instead of as raw bytes.
std::ostream& operator<<(std::ostream& os, const PlatformCase& c) { return os << c.name; }

class PlatformTest : public testing::TestWithParam<PlatformCase> {};

TEST_P(PlatformTest, XOnAWaylandSessionUnlessTheUserChose) {
    const PlatformCase& c = GetParam();
    // Compares optionals: an empty string returned where nullopt is expected fails too.
    EXPECT_EQ(session::ChooseQtPlatform(c.env), c.platform);
}

// The names must stay unique and free of blanks or punctuation, as GoogleTest builds test names
// from them.
INSTANTIATE_TEST_SUITE_P(
    Sessions, PlatformTest,
    testing::Values(
        // A Wayland desktop with Xwayland, known by either variable or both.
        PlatformCase{"WaylandDesktop", {unset, "wayland-0", "wayland", ":0"}, xcbFirst},
        PlatformCase{"WaylandDisplayOnly", {unset, "wayland-0", unset, ":0"}, xcbFirst},
        PlatformCase{"SessionTypeOnly", {unset, unset, "wayland", ":1"}, xcbFirst},
        PlatformCase{"NestedInAnXSession", {unset, "wayland-1", "x11", ":0"}, xcbFirst},
        // An empty choice is no choice, for Qt as here.
        PlatformCase{"EmptyChoice", {"", "wayland-0", "wayland", ":0"}, xcbFirst},
        // The user's choice always stands.
        PlatformCase{"UserChoseWayland", {"wayland", "wayland-0", "wayland", ":0"}, unset},
        PlatformCase{"UserChoseXcb", {"xcb", "wayland-0", "wayland", ":0"}, unset},
        PlatformCase{"UserChoseOffscreen", {"offscreen", "wayland-0", "wayland", ":0"}, unset},
        PlatformCase{"UserChoseAList", {"wayland;xcb", "wayland-0", "wayland", ":0"}, unset},
        // No X server named: Wayland it is.
        PlatformCase{"NoDisplay", {unset, "wayland-0", "wayland", unset}, unset},
        PlatformCase{"EmptyDisplay", {unset, "wayland-0", "wayland", ""}, unset},
        // Not a Wayland session: Qt's own choice.
        PlatformCase{"XSession", {unset, unset, "x11", ":0"}, unset},
        PlatformCase{"DisplayOnly", {unset, unset, unset, ":0"}, unset},
        PlatformCase{"EmptyWaylandDisplay", {unset, "", "x11", ":0"}, unset},
        PlatformCase{"OtherSessionType", {unset, unset, "tty", ":0"}, unset},
        PlatformCase{"SessionTypeIsExact", {unset, unset, "Wayland", ":0"}, unset},
        PlatformCase{"NothingSet", {unset, unset, unset, unset}, unset}),
    [](const testing::TestParamInfo<PlatformCase>& info) { return std::string(info.param.name); });

}  // namespace
