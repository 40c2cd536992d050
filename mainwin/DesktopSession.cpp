/*
 * Picks the platform Qt starts on from four environment variables and writes any pick back to the
 * environment, where Qt looks for it.
 */
#include "mainwin/DesktopSession.h"

#include <stdlib.h>

#include <string>

namespace session {

namespace {

bool isSet(const std::optional<std::string_view>& value) { return value && !value->empty(); }

// The view points into the environment's own storage, so it is used up before setenv changes
// anything.
std::optional<std::string_view> variable(const char* name) {
    const char* value = ::getenv(name);
    if (!value) return std::nullopt;
    return std::string_view(value);
}

}  // namespace

std::optional<std::string_view> ChooseQtPlatform(const SessionEnvironment& env) {
    if (isSet(env.qtQpaPlatform)) return std::nullopt;
    // An unset session type compares unequal to "wayland", so it needs no test of its own.
    const bool waylandSession = isSet(env.waylandDisplay) || env.xdgSessionType == "wayland";
    if (!waylandSession || !isSet(env.display)) return std::nullopt;
    return "xcb;wayland";
}

void ApplyQtPlatformChoice() {
    const SessionEnvironment env{variable("QT_QPA_PLATFORM"), variable("WAYLAND_DISPLAY"),
                                 variable("XDG_SESSION_TYPE"), variable("DISPLAY")};
    if (const auto choice = ChooseQtPlatform(env))
        ::setenv("QT_QPA_PLATFORM", std::string(*choice).c_str(), 1);
}

}  // namespace session
