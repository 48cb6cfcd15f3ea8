#pragma once
// The clock and the memory figure of the start-up benchmark
// (tools/bare_window.cpp, tools/startup_probe.cpp), which quit after their
// first painted frame (OnFirstPaint).

#include "first_frame.h"

namespace tarvolin {

// Seconds on the monotonic clock that every process of the machine shares.
double MonotonicSeconds();

// Peak resident memory of this process so far, in KiB (getrusage).
long PeakRssKib();

}  // namespace tarvolin
