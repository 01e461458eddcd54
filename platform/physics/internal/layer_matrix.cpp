/*
 * Holds the matrix and its revision in statics made on first use.
 */
#include "platform/physics/internal/layer_matrix.h"

namespace vz::physics::detail {

std::array<std::uint32_t, 32>& LayerMatrix::Rows() {
  static std::array<std::uint32_t, 32> rows = [] {
    std::array<std::uint32_t, 32> r;
    r.fill(~0u);
    return r;
  }();
  return rows;
}

unsigned& LayerMatrix::Revision() {
  static unsigned revision = 0;
  return revision;
}

void LayerMatrix::Set(int a, int b, bool collide) {
  // An unchanged rule returns before the revision is bumped, so it causes no re-pairing.
  if (Collides(a, b) == collide) return;
  auto& rows = Rows();
  // Set(3, 5, false) clears bit 5 of row 3 and bit 3 of row 5, which keeps the matrix symmetric.
  std::uint32_t bitA = 1u << Index(a), bitB = 1u << Index(b);
  if (collide) {
    rows[Index(a)] |= bitB;
    rows[Index(b)] |= bitA;
  } else {
    rows[Index(a)] &= ~bitB;
    rows[Index(b)] &= ~bitA;
  }
  ++Revision();
}

void LayerMatrix::Reset() {
  Rows().fill(~0u);
  ++Revision();
}

}  // namespace vz::physics::detail
