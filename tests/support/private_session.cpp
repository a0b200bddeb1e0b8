#include "support/private_session.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// The scripts give up on a server that has not started within 20 s.
constexpr auto START_LIMIT = 30s;
// Ending a session ends a server or two and a bus.
constexpr auto END_LIMIT = 20s;

// Reports the environment, NUL-separated, all at once, then waits for the
// hold pipe to close. On Wayland the command runs as the compositor's client,
// with no input of its own to wait on, so the pipe is a named one.
constexpr char REPORT_AND_HOLD[] = "env -0 >\"$0.part\" && mv \"$0.part\" \"$0\" && read -r _ <\"$1\"; true";

std::string make_folder()
{
    std::string name = (std::filesystem::temp_directory_path() / "tavlo-session-XXXXXX").string();
    if (!mkdtemp(name.data()))
        throw std::runtime_error("cannot make a folder for a session");
    return name;
}

bool ended(pid_t child)
{
    return waitpid(child, nullptr, WNOHANG) == child;
}

} // namespace

PrivateSession::PrivateSession(const std::vector<std::string>& script_and_options)
    : folder_(make_folder())
{
    const std::string report = folder_ + "/report";
    const std::string hold = folder_ + "/hold";
    // Ours is the only writer: the command's read ends when this process
    // closes it or ends, and no child may keep it open.
    if (mkfifo(hold.c_str(), 0600) != 0 || (hold_ = open(hold.c_str(), O_RDWR | O_CLOEXEC)) < 0)
        fail("cannot make the pipe that holds a session open");

    std::vector<std::string> words = script_and_options;
    words.front() = std::string(TAVLO_SESSION_SCRIPTS) + "/" + words.front();
    words.insert(words.end(), {"sh", "-c", REPORT_AND_HOLD, report, hold});
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    if (posix_spawn(&script_, argv.front(), nullptr, nullptr, argv.data(), environ) != 0) {
        script_ = -1;
        fail("cannot run " + words.front());
    }

    const auto deadline = Clock::now() + START_LIMIT;
    while (!std::filesystem::exists(report)) {
        if (ended(script_)) {
            script_ = -1;
            fail(script_and_options.front() + " ended before its session started");
        }
        if (Clock::now() > deadline)
            fail(script_and_options.front() + " did not start a session within 30 s");
        std::this_thread::sleep_for(10ms);
    }
    std::ifstream file(report, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(file), {}};
    for (std::size_t start = 0, stop; (stop = text.find('\0', start)) != std::string::npos;
         start = stop + 1) {
        const std::string setting = text.substr(start, stop - start);
        const std::size_t equals = setting.find('=');
        if (equals != std::string::npos)
            environment_[setting.substr(0, equals)] = setting.substr(equals + 1);
    }
}

PrivateSession::~PrivateSession()
{
    end();
}

std::string PrivateSession::value(const std::string& name) const
{
    const auto found = environment_.find(name);
    return found == environment_.end() ? std::string() : found->second;
}

void PrivateSession::fail(const std::string& why)
{
    end();
    // Said here too, for a test that lets the exception go to QtTest, which
    // may not say what it held.
    std::fprintf(stderr, "PrivateSession: %s\n", why.c_str());
    throw std::runtime_error(why);
}

void PrivateSession::end()
{
    // The command's read ends, and with it the script, which ends all it started.
    if (hold_ >= 0)
        close(hold_);
    hold_ = -1;
    if (script_ > 0) {
        const auto deadline = Clock::now() + END_LIMIT;
        while (!ended(script_)) {
            if (Clock::now() > deadline) {
                std::fprintf(stderr, "PrivateSession: the session did not end within 20 s\n");
                kill(script_, SIGKILL);
                waitpid(script_, nullptr, 0);
                break;
            }
            std::this_thread::sleep_for(10ms);
        }
    }
    script_ = -1;
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}
