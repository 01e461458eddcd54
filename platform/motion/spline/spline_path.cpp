/*
 * Turns a list of local points into a curve that can be asked for positions, directions and
 * distances by fraction of its length. Queries go through Rebuild, which refreshes a table of
 * world-space samples with their running distance when the points or the transform have changed.
 * Positions look up the table to find a curve parameter and then evaluate the curve itself, while
 * projection works on the straight chords between samples. Triggers are gathered, sorted by
 * direction of travel and then raised.
 */
#include "platform/motion/spline/spline_path.h"

#include <algorithm>
#include <cmath>

#include "platform/core/transform.h"

namespace vz {
namespace {

constexpr int kSamplesPerSegment = 24;

// Knot spacing of the centripetal form; a floor keeps repeated points from dividing by 0.
float KnotStep(const Vector3& a, const Vector3& b) { return std::max(std::sqrt(glm::length(b - a)), 1e-4f); }

// The weights sum to 1. A t outside ta..tb extends the line past a or b, which the outer pairs of
// the pyramid rely on.
Vector3 Mix(const Vector3& a, const Vector3& b, float ta, float tb, float t) {
  return a * ((tb - t) / (tb - ta)) + b * ((t - ta) / (tb - ta));
}

// Barry and Goldman's pyramid for the span p1..p2 of a centripetal Catmull-Rom curve.
Vector3 CatmullRom(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float u) {
  // A step is the square root of the distance, so points 4 units apart get knots 2 apart.
  float t0 = 0, t1 = t0 + KnotStep(p0, p1), t2 = t1 + KnotStep(p1, p2), t3 = t2 + KnotStep(p2, p3);
  float t = t1 + (t2 - t1) * u;
  Vector3 a1 = Mix(p0, p1, t0, t1, t), a2 = Mix(p1, p2, t1, t2, t), a3 = Mix(p2, p3, t2, t3, t);
  Vector3 b1 = Mix(a1, a2, t0, t2, t), b2 = Mix(a2, a3, t1, t3, t);
  return Mix(b1, b2, t1, t2, t);
}

}  // namespace

void SplinePath::SetPoints(std::vector<Vector3> localPoints) {
  points_ = std::move(localPoints);
  dirty_ = true;
}

Vector3 SplinePath::LocalAt(int segment, float u) const {
  const int n = static_cast<int>(points_.size());
  const Vector3& p1 = points_[static_cast<std::size_t>(segment)];
  const Vector3& p2 = points_[static_cast<std::size_t>(segment + 1)];
  // Mirrored end points make the path leave its first and last points straight.
  Vector3 p0 = segment > 0 ? points_[static_cast<std::size_t>(segment - 1)] : p1 * 2.0f - p2;
  Vector3 p3 = segment + 2 < n ? points_[static_cast<std::size_t>(segment + 2)] : p2 * 2.0f - p1;
  return CatmullRom(p0, p1, p2, p3, u);
}

// Const because it only refreshes the mutable cache. With fewer than two points the table stays
// empty and the length is 0.
void SplinePath::Rebuild() const {
  unsigned long long version = transform().version();
  // Distances are in world units, so a change of the transform outdates them as much as new points
  // do.
  if (!dirty_ && version == builtVersion_) return;
  samples_.clear();
  dirty_ = false;
  builtVersion_ = version;
  const int segments = static_cast<int>(points_.size()) - 1;
  if (segments < 1) return;
  const Transform& t = transform();
  Vector3 previous = t.TransformPoint(points_[0]);
  // The start sample is added once and each segment adds its samples from k = 1, so joints are not
  // doubled: 3 points give 1 + 2 * 24 = 49 samples.
  samples_.push_back({0.0, 0, 0.0f, previous});
  double distance = 0;
  for (int s = 0; s < segments; ++s) {
    for (int k = 1; k <= kSamplesPerSegment; ++k) {
      float u = static_cast<float>(k) / kSamplesPerSegment;
      Vector3 p = t.TransformPoint(LocalAt(s, u));
      distance += glm::length(p - previous);
      previous = p;
      samples_.push_back({distance, s, u, p});
    }
  }
}

double SplinePath::length() const {
  Rebuild();
  return samples_.empty() ? 0.0 : samples_.back().distance;
}

Vector3 SplinePath::LocalAtPercent(double percent) const {
  Rebuild();
  if (points_.empty()) return vec3::kZero;
  if (samples_.empty() || samples_.back().distance <= 0.0) return points_[0];
  double d = std::clamp(percent, 0.0, 1.0) * samples_.back().distance;
  // Finds the first sample at or beyond d; the wanted place lies between it and the one before.
  auto it =
      std::lower_bound(samples_.begin(), samples_.end(), d, [](const Sample& s, double v) { return s.distance < v; });
  if (it == samples_.begin()) return points_[0];
  if (it == samples_.end()) return points_.back();
  const Sample& b = *it;
  const Sample& a = *(it - 1);
  // Interpolate the curve parameter between the samples, then evaluate the curve itself.
  double ga = a.segment + static_cast<double>(a.u), gb = b.segment + static_cast<double>(b.u);
  double span = b.distance - a.distance;
  // Segment plus u forms one continuous parameter across joints: the end of segment 0 is 1.0 and
  // the next sample, segment 1 at u = 1/24, is about 1.04. A zero-length span takes the later
  // sample, avoiding a division by 0.
  double g = span > 0 ? ga + (gb - ga) * (d - a.distance) / span : gb;
  // At the very end of 3 points g is 2, which is no segment; the limit gives segment 1 with u = 1.
  int segment = std::min(static_cast<int>(std::floor(g)), static_cast<int>(points_.size()) - 2);
  return LocalAt(segment, static_cast<float>(g - segment));
}

Vector3 SplinePath::EvaluatePosition(double percent) const {
  if (points_.empty()) return transform().position();
  return transform().TransformPoint(LocalAtPercent(percent));
}

Vector3 SplinePath::EvaluateDirection(double percent) const {
  double len = length();
  if (len <= 0.0) return transform().forward();
  // Looks about a thousandth of a world unit to each side: on a path 10 long the step is 0.000101.
  // At the ends the clamp leaves a one-sided difference.
  double step = std::min(0.5, 1e-3 / len + 1e-6);
  double a = std::clamp(percent - step, 0.0, 1.0), b = std::clamp(percent + step, 0.0, 1.0);
  Vector3 d = vec3::Normalize(EvaluatePosition(b) - EvaluatePosition(a));
  return vec3::SqrMagnitude(d) > 0.0f ? d : transform().forward();
}

double SplinePath::Travel(double percent, double distance) const {
  double len = length();
  if (len <= 0.0) return std::clamp(percent, 0.0, 1.0);
  // On a path 20 long, going 5 from 0.25 gives 0.5.
  return std::clamp(percent + distance / len, 0.0, 1.0);
}

double SplinePath::Project(const Vector3& worldPoint) const {
  // Also brings samples_ up to date before the loop below reads it.
  double len = length();
  if (len <= 0.0) return 0.0;
  double best = 0, bestSq = -1;
  for (std::size_t i = 1; i < samples_.size(); ++i) {
    const Sample& a = samples_[i - 1];
    const Sample& b = samples_[i];
    const Vector3& pa = a.world;
    Vector3 ab = b.world - pa;
    float denom = glm::dot(ab, ab);
    float f = denom > 0 ? mathf::Clamp01(glm::dot(worldPoint - pa, ab) / denom) : 0.0f;
    float sq = vec3::SqrMagnitude(pa + ab * f - worldPoint);
    // The strict comparison keeps the earlier place when two are equally near.
    if (bestSq < 0 || sq < bestSq) {
      bestSq = sq;
      best = (a.distance + (b.distance - a.distance) * f) / len;
    }
  }
  return best;
}

void SplinePath::RaiseCrossed(double from, double to) {
  struct Crossing {
    double position;
    Event<> handlers;  // a copy: a handler may edit the groups
  };
  // Everything is collected before the first handler runs, so edits to triggerGroups cannot
  // disturb the loops.
  std::vector<Crossing> crossed;
  for (const SplineTriggerGroup& g : triggerGroups) {
    if (!g.enabled) continue;
    for (const SplineTrigger& tr : g.triggers) {
      if (tr.enabled && tr.CrossedBy(from, to)) crossed.push_back({tr.position, tr.onCross});
    }
  }
  bool forward = to > from;
  // Stable, so triggers at the same position fire in group and list order in both directions.
  std::stable_sort(crossed.begin(), crossed.end(), [forward](const Crossing& a, const Crossing& b) {
    return forward ? a.position < b.position : a.position > b.position;
  });
  for (Crossing& c : crossed) c.handlers.Raise();
}

}  // namespace vz
