/*
 * Hands out slot materials by colour: MatchOrClaim first looks for a claimed slot close to the
 * pixel and otherwise claims the next one through AddNewColor. The accessors and lookups go
 * through Slots(), which turns the asset references into raw pointers on its first call. `index`
 * only moves forward while colours are claimed, and AtStart puts it back to 0. Once it reaches the
 * last slot, NearestClaimed picks among the slots already taken.
 */
#include "gameplay/level/MaterialHolderInfo.h"

#include <cmath>

#include "platform/core/log.h"

namespace {
constexpr vz::Color kFreeSlot{1, 1, 1, 0};

bool WithinBound(const vz::Color& c, const vz::Color& p, float bound) {
  return std::fabs(c.r - p.r) <= bound && std::fabs(c.g - p.g) <= bound && std::fabs(c.b - p.b) <= bound;
}

float DistanceSquared(const vz::Color& a, const vz::Color& b) {
  const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
  return dr * dr + dg * dg + db * db;
}
}  // namespace

const std::vector<BrickMaterial*>& MaterialHolderInfo::Slots() {
  // The list is resolved once, so later edits to cachedMats have no effect here and a missing
  // material is logged only once.
  if (resolved_) return slots_;
  resolved_ = true;
  slots_.clear();
  for (const auto& ref : cachedMats) {
    BrickMaterial* m = ref.get();
    if (!m) {
      vz::LogError("MaterialHolderInfo '" + name + "': slot material '" + ref.path +
                   "' is missing; using a plain material in its place");
      // A deque keeps its elements' addresses when it grows at the end, so pointers already in
      // slots_ stay valid.
      m = &standIns_.emplace_back();
      m->name = ref.path;
    }
    slots_.push_back(m);
  }
  return slots_;
}

int MaterialHolderInfo::slotCount() { return static_cast<int>(Slots().size()); }

void MaterialHolderInfo::AtStart() {
  index = 0;
  loggedFull_ = false;
  for (BrickMaterial* m : Slots()) m->SetColor(kFreeSlot);
}

// Red, green and blue stay as they are, and so does `index`: claiming restarts only with AtStart.
void MaterialHolderInfo::SetAllMatsAplhasZero() {
  for (BrickMaterial* m : Slots()) {
    vz::Color c = m->color;
    c.a = 0;
    m->SetColor(c);
  }
}

BrickMaterial* MaterialHolderInfo::GetMaterialWithIndex(int i) {
  const auto& slots = Slots();
  if (i < 0 || i >= static_cast<int>(slots.size())) return nullptr;
  return slots[static_cast<std::size_t>(i)];
}

int MaterialHolderInfo::FindMatch(const vz::Color& pixel, float bound) {
  const auto& slots = Slots();
  for (std::size_t i = 0; i < slots.size(); ++i) {
    const vz::Color& c = slots[i]->color;
    // Free slots are skipped because their leftover colour could match; a claimed colour therefore
    // needs a non-zero alpha to be found again.
    if (c.a == 0.0f) continue;
    if (WithinBound(c, pixel, bound)) return static_cast<int>(i);
  }
  return -1;
}

int MaterialHolderInfo::AddNewColor(const vz::Color& newColor) {
  const int count = slotCount();
  // Asset data out of range.
  if (index < 0) index = 0;
  // With 4 slots a stored index of 9 becomes 3, which counts as full and keeps NearestClaimed in
  // range. From 0, three claims give slots 1, 2 and 3, and the fourth falls through.
  if (index >= count) index = count > 0 ? count - 1 : 0;
  if (index + 1 < count) {
    ++index;
    slots_[static_cast<std::size_t>(index)]->SetColor(newColor);
    return index;
  }
  if (!loggedFull_) {
    loggedFull_ = true;
    vz::LogError("MaterialHolderInfo '" + name + "': no free colour slot is left (" + std::to_string(count) +
                 " slots, slot 0 never claimed); further colours take the nearest claimed one");
  }
  return NearestClaimed(newColor);
}

// With nothing claimable at all (a palette of one slot) slot 0 takes the colour, so
// the bricks still show; a palette without slots gives -1.
int MaterialHolderInfo::NearestClaimed(const vz::Color& c) {
  if (index <= 0) {
    if (slots_.empty()) return -1;
    if (slots_[0]->color.a == 0.0f) slots_[0]->SetColor(c);
    return 0;
  }
  int best = 1;
  for (int i = 2; i <= index; ++i) {
    // Squared distances order the same way as real ones, so no root is needed; on a tie the lower
    // slot stays.
    if (DistanceSquared(slots_[static_cast<std::size_t>(i)]->color, c) <
        DistanceSquared(slots_[static_cast<std::size_t>(best)]->color, c)) {
      best = i;
    }
  }
  return best;
}

int MaterialHolderInfo::MatchOrClaim(const vz::Color& pixel, float bound) {
  const int match = FindMatch(pixel, bound);
  return match >= 0 ? match : AddNewColor(pixel);
}

const vz::FieldTable<MaterialHolderInfo>& MaterialHolderInfo::Fields() {
  static const auto table = vz::FieldTable<MaterialHolderInfo>()
                                .Add("cachedMats", &MaterialHolderInfo::cachedMats)
                                .Add("index", &MaterialHolderInfo::index);
  return table;
}
