#pragma once
// A finished signal as a 16-bit mono PCM WAV file.
#include <filesystem>

#include "tools/soundgen/signal.h"

namespace soundgen {

// Takes out any DC offset, fades the ends to silence, scales the peak to `peakDb`
// (dBFS) and writes the file. False when the file cannot be written.
bool WriteWav(const std::filesystem::path& file, Signal signal, float peakDb);

}  // namespace soundgen
