#pragma once
class QWidget;
namespace tarvolin {
// Centres a window on its screen; used before a window is first shown.
void CenterOnScreen(QWidget& window);
}  // namespace tarvolin
