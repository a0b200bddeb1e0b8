#pragma once

#include "toolkit/wayland_registry.h"

#include <QStringList>

// Which way a program that places its own windows reaches the screen. On X11
// it places them itself; on native Wayland the compositor places every
// window as it likes; through XWayland many compositors honour the places an
// X11 window asks for. What each desktop does, as measured:
// - GNOME, weston and any compositor that draws no title bars: natively, Qt
//   draws a title bar of its own with buttons the program may not want, and
//   GNOME puts the windows where it likes. Through XWayland, GNOME draws its
//   own frame and honours the places.
// - KDE Plasma (KWin) draws title bars, but natively it centres every window
//   and lists every window in the taskbar. Through XWayland it honours the
//   places and the skip-taskbar state.
// - sway ignores the places of XWayland windows and centres a floating
//   window again at every resize; natively it keeps a window where it was
//   moved, and its IPC can move it (toolkit/sway_placement.h).
// - A compositor that takes the connection and never answers would keep Qt
//   waiting for ever: an X server that answers is taken instead.
// XWayland is taken only where its X server answers; whoever names a
// platform in QT_QPA_PLATFORM keeps it.

enum class Compositor {
    Other,
    KWin,
    Sway,
};

struct DesktopFacts
{
    // QT_QPA_PLATFORM names a platform.
    bool platform_named = false;
    // Qt, left to choose, would try Wayland first (wayland_comes_first).
    bool on_wayland = false;
    // What came of asking the Wayland compositor, and what it is.
    WaylandCompositor::Reach reach = WaylandCompositor::Reach::None;
    Compositor compositor = Compositor::Other;
    // It offers xdg-decoration: it draws its clients' title bars.
    bool draws_frames = false;
    // An X server answers at DISPLAY.
    bool x_answers = false;
};

enum class Platform {
    // Whatever Qt takes: X11 off Wayland, or native Wayland where the
    // compositor places the windows, or a platform the user named.
    AsQtChooses,
    // X11 through XWayland, where the windows stand where they are put.
    XWayland,
    // Native Wayland, the windows moved through sway's IPC.
    WaylandPlacedBySway,
    // A compositor that does not answer, and no X server that does.
    NoneAnswers,
};

Platform choose_platform(const DesktopFacts& facts);

// Which compositor announces these globals, beside SWAYSOCK, which sway sets
// for the programs it starts. KWin announces org_kde_plasma_shell; sway
// announces nothing of its own, and wlroots' globals are KWin's too.
Compositor identify_compositor(const QStringList& globals, bool sway_socket_set);

// The facts of this process's environment. The compositor is given about a
// second to answer; an X server is asked only where its answer would change
// the choice, since some compositors start XWayland on a first connection.
DesktopFacts gather_desktop_facts();
