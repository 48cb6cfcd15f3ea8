#pragma once
// The main window's icon: the application icon as pixels made beforehand
// from its SVG (tools/window_icon_images.cpp), at the sizes an X11 window
// icon is made of, so that showing the window does not parse and render the
// SVG once per size. Other sizes are scaled from the nearest image.

#include <QIcon>

namespace tarvolin {

// The sizes Qt's X11 window asks a scalable icon for.
inline constexpr int kWindowIconSizes[] = {16, 32, 64, 128};

const QIcon& WindowIcon();

}  // namespace tarvolin
