#pragma once

#include <QString>

// ctest runs some tests on screens of several sizes and names the size a run
// is meant to have in TAVLO_TEST_SCREEN ("640x480"). Empty if the primary
// screen is that size or no size is named; else what it really is.
QString screen_other_than_meant();
