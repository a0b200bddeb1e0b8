#pragma once

#include <sys/types.h>
#include <xcb/xcb.h>

#include <chrono>
#include <set>
#include <string>

// An Xvfb of our own on a free display, with no window manager, so nothing
// but the program under test decides when its windows are mapped.
class PrivateXServer
{
public:
    PrivateXServer();
    ~PrivateXServer();
    PrivateXServer(const PrivateXServer&) = delete;
    PrivateXServer& operator=(const PrivateXServer&) = delete;

    const std::string& display() const { return display_; }

    // Forgets every event that came before: they belong to the previous program.
    void discard_events();
    // Waits until `count` top-level windows have been mapped since the last
    // discard and returns when the last map was reported; throws if `child`
    // exits first or nothing is mapped within `limit`.
    std::chrono::steady_clock::time_point wait_for_maps(int count, pid_t child,
                                                        std::chrono::seconds limit);
    // Waits until every top-level window created since the last discard is
    // destroyed again, so the next program starts on an empty screen.
    void wait_until_all_destroyed(std::chrono::seconds limit);

private:
    void take_event(xcb_generic_event_t* event);
    bool wait_for_event(std::chrono::steady_clock::time_point deadline);

    std::string display_;  // before server_: starting the server names it
    pid_t server_ = -1;
    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = 0;
    std::set<xcb_window_t> created_;
    std::set<xcb_window_t> mapped_;
    std::chrono::steady_clock::time_point last_map_;
};
