/*
 * Passes work from any thread to the one that calls RunPending, in the order posted.
 */
#include "platform/core/main_thread.h"

#include <mutex>
#include <thread>
#include <vector>

namespace vz::main_thread {
namespace {

std::mutex& Mutex() {
  static std::mutex m;
  return m;
}
std::vector<std::function<void()>>& Queue() {
  static std::vector<std::function<void()>> q;
  return q;
}
std::thread::id& MainId() {
  // Until MarkCurrentAsMain is called, the first thread to ask counts as the main one.
  static std::thread::id id = std::this_thread::get_id();
  return id;
}

}  // namespace

void Post(std::function<void()> work) {
  std::lock_guard lock(Mutex());
  Queue().push_back(std::move(work));
}

void RunPending() {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(Mutex());
    // Swapping the queue out lets the work run unlocked, so it may call Post itself; that new work
    // waits for the next call.
    batch.swap(Queue());
  }
  for (auto& work : batch) work();
}

bool IsMainThread() { return std::this_thread::get_id() == MainId(); }
void MarkCurrentAsMain() { MainId() = std::this_thread::get_id(); }

}  // namespace vz::main_thread
