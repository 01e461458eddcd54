#pragma once
// Work posted from any thread, run on the main thread at the start of the next frame
// (the way outside services deliver their results).
#include <functional>

namespace vz::main_thread {

void Post(std::function<void()> work);

// Runs everything posted so far; called by the frame loop (and by tests).
void RunPending();

bool IsMainThread();
// The thread that calls this becomes the main thread (the frame loop does, at start).
void MarkCurrentAsMain();

}  // namespace vz::main_thread
