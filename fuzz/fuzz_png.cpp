// A level picture: a PNG file decoded into a texture, whose pixels the builder samples.
#include "fuzz/fuzz_input.h"
#include "platform/storage/texture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path file = fuzz::WriteInput("picture.png", data, size);
  if (const auto texture = vz::Texture2D::FromPng(file)) {
    unsigned alpha = 0;
    for (const vz::Color32& p : texture->GetPixels32()) alpha += p.a;
    (void)texture->GetPixel32(texture->width() - 1, texture->height() - 1);
    (void)alpha;
  }
  (void)vz::TakeCapturedLog();
  return 0;
}
