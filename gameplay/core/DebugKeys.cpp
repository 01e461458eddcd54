/*
 * Gates the keyboard shortcuts behind one process-wide switch, off until Enable turns it on.
 */
#include "gameplay/core/DebugKeys.h"

#include "platform/input/input.h"

namespace {
bool enabledKeys = false;
}

void DebugKeys::Enable(bool on) { enabledKeys = on; }
bool DebugKeys::enabled() { return enabledKeys; }
bool DebugKeys::Pressed(vz::KeyCode key) { return enabledKeys && vz::Input::GetKeyDown(key); }
