#pragma once

#include "support/frames.h"

// Runs the application's event loop, as the program does, until something
// ends it, for at most limit_ms. Returns the loop's exit code, or
// EVENT_LOOP_TIMED_OUT if it was still running then; it is ended either way,
// so a program that fails to end fails its test at once instead of hanging it.
inline constexpr int EVENT_LOOP_TIMED_OUT = -1000;
int run_event_loop(int limit_ms = WINDOW_WAIT_MS);
