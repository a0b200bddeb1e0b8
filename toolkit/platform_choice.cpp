/*
 * Chooses the platform in two stages: gather_desktop_facts reads environment variables and probes
 * the Wayland compositor, and the X server only when needed; choose_platform then maps those facts
 * to a Platform without any I/O. The gathering calls choose_platform itself to learn whether the X
 * probe matters.
 */
#include "toolkit/platform_choice.h"

#include "toolkit/start_facts.h"

namespace {

// Long enough for a compositor on a loaded machine, short enough that a
// frozen one costs a second of start-up.
constexpr int COMPOSITOR_WAIT_MS = 1000;

} // namespace

Platform choose_platform(const DesktopFacts& facts)
{
    using Reach = WaylandCompositor::Reach;
    if (facts.platform_named || !facts.on_wayland || facts.reach == Reach::None)
        return Platform::AsQtChooses;
    // The compositor took the connection but never answered, so only a working X server offers a
    // way to the screen.
    if (facts.reach == Reach::Silent)
        return facts.x_answers ? Platform::XWayland : Platform::NoneAnswers;
    switch (facts.compositor) {
    case Compositor::Sway:
        return Platform::WaylandPlacedBySway;
    case Compositor::KWin:
        return facts.x_answers ? Platform::XWayland : Platform::AsQtChooses;
    case Compositor::Other:
        break;
    }
    // Any other compositor: one that draws no title bars goes through XWayland when X answers.
    return !facts.draws_frames && facts.x_answers ? Platform::XWayland : Platform::AsQtChooses;
}

Compositor identify_compositor(const QStringList& globals, bool sway_socket_set)
{
    if (globals.contains(QLatin1String("org_kde_plasma_shell")))
        return Compositor::KWin;
    if (sway_socket_set)
        return Compositor::Sway;
    return Compositor::Other;
}

DesktopFacts gather_desktop_facts()
{
    DesktopFacts facts;
    facts.platform_named = !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    facts.on_wayland = wayland_comes_first(qEnvironmentVariable("WAYLAND_DISPLAY"),
                                           qEnvironmentVariable("XDG_SESSION_TYPE"));
    if (facts.platform_named || !facts.on_wayland)
        return facts;
    const WaylandCompositor compositor = ask_wayland_compositor(COMPOSITOR_WAIT_MS);
    facts.reach = compositor.reach;
    facts.compositor =
        identify_compositor(compositor.globals, !qEnvironmentVariableIsEmpty("SWAYSOCK"));
    facts.draws_frames = compositor.globals.contains(QLatin1String("zxdg_decoration_manager_v1"));
    DesktopFacts with_x = facts;
    with_x.x_answers = true;
    // Choosing once as if X answered and once as if not shows whether probing DISPLAY could change
    // anything; under sway, for example, both give WaylandPlacedBySway, so no X connection is
    // made.
    if (choose_platform(with_x) != choose_platform(facts))
        facts.x_answers = x_server_answers(qEnvironmentVariable("DISPLAY"));
    return facts;
}
