/*
 * Turns lines, trails and particles into triangles that face one camera, collected in one vertex
 * array, one index array and a list of draws. Lines and trails are first reduced to strip points
 * with a width, a colour and a u from 0 to 1, which AddStrip widens into a band; particles become
 * separate quads. A draw is opened before its quads are added, as Quad counts its indices into the
 * newest draw.
 */
#include "platform/render/dynamic_geometry.h"

#include <algorithm>
#include <cmath>

#include "platform/render/line_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/trail_renderer.h"
#include "platform/storage/texture.h"

namespace vz {
namespace {

std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// A round dot that fades to its rim, the look of an untextured particle.
std::shared_ptr<const Texture2D> SoftDot() {
  constexpr int kSize = 64;
  std::vector<Color32> pixels(kSize * kSize);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // The half texel samples pixel centres, so the dot is symmetric: columns 0 and 63 lie at
      // about -0.984 and 0.984.
      float dx = (static_cast<float>(x) + 0.5f) / kSize * 2 - 1, dy = (static_cast<float>(y) + 0.5f) / kSize * 2 - 1;
      float d = std::sqrt(dx * dx + dy * dy);
      float a = mathf::Clamp01(1.0f - d);
      // Smoothstep of the distance from the rim, flat at both the centre and the edge. Halfway out
      // a is 0.5 and the alpha 0.25 * 2 = 0.5; the corners, beyond distance 1, are clamped to 0.
      pixels[static_cast<std::size_t>(y * kSize + x)] = {255, 255, 255, ToByte(a * a * (3 - 2 * a))};
    }
  }
  auto texture = std::make_shared<Texture2D>(kSize, kSize, std::move(pixels));
  texture->name = "Soft Dot";
  return texture;
}

// Side vector of a band at `p` running along `along`, facing the eye.
Vector3 BandSide(const Vector3& p, const Vector3& along, const ViewBasis& view) {
  // The cross product is at right angles to both the band and the line of sight. It vanishes when
  // the band points straight at the eye, so the view's forward axis is tried next, then its up
  // axis, which avoids normalising a zero vector.
  Vector3 side = glm::cross(along, p - view.eye);
  if (vec3::SqrMagnitude(side) < 1e-12f) side = glm::cross(along, view.forward);
  if (vec3::SqrMagnitude(side) < 1e-12f) return view.up;
  return glm::normalize(side);
}

}  // namespace

std::shared_ptr<Material> DynamicGeometry::DefaultLineMaterial() {
  // Built on the first call and shared by all later ones, so a change to the returned material
  // shows on everything that uses the default.
  static auto m = [] {
    auto mat = std::make_shared<Material>(Color::White(), ShaderKind::UnlitTransparent);
    mat->name = "Default Line";
    return mat;
  }();
  return m;
}

std::shared_ptr<Material> DynamicGeometry::DefaultParticleMaterial() {
  static auto m = [] {
    auto mat = std::make_shared<Material>(Color::White(), ShaderKind::UnlitTransparent);
    mat->name = "Default Particle";
    mat->mainTexture = SoftDot();
    return mat;
  }();
  return m;
}

void DynamicGeometry::Clear() {
  vertices_.clear();
  indices_.clear();
  draws_.clear();
}

void DynamicGeometry::BeginDraw(std::shared_ptr<Material> material) {
  // The draw starts at the current end of the index array with a count of 0; Quad raises the
  // count.
  draws_.push_back({std::move(material), static_cast<std::uint32_t>(indices_.size()), 0});
}

std::uint32_t DynamicGeometry::Push(const Vector3& p, const Vector2& uv, const Color& c) {
  vertices_.push_back({p, uv, {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}});
  return static_cast<std::uint32_t>(vertices_.size() - 1);
}

void DynamicGeometry::Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  // Two triangles sharing the diagonal a-c, so the corners must be given in order around the quad.
  // A draw must already be open.
  indices_.insert(indices_.end(), {a, b, c, a, c, d});
  draws_.back().indexCount += 6;
}

void DynamicGeometry::AddStrip(const std::vector<StripPoint>& points, const ViewBasis& view,
                               std::shared_ptr<Material> material) {
  // Returning before BeginDraw keeps an empty draw out of the list.
  if (points.size() < 2) return;
  BeginDraw(material ? std::move(material) : DefaultLineMaterial());
  std::uint32_t prevTop = 0, prevBottom = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Vector3& p = points[i].position;
    // The direction at an inner point runs from its neighbour before to its neighbour after, which
    // smooths the bend; the two ends use their only segment. Where both neighbours coincide, the
    // view's right axis stands in.
    const Vector3& before = points[i == 0 ? 0 : i - 1].position;
    const Vector3& after = points[std::min(i + 1, points.size() - 1)].position;
    Vector3 along = after - before;
    Vector3 side =
        BandSide(p, vec3::SqrMagnitude(along) > 1e-12f ? along : view.right, view) * (points[i].width * 0.5f);
    std::uint32_t top = Push(p + side, {points[i].u, 1}, points[i].color);
    std::uint32_t bottom = Push(p - side, {points[i].u, 0}, points[i].color);
    // Neighbouring quads share the pair of vertices between them: 3 points give 6 vertices and 2
    // quads.
    if (i > 0) Quad(prevBottom, prevTop, top, bottom);
    prevTop = top;
    prevBottom = bottom;
  }
}

void DynamicGeometry::AddLine(const LineRenderer& line, const ViewBasis& view) {
  std::vector<Vector3> world = line.WorldPoints();
  if (world.size() < 2) return;
  // Width and colour follow the distance travelled, not the point number: segments of length 1 and
  // 3 give t = 0, 0.25, 1. If all points coincide the total becomes 1, which avoids dividing by
  // zero.
  std::vector<float> along(world.size(), 0.0f);
  for (std::size_t i = 1; i < world.size(); ++i) along[i] = along[i - 1] + vec3::Distance(world[i - 1], world[i]);
  const float total = along.back() > 0 ? along.back() : 1.0f;
  std::vector<StripPoint> points;
  for (std::size_t i = 0; i < world.size(); ++i) {
    float t = along[i] / total;
    points.push_back({world[i], mathf::Lerp(line.startWidth, line.endWidth, t) * line.widthMultiplier,
                      LerpColor(line.startColor, line.endColor, t), t});
  }
  AddStrip(points, view, line.sharedMaterial);
}

void DynamicGeometry::AddTrail(const TrailRenderer& trail, const ViewBasis& view, float now) {
  const auto& recorded = trail.points();
  if (recorded.size() < 2) return;
  std::vector<StripPoint> points;
  const float life = std::max(trail.time, 1e-4f);
  // Newest first: the start values belong to the object's end of the trail.
  for (auto it = recorded.rbegin(); it != recorded.rend(); ++it) {
    // Here t is the point's age as a share of the trail's time: 2 seconds old with a time of 5
    // gives 0.4. The floor on life keeps a time of 0 from dividing by zero.
    float t = mathf::Clamp01((now - it->birth) / life);
    points.push_back({it->position, mathf::Lerp(trail.startWidth, trail.endWidth, t) * trail.widthMultiplier,
                      LerpColor(trail.startColor, trail.endColor, t), t});
  }
  AddStrip(points, view, trail.sharedMaterial);
}

void DynamicGeometry::AddParticles(const ParticleSystem& system, const ViewBasis& view) {
  if (system.particles().empty()) return;
  // The whole system is one draw with one material, whatever its number of particles.
  BeginDraw(system.renderer.sharedMaterial ? system.renderer.sharedMaterial : DefaultParticleMaterial());
  const bool stretched = system.renderer.renderMode == ParticleRenderMode::Stretched;
  for (const Particle& p : system.particles()) {
    Vector3 centre = system.WorldPosition(p);
    float half = system.SizeOf(p) * 0.5f;
    Color c = system.ColorOf(p);
    Vector3 right = view.right * half, up = view.up * half;
    if (stretched) {
      Vector3 v = system.WorldVelocity(p);
      float speed = vec3::Magnitude(v);
      Vector3 axis = speed > 1e-6f ? v / speed : view.up;
      // A size of 0.2, a length scale of 2, a speed of 5 and a velocity scale of 0.1 give 0.4 +
      // 0.5 = 0.9. The quad lies along the velocity and turns about it to face the eye; a particle
      // at rest uses the view's up axis.
      float length = system.SizeOf(p) * system.renderer.lengthScale + speed * system.renderer.velocityScale;
      up = axis * (length * 0.5f);
      right = BandSide(centre, axis, view) * half;
    }
    std::uint32_t a = Push(centre - right - up, {0, 0}, c);
    std::uint32_t b = Push(centre - right + up, {0, 1}, c);
    std::uint32_t d = Push(centre + right + up, {1, 1}, c);
    std::uint32_t e = Push(centre + right - up, {1, 0}, c);
    Quad(a, b, d, e);
  }
}

}  // namespace vz
