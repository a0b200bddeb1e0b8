#pragma once

#include <sys/types.h>

#include <map>
#include <string>
#include <vector>

// A session started by one of the session scripts beside this file (see
// session.sh), for a test that needs a session of its own while it runs, or
// one whose server it ends under the game; ctest runs whole tests under the
// scripts themselves. The script runs a command of ours that reports the
// session's environment and holds the session open until this object goes,
// or the test's process ends.
//   const PrivateSession x11({"on_x11.sh", "-wm", "none"});
//   x11.value("DISPLAY")
class PrivateSession
{
public:
    // Throws, saying why, if the session has not started within 30 s; the
    // script says what held it up on stderr.
    explicit PrivateSession(const std::vector<std::string>& script_and_options);
    ~PrivateSession();
    PrivateSession(const PrivateSession&) = delete;
    PrivateSession& operator=(const PrivateSession&) = delete;

    // A variable of the environment the session gives its programs (DISPLAY,
    // WAYLAND_DISPLAY, XDG_RUNTIME_DIR, DBUS_SESSION_BUS_ADDRESS,
    // X_SERVER_PID...); empty where it is unset.
    std::string value(const std::string& name) const;

private:
    [[noreturn]] void fail(const std::string& why);
    void end();

    std::string folder_;  // the command's report and the pipe that holds it
    int hold_ = -1;
    pid_t script_ = -1;
    std::map<std::string, std::string> environment_;
};
