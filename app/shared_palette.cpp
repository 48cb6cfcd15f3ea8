#include "shared_palette.h"

#include <vector>

namespace tarvolin {

QPalette SharedPalette(const QPalette& palette) {
  // A handful at most: the style sheet gives the fields one palette; the
  // limit only keeps a changing palette from growing the list.
  constexpr std::size_t kMaxPalettes = 8;
  static std::vector<QPalette> palettes;
  for (const QPalette& shared : palettes)
    if (shared.resolveMask() == palette.resolveMask() && shared == palette) return shared;
  if (palettes.size() == kMaxPalettes) palettes.erase(palettes.begin());
  palettes.push_back(palette);
  return palettes.back();
}

}  // namespace tarvolin
