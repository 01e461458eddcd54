#pragma once
// Screenshots: TakeSS asks the platform for a PNG of the current frame, named after the
// screen size and the local time, and returns that name.
#include <ctime>
#include <string>

struct UtilScript {
  // The folder for screenshots; empty: the working folder.
  static inline std::string ssFolder;

  static std::string TakeSS();

  // "<w>x<h>_yyyy-MM-dd_HH-mm-ss.fff.png".
  static std::string ScreenshotName(int width, int height, const std::tm& local, int milliseconds);
};
