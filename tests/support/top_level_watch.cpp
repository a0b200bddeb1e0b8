/*
 * Tracks the root window's children over an XCB connection. The constructor subscribes to the
 * root's substructure notifications; take_event records children created, mapped and destroyed in
 * two sets, and wait_for_event feeds it one event at a time with short polls. discard_events
 * clears both sets between programs, wait_for_maps counts distinct maps while checking the child,
 * and wait_until_all_destroyed waits for the created set to empty.
 */
#include "support/top_level_watch.h"

#include <poll.h>
#include <sys/wait.h>

#include <cstdlib>
#include <stdexcept>

namespace {

using Clock = std::chrono::steady_clock;

// Whether the child has ended, leaving it for its parent (a QProcess, say)
// to reap; __WALL finds it however it was started.
bool ended(pid_t child)
{
    // WNOWAIT leaves the child's exit to be collected by its parent; with WNOHANG a running child
    // returns at once with si_pid left zero, hence the check on si_pid.
    siginfo_t info{};
    return waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOHANG | WNOWAIT | __WALL) == 0
           && info.si_pid == child;
}

} // namespace

TopLevelWatch::TopLevelWatch(const std::string& display)
    : display_(display)
    , connection_(xcb_connect(display.c_str(), nullptr))
{
    if (xcb_connection_has_error(connection_)) {
        xcb_disconnect(connection_);
        throw std::runtime_error("no X server answers at \"" + display + "\"");
    }
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // Waiting on the checked request puts the subscription in force before the constructor
    // returns, so no creation after that is missed.
    xcb_request_check(connection_, xcb_change_window_attributes_checked(
                                       connection_, root_, XCB_CW_EVENT_MASK, &mask));
}

TopLevelWatch::~TopLevelWatch()
{
    xcb_disconnect(connection_);
}

void TopLevelWatch::take_event(xcb_generic_event_t* event)
{
    // The top bit marks events another client sent with SendEvent; masking it treats them like the
    // server's own.
    switch (event->response_type & 0x7f) {
    case XCB_CREATE_NOTIFY: {
        const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
        if (created->parent == root_)
            created_.insert(created->window);
        break;
    }
    case XCB_MAP_NOTIFY: {
        const auto* mapped = reinterpret_cast<xcb_map_notify_event_t*>(event);
        // Only the root's children count, and a window mapped again is counted once, so last_map_
        // holds the time of the newest first map.
        if (mapped->event == root_ && mapped_.insert(mapped->window).second)
            last_map_ = Clock::now();
        break;
    }
    case XCB_DESTROY_NOTIFY: {
        const auto* destroyed = reinterpret_cast<xcb_destroy_notify_event_t*>(event);
        // A destroyed window leaves created_ but stays in mapped_, so it still counts towards
        // wait_for_maps.
        created_.erase(destroyed->window);
        break;
    }
    default:
        break;
    }
    std::free(event);
}

bool TopLevelWatch::wait_for_event(Clock::time_point deadline)
{
    xcb_flush(connection_);
    // Events XCB has already read are taken first, since poll on the socket cannot see XCB's own
    // queue.
    if (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
        take_event(event);
        return true;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0)
        return false;
    pollfd fd{xcb_get_file_descriptor(connection_), POLLIN, 0};
    // Short waits, so a child that dies without mapping is noticed.
    poll(&fd, 1, static_cast<int>(std::min<long>(left.count(), 50)));
    if (xcb_connection_has_error(connection_))
        throw std::runtime_error("lost the connection to " + display_);
    if (xcb_generic_event_t* event = xcb_poll_for_event(connection_))
        take_event(event);
    // True even when nothing came, so callers recheck their condition and the child about every 50
    // ms.
    return true;
}

void TopLevelWatch::discard_events()
{
    // A round trip makes sure every event the server has sent is in the queue.
    std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_))
        take_event(event);
    created_.clear();
    mapped_.clear();
}

Clock::time_point TopLevelWatch::wait_for_maps(int count, pid_t child, std::chrono::seconds limit)
{
    const auto deadline = Clock::now() + limit;
    while (static_cast<int>(mapped_.size()) < count) {
        if (!wait_for_event(deadline))
            throw std::runtime_error("the program mapped too few windows in time");
        if (ended(child))
            throw std::runtime_error("the program ended before its windows were mapped");
    }
    return last_map_;
}

void TopLevelWatch::wait_until_all_destroyed(std::chrono::seconds limit)
{
    const auto deadline = Clock::now() + limit;
    while (!created_.empty())
        if (!wait_for_event(deadline))
            throw std::runtime_error("the program's windows outlived it");
}
