#pragma once
// Which of the 32 object layers collide with which: a symmetric 32x32 bit matrix, every
// pair colliding until told otherwise.
#include <array>
#include <cstdint>

namespace vz::physics::detail {

class LayerMatrix {
 public:
  static bool Collides(int a, int b) { return (Rows()[Index(a)] >> Index(b)) & 1u; }
  // The layers `layer` collides with, one bit each.
  static std::uint32_t Row(int layer) { return Rows()[Index(layer)]; }
  static void Set(int a, int b, bool collide);
  static void Reset();
  // Bumped on every change, so the world knows to re-pair what the change allows.
  static unsigned revision() { return Revision(); }

 private:
  static unsigned Index(int layer) { return static_cast<unsigned>(layer) & 31u; }
  static std::array<std::uint32_t, 32>& Rows();
  static unsigned& Revision();
};

}  // namespace vz::physics::detail
