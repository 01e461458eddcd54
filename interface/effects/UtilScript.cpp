/*
 * Builds a file name from the screen size and the local clock, joins it to the optional folder and
 * hands the path to the platform's capture call.
 */
#include "interface/effects/UtilScript.h"

#include <chrono>
#include <cstdio>

#include "platform/render/screen.h"
#include "platform/services/screen_capture.h"

namespace {

std::string NowName() {
  using namespace std::chrono;
  const system_clock::time_point now = system_clock::now();
  const std::time_t seconds = system_clock::to_time_t(now);
  // std::tm holds no fraction of a second, so the milliseconds are taken separately, from the same
  // `now`.
  const int millis = static_cast<int>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
  std::tm local{};
  localtime_r(&seconds, &local);
  return UtilScript::ScreenshotName(vz::Screen::width(), vz::Screen::height(), local, millis);
}

}  // namespace

std::string UtilScript::TakeSS() {
  const std::string name = NowName();
  const std::string path = ssFolder.empty() ? name : ssFolder + "/" + name;
  vz::services::ScreenCapture::CaptureScreenshot(path, 1);
  return name;
}

std::string UtilScript::ScreenshotName(int width, int height, const std::tm& local, int milliseconds) {
  char text[96];
  // tm_year counts from 1900 and tm_mon from 0, hence the offsets.
  std::snprintf(text, sizeof text, "%dx%d_%04d-%02d-%02d_%02d-%02d-%02d.%03d.png", width, height, local.tm_year + 1900,
                local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, milliseconds);
  return text;
}
