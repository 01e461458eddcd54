#include "platform/window/letterbox.h"

#include <algorithm>
#include <cmath>

#include "platform/render/screen.h"

namespace vz {

PixelRect Letterbox(int drawableWidth, int drawableHeight) {
  const int w = std::max(drawableWidth, 1), h = std::max(drawableHeight, 1);
  const double aspect = static_cast<double>(Screen::kReferenceWidth) / Screen::kReferenceHeight;
  PixelRect r;
  if (static_cast<double>(w) / h > aspect) {  // too wide: bars left and right
    r.height = h;
    r.width = std::max(1, static_cast<int>(std::lround(h * aspect)));
  } else {  // too tall: bars above and below
    r.width = w;
    r.height = std::max(1, static_cast<int>(std::lround(w / aspect)));
  }
  r.x = (w - r.width) / 2;
  r.y = (h - r.height) / 2;
  return r;
}

}  // namespace vz
