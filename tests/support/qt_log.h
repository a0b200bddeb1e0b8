#pragma once

// The offscreen platform warns at every resize of a fixed-size window. A run
// that resizes thousands of times (the soak, the benchmarks) would drown in
// them, and QtTest stops logging after 2000 messages: this drops only those.
void drop_fixed_size_warnings();
