#include "shared_palette.h"

#include <vector>

namespace tarvolin {

QPalette SharedPalette(const QPalette& palette) {
  // A handful at most: the style sheet gives the fields one palette; the
  // limit only keeps a changing palette from growing the list.
  constexpr std::size_t kMaxPalettes = 8;
  static std::vector<QPalette> palettes;
  // Equality ignores the colour group a palette draws with (a disabled
  // widget's is Disabled); the copy handed out keeps the caller's, which does
  // not change its cache key.
  const auto withGroup = [&palette](QPalette shared) {
    shared.setCurrentColorGroup(palette.currentColorGroup());
    return shared;
  };
  for (const QPalette& shared : palettes)
    if (shared.resolveMask() == palette.resolveMask() && shared == palette)
      return withGroup(shared);
  if (palettes.size() == kMaxPalettes) palettes.erase(palettes.begin());
  palettes.push_back(palette);
  return withGroup(palettes.back());
}

}  // namespace tarvolin
