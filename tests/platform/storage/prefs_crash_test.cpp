// A writer process killed at an arbitrary moment must leave a store that opens cleanly
// and holds every key of every frame that had ended; a frame is all there or not at all.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <string>

#include "platform/core/log.h"
#include "platform/storage/prefs.h"
#include "tests/platform/storage/temp_dir.h"

namespace vz {
namespace {

namespace fs = std::filesystem;

constexpr int kKeysPerFrame = 150;

std::string Key(int frame, int i) { return "k" + std::to_string(frame) + "_" + std::to_string(i); }
int Value(int frame, int i) { return frame * 1000 + i; }

// Runs in the child: frame after frame, then reports the frame just ended.
[[noreturn]] void WriteFramesForever(const fs::path& file, int reportFd) {
  PlayerPrefs::Open(file);
  for (int frame = 0;; ++frame) {
    for (int i = 0; i < kKeysPerFrame; ++i) PlayerPrefs::SetInt(Key(frame, i), Value(frame, i));
    PlayerPrefs::EndFrame();
    if (::write(reportFd, &frame, sizeof frame) != sizeof frame) ::_exit(1);
  }
}

bool ReadFrame(int fd, int& frame) {
  ssize_t n;
  do n = ::read(fd, &frame, sizeof frame);
  while (n < 0 && errno == EINTR);
  return n == sizeof frame;  // a pipe delivers writes this small whole
}

// Kills the writer once it has ended at least `frames` frames, after `delay` more
// microseconds; returns the last frame it reported as ended.
int RunWriterAndKill(const fs::path& file, int frames, int delay) {
  int fds[2];
  EXPECT_EQ(::pipe(fds), 0);
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(fds[0]);
    WriteFramesForever(file, fds[1]);
  }
  ::close(fds[1]);
  int last = -1;
  for (int frame; last < frames && ReadFrame(fds[0], frame);) last = frame;
  ::usleep(static_cast<useconds_t>(delay));
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer stopped on its own";
  for (int frame; ReadFrame(fds[0], frame);) last = frame;
  ::close(fds[0]);
  return last;
}

int KeysOfFrame(int frame) {
  int present = 0;
  for (int i = 0; i < kKeysPerFrame; ++i) {
    if (PlayerPrefs::GetInt(Key(frame, i), -1) == Value(frame, i)) ++present;
  }
  return present;
}

std::string IntegrityOf(const fs::path& file) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* stmt = nullptr;
  std::string answer = "no answer";
  if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK &&
      sqlite3_step(stmt) == SQLITE_ROW) {
    answer = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
  }
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return answer;
}

TEST(PrefsCrashTest, AKilledWriterLeavesEveryEndedFrame) {
  PlayerPrefs::Close();  // the child must not inherit an open connection
  std::mt19937 random(20240611);
  for (int round = 0; round < 8; ++round) {
    storage_test::TempDir dir;
    const fs::path file = dir / "prefs.sqlite";
    const int frames = std::uniform_int_distribution<int>(2, 30)(random);
    const int delay = std::uniform_int_distribution<int>(0, 3000)(random);
    SCOPED_TRACE("round " + std::to_string(round) + ": " + std::to_string(frames) + " frames + " +
                 std::to_string(delay) + " us");

    const int lastEnded = RunWriterAndKill(file, frames, delay);
    ASSERT_GE(lastEnded, frames);

    SetLogCapture(true);
    PlayerPrefs::Open(file);
    EXPECT_EQ(TakeCapturedLog().find("error"), std::string::npos);
    for (int frame = 0; frame <= lastEnded; ++frame) {
      ASSERT_EQ(KeysOfFrame(frame), kKeysPerFrame) << "frame " << frame;
    }
    // The frame after may have ended unreported; it must then be whole.
    const int next = KeysOfFrame(lastEnded + 1);
    EXPECT_TRUE(next == 0 || next == kKeysPerFrame) << next << " keys of frame " << lastEnded + 1;
    EXPECT_EQ(KeysOfFrame(lastEnded + 2), 0);
    PlayerPrefs::Close();
    SetLogCapture(false);
    EXPECT_EQ(IntegrityOf(file), "ok");
    for (const auto& entry : fs::directory_iterator(dir.path())) {
      EXPECT_EQ(entry.path().filename().string().find(".corrupt-"), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace vz
