#pragma once
// The off-screen window of the tests that draw, opened once a suite: false where the
// machine has no OpenGL context, and such tests skip.
#include "platform/window/window.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace test_support {

// Mesa keeps allocations from making the context that LeakSanitizer cannot trace back
// (valgrind finds no leak there); they are left out of its report.
inline bool OpenOffscreenWindow(vz::WindowOptions options = {}) {
  options.offscreen = true;
#if defined(__SANITIZE_ADDRESS__)
  __lsan_disable();
#endif
  const bool opened = vz::Window::Open(options);
#if defined(__SANITIZE_ADDRESS__)
  __lsan_enable();
#endif
  return opened;
}

}  // namespace test_support
