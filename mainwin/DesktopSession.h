#pragma once

// The Qt platform the program starts on. Qt reads it once, when the application object
// is made, so it is settled before that, from the environment alone.

#include <optional>
#include <string_view>

namespace session {

// The variables the choice depends on, each as set, or nothing where it is not set.
struct SessionEnvironment {
    std::optional<std::string_view> qtQpaPlatform;   // QT_QPA_PLATFORM
    std::optional<std::string_view> waylandDisplay;  // WAYLAND_DISPLAY
    std::optional<std::string_view> xdgSessionType;  // XDG_SESSION_TYPE
    std::optional<std::string_view> display;         // DISPLAY
};

// On a Wayland session Qt would run as a Wayland client, and there no window may keep
// itself on top or place itself. With an X server at hand (Xwayland) this gives the X
// platform instead, falling back to Wayland should that server not answer. Nothing
// where the user has chosen a platform or no X server is named: Qt's own choice stands.
// An empty variable counts as not set, as Qt and the display libraries read it.
std::optional<std::string_view> ChooseQtPlatform(const SessionEnvironment& env);

// Sets QT_QPA_PLATFORM for this process to the choice its environment gives, if any.
// Call before the application object exists.
void ApplyQtPlatformChoice();

}  // namespace session
