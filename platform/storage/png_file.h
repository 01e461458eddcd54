#pragma once
// A picture file checked before the image reader sees it: the reader trusts the sizes a
// PNG declares (a chunk that claims a gigabyte makes it reserve one), and any picture
// small on disk can declare a size that would fill the memory once decoded.
#include <cstddef>
#include <span>
#include <string>

namespace vz::picture_file {

// Pictures larger than this on either side, or in pixels, are refused.
inline constexpr int kMaxSide = 8192;
inline constexpr long long kMaxPixels = 16LL * 1024 * 1024;
inline constexpr std::size_t kMaxFileBytes = 64u * 1024 * 1024;

// What is wrong with the file, in words for the log; empty when the reader may have it.
// Only PNG files are handed over: the reader's other formats are never reached.
std::string Problem(std::span<const unsigned char> bytes);

}  // namespace vz::picture_file
