#pragma once

#include <sys/types.h>
#include <xcb/xcb.h>

#include <chrono>
#include <set>
#include <string>

// Watches the top-level windows on an X server with no window manager (as
// on_x11.sh -wm none starts one), so that nothing but the programs under test
// decides when their windows map: with no window manager they are the root's
// children, and the root reports their creation, mapping and destruction.
// Listening from the moment it is made.
class TopLevelWatch
{
public:
    // Throws if no X server answers at `display`.
    explicit TopLevelWatch(const std::string& display);
    ~TopLevelWatch();
    TopLevelWatch(const TopLevelWatch&) = delete;
    TopLevelWatch& operator=(const TopLevelWatch&) = delete;

    // Forgets every event that came before: they belong to the previous program.
    void discard_events();
    // Waits until `count` top-level windows have been mapped since the last
    // discard and returns when the last map was reported; throws if `child`
    // ends first (it is left to its parent to reap) or too few are mapped
    // within `limit`.
    std::chrono::steady_clock::time_point wait_for_maps(int count, pid_t child,
                                                        std::chrono::seconds limit);
    // Waits until every top-level window created since the last discard is
    // destroyed again, so the next program starts on an empty screen.
    void wait_until_all_destroyed(std::chrono::seconds limit);

private:
    void take_event(xcb_generic_event_t* event);
    bool wait_for_event(std::chrono::steady_clock::time_point deadline);

    std::string display_;
    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = 0;
    std::set<xcb_window_t> created_;
    std::set<xcb_window_t> mapped_;
    std::chrono::steady_clock::time_point last_map_;
};
