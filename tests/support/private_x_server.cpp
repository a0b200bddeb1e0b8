/*
 * Starts a headless X server as a child, connects to it with XCB and listens on the root window
 * for top-level windows being created, mapped and destroyed. A test can then wait until a program
 * has mapped a given number of windows, and later until every one is gone. take_event keeps two
 * sets of windows and the time of the latest new map; wait_for_event feeds it one event at a time,
 * and discard_events empties both sets so that counting starts afresh. The destructor disconnects
 * and then ends the server.
 */
#include "support/private_x_server.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace {

using Clock = std::chrono::steady_clock;

// Xvfb picks a free display itself and writes its number to the pipe once it
// accepts connections, so there is no lock file to race other servers for.
pid_t start_xvfb(std::string& display)
{
    int ready[2];
    if (pipe(ready) != 0)
        throw std::runtime_error("pipe failed");
    const pid_t server = fork();
    if (server < 0)
        throw std::runtime_error("fork failed");
    if (server == 0) {
        close(ready[0]);
        // It reports every display it finds taken on its way to a free one.
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDERR_FILENO);
        const std::string fd = std::to_string(ready[1]);
        // -displayfd gives Xvfb the pipe's write end by number; the descriptor survives exec
        // because pipe() does not set close-on-exec.
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-noreset",
               "-screen", "0", "1280x1024x24", static_cast<char*>(nullptr));
        // Reached only if exec failed; exiting closes the write end with nothing written.
        _exit(127);
    }
    // The parent must drop its write end, or the read below would never see end-of-file when Xvfb
    // fails.
    close(ready[1]);
    std::string number;
    char c = 0;
    // Reads one byte at a time up to the newline: "12\n" gives display ":12".
    while (read(ready[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(ready[0]);
    // An empty read means the server exited or never ran; it is reaped before the throw.
    if (number.empty()) {
        waitpid(server, nullptr, 0);
        throw std::runtime_error("Xvfb did not start (is the xvfb package installed?)");
    }
    display = ":" + number;
    return server;
}

} // namespace

PrivateXServer::PrivateXServer()
    : server_(start_xvfb(display_))
{
    connection_ = xcb_connect(display_.c_str(), nullptr);
    // The server is ended here because a destructor does not run for a constructor that throws.
    if (xcb_connection_has_error(connection_)) {
        kill(server_, SIGTERM);
        waitpid(server_, nullptr, 0);
        throw std::runtime_error("cannot connect to " + display_);
    }
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    // With no window manager the top-level windows are the root's children,
    // and the root reports their creation, mapping and destruction.
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // Waits for the server to apply the mask, so windows created after construction are reported.
    xcb_request_check(connection_, xcb_change_window_attributes_checked(
                                       connection_, root_, XCB_CW_EVENT_MASK, &mask));
}

PrivateXServer::~PrivateXServer()
{
    xcb_disconnect(connection_);
    kill(server_, SIGTERM);
    waitpid(server_, nullptr, 0);
}

void PrivateXServer::take_event(xcb_generic_event_t* event)
{
    // The top bit marks events sent by another client; masking it off treats those events like any
    // other.
    switch (event->response_type & 0x7f) {
    case XCB_CREATE_NOTIFY: {
        const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
        if (created->parent == root_)
            created_.insert(created->window);
        break;
    }
    case XCB_MAP_NOTIFY: {
        const auto* mapped = reinterpret_cast<xcb_map_notify_event_t*>(event);
        // Only the first map of each window moves last_map_; a window that is unmapped and mapped
        // again is not counted twice.
        if (mapped->event == root_ && mapped_.insert(mapped->window).second)
            last_map_ = Clock::now();
        break;
    }
    case XCB_DESTROY_NOTIFY: {
        const auto* destroyed = reinterpret_cast<xcb_destroy_notify_event_t*>(event);
        // Destroyed windows leave created_ but stay in mapped_, so the map count never falls.
        created_.erase(destroyed->window);
        break;
    }
    default:
        break;
    }
    // The event is freed here, so callers hand over ownership of every event they pass in.
    std::free(event);
}

bool PrivateXServer::wait_for_event(Clock::time_point deadline)
{
    xcb_flush(connection_);
    // An event already queued is handled at once, without waiting.
    if (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
        take_event(event);
        return true;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    // Returns false only once the deadline has passed with nothing queued.
    if (left.count() <= 0)
        return false;
    pollfd fd{xcb_get_file_descriptor(connection_), POLLIN, 0};
    // Short waits, so a child that dies without mapping is noticed.
    poll(&fd, 1, static_cast<int>(std::min<long>(left.count(), 50)));
    if (xcb_connection_has_error(connection_))
        throw std::runtime_error("lost the connection to " + display_);
    if (xcb_generic_event_t* event = xcb_poll_for_event(connection_))
        take_event(event);
    // Returns true even when the wait woke with no event, so the caller checks its child at least
    // every 50 ms.
    return true;
}

void PrivateXServer::discard_events()
{
    // A round trip makes sure every event the server has sent is in the queue.
    std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    // Drains what the round trip guaranteed is queued, then forgets those windows, so later waits
    // count only what comes after.
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_))
        take_event(event);
    created_.clear();
    mapped_.clear();
}

Clock::time_point PrivateXServer::wait_for_maps(int count, pid_t child, std::chrono::seconds limit)
{
    const auto deadline = Clock::now() + limit;
    // With count 2 this returns once two distinct windows have mapped, giving the time the second
    // map was taken here, not a server timestamp.
    while (static_cast<int>(mapped_.size()) < count) {
        if (!wait_for_event(deadline))
            throw std::runtime_error("the program mapped too few windows in time");
        if (waitpid(child, nullptr, WNOHANG) == child)
            throw std::runtime_error("the program ended before its windows were mapped");
    }
    return last_map_;
}

void PrivateXServer::wait_until_all_destroyed(std::chrono::seconds limit)
{
    const auto deadline = Clock::now() + limit;
    // Returns as soon as every window created since the last discard has been destroyed.
    while (!created_.empty())
        if (!wait_for_event(deadline))
            throw std::runtime_error("the program's windows outlived it");
}
