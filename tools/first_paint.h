#pragma once
// Quits the program once a window has painted its first frame, for the
// start-up benchmark (tools/bare_window.cpp, tools/startup_probe.cpp).

#include <functional>

class QWidget;

namespace tarvolin {

// Seconds on the monotonic clock that every process of the machine shares.
double MonotonicSeconds();

// Peak resident memory of this process so far, in KiB (getrusage).
long PeakRssKib();

// Calls `done` from the event loop right after the first frame of the
// top-level window that `isTarget` accepts has been painted (the paint event
// of that window, then a queued call, so the whole frame is on screen).
void OnFirstPaint(std::function<bool(const QWidget*)> isTarget, std::function<void()> done);

}  // namespace tarvolin
