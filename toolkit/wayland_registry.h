#pragma once

#include <QStringList>

// What the Wayland compositor that WAYLAND_DISPLAY names (wayland-0 where it
// is empty) says of itself: the interfaces it offers its clients, which tell
// which compositor it is and what it does for them. A compositor that takes
// the connection and then says nothing would hold a client that waits for it
// for ever, Qt included: it is given `wait_ms` to answer.
struct WaylandCompositor
{
    enum class Reach {
        // No compositor takes connections there, or libwayland-client is missing.
        None,
        // It took the connection and did not answer in time.
        Silent,
        Answered,
    };
    Reach reach = Reach::None;
    // The names of the globals it announced ("xdg_wm_base", ...).
    QStringList globals;
};

WaylandCompositor ask_wayland_compositor(int wait_ms);
