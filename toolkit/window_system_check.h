#pragma once

#include <QString>

// Qt aborts, with a core dump and several lines of advice, when it finds no
// window system to open windows on: no X server behind DISPLAY, no Wayland
// compositor behind WAYLAND_DISPLAY. While a check is running, that failure
// instead prints one line on stderr, "<program>: cannot open a window: ..."
// saying what was missing, and ends the program with status 1. Every other
// message is held back until the start-up part of the check ends, then passed
// on as it would have been shown.
//
// From then on, for as long as the check lives, losing the X server is one
// line and status 1 as well; Qt would print one line or three, depending on
// which of its parts notices first.
//
// What is missing is found out from the set-up itself, only once Qt has
// given up; Qt's own words are not read. Where the set-up has everything a
// platform needs and it still would not start, the line says so, and what
// Qt said while it tried follows it, as Qt would have shown it: only Qt can
// tell why then.
class WindowSystemCheck
{
public:
    // `program` begins every line the check prints.
    explicit WindowSystemCheck(const QString& program);
    ~WindowSystemCheck();
    WindowSystemCheck(const WindowSystemCheck&) = delete;
    WindowSystemCheck& operator=(const WindowSystemCheck&) = delete;

    // The window system is open: messages go their usual way again. A
    // platform that opened with no screen to show windows on fails here, as
    // one that would not start does.
    void end();
};
