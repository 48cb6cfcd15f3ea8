#pragma once
// A call from the event loop right after a window's first frame is on screen:
// for the program's own check of its first frame (--check-text-fit) and the
// start-up benchmark.

#include <functional>

class QWidget;

namespace tarvolin {

// Calls `done` from the event loop right after the first frame of the
// top-level window that `isTarget` accepts has been painted (the paint event
// of that window, then a queued call, so the whole frame is on screen).
void OnFirstPaint(std::function<bool(const QWidget*)> isTarget, std::function<void()> done);

}  // namespace tarvolin
