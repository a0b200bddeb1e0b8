#pragma once

#include <QFont>

#include <thread>

// The table's font: "MS Sans Serif" 8.25 pt where it is installed, otherwise a
// sans-serif face with Cyrillic at the same size and weight.
QFont table_font(bool bold = false);

// Reads the system's font configuration on a thread of its own while the main
// thread connects to the window system, which needs no fonts: the first text
// laid out would otherwise wait for both in turn. Made first thing in main();
// wait() before the first widget is made.
class FontConfigPreload
{
public:
    FontConfigPreload();
    ~FontConfigPreload();
    FontConfigPreload(const FontConfigPreload&) = delete;
    FontConfigPreload& operator=(const FontConfigPreload&) = delete;

    void wait();

private:
    std::thread thread_;
};
