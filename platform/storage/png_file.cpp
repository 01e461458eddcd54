/*
 * Vets the bytes of a PNG without decoding it. Problem runs the cheap tests first, then walks the
 * chunk list, and only then reads the picture's size, because the fixed offsets it uses are valid
 * only once the walk has confirmed the header chunk.
 */
#include "platform/storage/png_file.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace vz::picture_file {
namespace {

constexpr std::array<unsigned char, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

std::uint32_t BigEndian32(const unsigned char* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

bool IsPng(std::span<const unsigned char> bytes) {
  return bytes.size() >= kSignature.size() && std::equal(kSignature.begin(), kSignature.end(), bytes.begin());
}

// Every chunk (length, type, data, checksum) within the file, the header first, up to the
// end chunk.
std::string ChunkProblem(std::span<const unsigned char> bytes) {
  std::size_t at = kSignature.size();
  bool first = true;
  while (true) {
    // Twelve bytes are a chunk's fixed cost: length, type and checksum, four each. `at` never
    // passes the end of the file, so the subtraction cannot wrap.
    if (bytes.size() - at < 12) return "the file ends inside a chunk";
    const std::uint32_t length = BigEndian32(&bytes[at]);
    const unsigned char* type = &bytes[at + 4];
    // With 67 bytes left, a length up to 55 passes. Comparing against the remainder avoids adding
    // to an untested length.
    if (length > bytes.size() - at - 12) return "a chunk claims more than the file holds";
    if (first && (std::memcmp(type, "IHDR", 4) != 0 || length != 13)) return "the header chunk is not first";
    if (std::memcmp(type, "IEND", 4) == 0) return {};
    first = false;
    at += 12 + length;
  }
}

}  // namespace

std::string Problem(std::span<const unsigned char> bytes) {
  if (bytes.size() > kMaxFileBytes) return "too large a file";
  if (!IsPng(bytes)) return "not a PNG file";
  if (std::string problem = ChunkProblem(bytes); !problem.empty()) return problem;
  // The signature (8), chunk length (4) and type (4) put the width at byte 16 and the height at
  // 20.
  const std::uint32_t width = BigEndian32(&bytes[16]), height = BigEndian32(&bytes[20]);
  const auto side = static_cast<std::uint32_t>(kMaxSide);
  // Both limits matter: 8192 x 2048 is exactly the pixel limit and passes, while 8192 x 8192 has
  // allowed sides but four times the pixels.
  if (width > side || height > side || static_cast<long long>(width) * height > kMaxPixels) {
    return "too large (" + std::to_string(width) + " x " + std::to_string(height) + " pixels)";
  }
  return {};
}

}  // namespace vz::picture_file
