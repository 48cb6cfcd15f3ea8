#pragma once
// One copy of each palette the spin fields draw with. Fusion keeps the
// pictures of a spin box in the pixmap cache under a key that holds the
// palette's cache key, and every widget given a palette by the style sheet
// holds its own copy with a key of its own: the fields of the bar's frames,
// built anew on every opening, would each add their pictures to the cache
// (until it is full, some 10 MB) and their key texts beyond. Drawn through one
// shared copy of an equal palette, every field reuses the same pictures.

#include <QPalette>

namespace tarvolin {

// The shared copy of a palette equal to this one (same brushes and the same
// roles set), made the first time it is asked for.
QPalette SharedPalette(const QPalette& palette);

}  // namespace tarvolin
