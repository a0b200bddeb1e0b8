#include "support/top_level_watch.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

// Starts a bare Qt window, the floor of a program of the game's shape and the
// game alternately on a private X server with no window manager, times each
// from fork until the server reports all its windows mapped, and reads its
// peak resident memory a second later. Prints the medians, then the two
// ratios the game is held to. It runs in the session that starts the server,
// `tests/support/on_x11.sh -wm none -screen 1280x1024`:
//
//   on_x11.sh ... startup_compare [--runs N] BARE_WINDOW MENU_WINDOW TAVLO [OTHER_TAVLO...]
//
// The menu window, one window with a menu bar and a push button, is the floor:
// the least any Qt Widgets program with a menu and a button pays. The bare
// window shows what Qt alone costs. Other builds of the game, given after it,
// run in the same rotation, so that a change can be weighed against the game
// as it was under the same load.

namespace {

using Clock = std::chrono::steady_clock;

struct Program
{
    std::string name;
    std::string path;
    int windows;
    std::vector<double> milliseconds;
    std::vector<double> megabytes;
};

pid_t launch(const std::string& path)
{
    const pid_t child = fork();
    if (child == 0) {
        // The real X server, not a platform a caller may have chosen for tests.
        unsetenv("QT_QPA_PLATFORM");
        unsetenv("WAYLAND_DISPLAY");
        execl(path.c_str(), path.c_str(), static_cast<char*>(nullptr));
        std::perror(path.c_str());
        _exit(127);
    }
    return child;
}

// The peak resident set so far, as the kernel keeps it.
double peak_megabytes(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    throw std::runtime_error("no VmHWM for the program");
}

void run_once(TopLevelWatch& x, Program& program, bool record)
{
    x.discard_events();
    const auto forked = Clock::now();
    const pid_t child = launch(program.path);
    Clock::time_point mapped;
    double megabytes = 0;
    try {
        mapped = x.wait_for_maps(program.windows, child, std::chrono::seconds(20));
        std::this_thread::sleep_for(std::chrono::seconds(1));
        megabytes = peak_megabytes(child);
    } catch (...) {
        // A program that failed to start must not outlive the run.
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        throw;
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    x.wait_until_all_destroyed(std::chrono::seconds(10));
    if (record) {
        program.milliseconds.push_back(
            std::chrono::duration<double, std::milli>(mapped - forked).count());
        program.megabytes.push_back(megabytes);
    }
}

// A program the linker has just written lies in the page cache in large
// folios, and the kernel maps a whole folio into a process at its first touch:
// the game's 1.7 MB of code and pictures would count as resident almost all
// through, where a copy read from disk, as an installed one is, maps 64 kB
// around each page it touches. Each program is dropped from the page cache
// once, so all three are read as from disk; the bare window, 16 kB, is the
// same either way.
void read_as_from_disk(const std::string& path)
{
    const int fd = open(path.c_str(), O_RDONLY);
    if (fd < 0)
        throw std::runtime_error("cannot open " + path);
    // Written pages must reach the disk before the cache lets them go.
    fsync(fd);
    posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    close(fd);
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void print_row(const Program& p)
{
    const auto [fastest, slowest] = std::minmax_element(p.milliseconds.begin(), p.milliseconds.end());
    const auto [least, most] = std::minmax_element(p.megabytes.begin(), p.megabytes.end());
    std::printf("  %-16s %6.1f ms (%5.1f .. %5.1f)   %5.1f MB (%4.1f .. %4.1f)\n", p.name.c_str(),
                median(p.milliseconds), *fastest, *slowest, median(p.megabytes), *least, *most);
}

void print_ratios(const Program& game, const Program& floor)
{
    std::printf("%s: start-up %.2fx the %s, peak memory %+.1f MB over it\n", game.name.c_str(),
                median(game.milliseconds) / median(floor.milliseconds), floor.name.c_str(),
                median(game.megabytes) - median(floor.megabytes));
}

} // namespace

int main(int argc, char* argv[])
{
    int runs = 15;
    std::vector<std::string> paths;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--runs" && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
        else
            paths.push_back(arg);
    }
    if (paths.size() < 3) {
        std::fprintf(stderr,
                     "usage: %s [--runs N] BARE_WINDOW MENU_WINDOW TAVLO [OTHER_TAVLO...]\n",
                     argv[0]);
        return 2;
    }

    try {
        std::vector<Program> programs;
        programs.push_back({"bare Qt window", paths[0], 1, {}, {}});
        programs.push_back({"menu and button", paths[1], 1, {}, {}});
        programs.push_back({"tavlo", paths[2], 2, {}, {}});
        for (std::size_t i = 3; i < paths.size(); ++i)
            programs.push_back({paths[i], paths[i], 2, {}, {}});
        // The session's X server, with no window manager, its runtime
        // folder and its session bus, as a desktop gives every program.
        const char* display = std::getenv("DISPLAY");
        if (!display || !std::getenv("X_SERVER_PID"))
            throw std::runtime_error("no X server of its own; run it under on_x11.sh -wm none");
        TopLevelWatch x(display);
        std::printf("X server at %s, no window manager; %d interleaved runs of each\n", display,
                    runs);
        std::fflush(stdout);

        // One unrecorded start of each first: the files they read are then cached.
        for (Program& program : programs) {
            read_as_from_disk(program.path);
            run_once(x, program, false);
        }
        for (int i = 0; i < runs; ++i) {
            // Turning the order round every time cancels a drift in the machine's load.
            for (std::size_t k = 0; k < programs.size(); ++k)
                run_once(x, programs[i % 2 ? programs.size() - 1 - k : k], true);
        }

        std::printf("fork to all windows mapped, and peak resident memory a second later\n"
                    "(medians, with the least and the most in brackets):\n");
        for (const Program& program : programs)
            print_row(program);
        const Program& bare = programs[0];
        const Program& floor = programs[1];
        print_ratios(floor, bare);
        for (std::size_t i = 3; i < programs.size(); ++i)
            print_ratios(programs[i], floor);
        // The game's own ratios come last.
        const Program& tavlo = programs[2];
        print_ratios(tavlo, bare);
        std::printf("start-up: %.2fx the menu-and-button floor (goal: at most 1.1x)\n",
                    median(tavlo.milliseconds) / median(floor.milliseconds));
        std::printf("peak memory: %+.1f MB over the menu-and-button floor (goal: at most +3 MB)\n",
                    median(tavlo.megabytes) - median(floor.megabytes));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "startup_compare: %s\n", error.what());
        return 1;
    }
    return 0;
}
