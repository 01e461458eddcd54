/*
 * Keeps one screen size for the whole process, 540 by 960 until the first SetSize; SetSize(0, 720)
 * stores 1 by 720.
 */
#include "platform/render/screen.h"

#include <algorithm>

namespace vz {
namespace {

struct ScreenState {
  int width = 540;
  int height = 960;
};

ScreenState& S() {
  static ScreenState s;
  return s;
}

}  // namespace

int Screen::width() { return S().width; }
int Screen::height() { return S().height; }

void Screen::SetSize(int width, int height) {
  S().width = std::max(width, 1);
  S().height = std::max(height, 1);
}

}  // namespace vz
