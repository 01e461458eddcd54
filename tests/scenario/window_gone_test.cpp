// The game in a real X window that goes away under it: destroyed by another client,
// closed by the window manager, or gone with the X server. Each way the game ends by
// itself, with status 0, and keeps what it stored. Needs Xvfb; skipped without it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/storage/prefs.h"
#include "tests/support/temp_dir.h"

// Last: Xlib's macros (Status, None, Bool) would rename what comes after them.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

bool WaitFor(const std::function<bool()>& done, std::chrono::seconds limit) {
  const auto until = Clock::now() + limit;
  while (Clock::now() < until) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return done();
}

// A child process, ended with the test if it is still running: asked first, so that an
// X server removes its lock and socket, then killed.
class Child {
 public:
  // `passFd`, when given, becomes the child's descriptor 3.
  Child(const std::vector<std::string>& args, const std::vector<std::string>& env, int passFd = -1) {
    std::vector<char*> argv, envp;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (passFd >= 0) posix_spawn_file_actions_adddup2(&actions, passFd, 3);
    if (posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
  }
  ~Child() {
    if (pid_ <= 0 || ExitStatus()) return;
    kill(pid_, SIGTERM);
    if (WaitFor([&] { return ExitStatus().has_value(); }, std::chrono::seconds(3))) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
  pid_t pid() const { return pid_; }
  // The exit status once it has ended; none while it runs.
  std::optional<int> ExitStatus() {
    if (!status_ && pid_ > 0) {
      int raw = 0;
      if (waitpid(pid_, &raw, WNOHANG) == pid_) status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
    }
    return status_;
  }

 private:
  pid_t pid_ = -1;
  std::optional<int> status_;
};

std::vector<std::string> EnvironmentWith(const std::vector<std::string>& changes) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    if (entry.rfind("SDL_VIDEODRIVER=", 0) == 0 || entry.rfind("DISPLAY=", 0) == 0) continue;
    env.push_back(entry);
  }
  env.insert(env.end(), changes.begin(), changes.end());
  return env;
}

bool OnPath(const std::string& program) {
  std::stringstream path(std::getenv("PATH") ? std::getenv("PATH") : "");
  for (std::string dir; std::getline(path, dir, ':');) {
    if (access((std::filesystem::path(dir) / program).c_str(), X_OK) == 0) return true;
  }
  return false;
}

// An X server on a display it picks itself (numbers left behind by servers that were
// killed are not free to take): it writes the number once it is ready for clients.
struct XServer {
  std::unique_ptr<Child> process;
  std::string display;  // ":N", empty when none started
};

XServer StartXServer() {
  int ready[2];
  if (pipe2(ready, O_CLOEXEC) != 0) return {};
  XServer server;
  server.process = std::make_unique<Child>(
      std::vector<std::string>{"Xvfb", "-displayfd", "3", "-screen", "0", "1080x1920x24", "-nolisten", "tcp"},
      EnvironmentWith({}), ready[1]);
  close(ready[1]);
  std::string number;
  pollfd wait{ready[0], POLLIN, 0};
  char c = 0;
  while (poll(&wait, 1, 10000) == 1 && read(ready[0], &c, 1) == 1 && c != '\n') number += c;
  close(ready[0]);
  if (!number.empty()) server.display = ":" + number;
  return server;
}

// The top-level window of the process `pid`, by the _NET_WM_PID that SDL sets.
Window WindowOf(Display* display, pid_t pid) {
  const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", True);
  if (pidAtom == None) return 0;
  Window root = 0, parent = 0, *children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) return 0;
  Window found = 0;
  for (unsigned int i = 0; i < count && !found; ++i) {
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, children[i], pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items, &after,
                           &data) == Success &&
        data && items == 1 && static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data)) == pid) {
      found = children[i];
    }
    if (data) XFree(data);
  }
  if (children) XFree(children);
  return found;
}

// How the window goes away; `display` is the test's own connection, which a way may
// close (and set to null) before it ends the server.
using TakeWindow = void (*)(Display*& display, Window window, pid_t server);

void Destroy(Display*& display, Window window, pid_t) {
  XDestroyWindow(display, window);
  XFlush(display);
}

// What a window manager's close button sends.
void AskToClose(Display*& display, Window window, pid_t) {
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = window;
  e.xclient.format = 32;
  e.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  e.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  XSendEvent(display, window, False, NoEventMask, &e);
  XFlush(display);
}

void EndServer(Display*& display, Window, pid_t server) {
  XCloseDisplay(display);
  display = nullptr;
  kill(server, SIGTERM);
}

std::string Read(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// On a real display SDL opens a D-Bus connection that stays until the process ends (the
// window keeps SDL's video up, see window.cpp); LeakSanitizer, in the sanitizer build,
// would report libdbus's buffers and fail the exit status this test reads.
std::string LeakReportFor(const test_support::TempDir& dir) {
  const std::filesystem::path file = dir / "lsan.supp";
  std::ofstream(file) << "leak:libdbus-1.so\n";
  return "LSAN_OPTIONS=suppressions=" + file.string();
}

struct WayOut {
  const char* name;
  TakeWindow take;
};

TEST(ScenarioWindow, AWindowThatGoesAwayEndsTheGameCleanlyWithItsProgressKept) {
  if (!OnPath("Xvfb")) GTEST_SKIP() << "no Xvfb to open a real window on";
  const WayOut ways[] = {{"destroyed by another client", &Destroy},
                         {"closed by the window manager", &AskToClose},
                         {"gone with the X server", &EndServer}};
  for (const WayOut& way : ways) {
    SCOPED_TRACE(way.name);
    const XServer server = StartXServer();
    const std::string& screen = server.display;
    ASSERT_FALSE(screen.empty()) << "Xvfb did not start";
    Display* display = nullptr;
    ASSERT_TRUE(WaitFor([&] { return (display = XOpenDisplay(screen.c_str())) != nullptr; }, std::chrono::seconds(10)));

    test_support::TempDir data("vz-window");
    Child game({VZ_GAME_BINARY, "--data-dir", data.path().string()},
               EnvironmentWith({"DISPLAY=" + screen, "SDL_AUDIODRIVER=dummy", LeakReportFor(data)}));
    Window window = 0;
    ASSERT_TRUE(WaitFor([&] { return (window = WindowOf(display, game.pid())) != 0; }, std::chrono::seconds(20)));
    // Into the game scene, where the first start is stored.
    ASSERT_TRUE(WaitFor([&] { return Read(data / "varovazu.log").find("Initialized Ad Unit") != std::string::npos; },
                        std::chrono::seconds(20)));
    std::this_thread::sleep_for(std::chrono::seconds(1));

    way.take(display, window, server.process->pid());
    ASSERT_TRUE(WaitFor([&] { return game.ExitStatus().has_value(); }, std::chrono::seconds(15))) << "the game went on";
    EXPECT_EQ(*game.ExitStatus(), 0) << Read(data / "varovazu.log");
    if (display) XCloseDisplay(display);

    vz::PlayerPrefs::Open(data / "prefs.sqlite");
    EXPECT_EQ(vz::PlayerPrefs::GetInt("playedOneTime"), 1) << "the store lost the run";
    vz::PlayerPrefs::Close();
  }
}

}  // namespace
