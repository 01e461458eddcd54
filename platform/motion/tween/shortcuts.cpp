/*
 * Builds tweens that move, scale or rotate a transform. Each shortcut supplies a getter and a
 * setter over a pointer to the transform, and OnTransform hands them to Tween::To and sets the
 * transform as the target. The single-axis versions go through Axis, which works on one component
 * of the position.
 */
#include "platform/motion/tween/shortcuts.h"

namespace vz {
namespace {

// The closures hold a plain pointer to the transform, so the target set here matters: it ties the
// tween to the object they use.
template <class Get, class Set, class End>
Tween OnTransform(Transform& t, Get get, Set set, const End& end, float duration) {
  return Tween::To(std::move(get), std::move(set), end, duration).SetTarget(t);
}

// One axis of a vector property; the other two follow whatever else moves them.
template <class Read, class Write>
Tween Axis(Transform& t, Read read, Write write, int axis, float end, float duration) {
  Transform* p = &t;
  return OnTransform(
      t, [p, read, axis] { return read(*p)[axis]; },
      [p, read, write, axis](float v) {
        // Reads the whole vector again at every step and replaces one component, so DOMoveX and
        // DOMoveY can run together on one transform.
        Vector3 pos = read(*p);
        pos[axis] = v;
        write(*p, pos);
      },
      end, duration);
}

// These adapters give Axis a matching reader and writer; mixing a world reader with a local writer
// would corrupt the other two axes under a moved parent.
Vector3 World(const Transform& t) { return t.position(); }
void SetWorld(Transform& t, const Vector3& v) { t.set_position(v); }
Vector3 Local(const Transform& t) { return t.localPosition(); }
void SetLocal(Transform& t, const Vector3& v) { t.set_localPosition(v); }

}  // namespace

Tween DOMove(Transform& t, const Vector3& end, float duration) {
  Transform* p = &t;
  // Writes all three components at each step, so other changes to the position during the tween
  // are overwritten.
  return OnTransform(
      t, [p] { return p->position(); }, [p](const Vector3& v) { p->set_position(v); }, end, duration);
}

Tween DOMoveX(Transform& t, float end, float duration) { return Axis(t, World, SetWorld, 0, end, duration); }
Tween DOMoveY(Transform& t, float end, float duration) { return Axis(t, World, SetWorld, 1, end, duration); }
Tween DOMoveZ(Transform& t, float end, float duration) { return Axis(t, World, SetWorld, 2, end, duration); }

Tween DOLocalMove(Transform& t, const Vector3& end, float duration) {
  Transform* p = &t;
  return OnTransform(
      t, [p] { return p->localPosition(); }, [p](const Vector3& v) { p->set_localPosition(v); }, end, duration);
}

Tween DOLocalMoveX(Transform& t, float end, float duration) { return Axis(t, Local, SetLocal, 0, end, duration); }
Tween DOLocalMoveY(Transform& t, float end, float duration) { return Axis(t, Local, SetLocal, 1, end, duration); }
Tween DOLocalMoveZ(Transform& t, float end, float duration) { return Axis(t, Local, SetLocal, 2, end, duration); }

Tween DOScale(Transform& t, const Vector3& end, float duration) {
  Transform* p = &t;
  return OnTransform(
      t, [p] { return p->localScale(); }, [p](const Vector3& v) { p->set_localScale(v); }, end, duration);
}

// An end of 2 becomes (2, 2, 2), so unequal starting scales all finish at the same value.
Tween DOScale(Transform& t, float uniformEnd, float duration) { return DOScale(t, Vector3(uniformEnd), duration); }

Tween DORotate(Transform& t, const Quaternion& end, float duration) {
  Transform* p = &t;
  return OnTransform(
      t, [p] { return p->rotation(); }, [p](const Quaternion& q) { p->set_rotation(q); }, end, duration);
}

// The angles become a quaternion before the tween starts, so they give only the final orientation:
// angles a full turn apart describe the same one.
Tween DORotate(Transform& t, const Vector3& endEuler, float duration) {
  return DORotate(t, quat::Euler(endEuler), duration);
}

// Relative to the parent, so the object keeps turning with a parent that rotates meanwhile.
Tween DOLocalRotate(Transform& t, const Quaternion& end, float duration) {
  Transform* p = &t;
  return OnTransform(
      t, [p] { return p->localRotation(); }, [p](const Quaternion& q) { p->set_localRotation(q); }, end, duration);
}

Tween DOLocalRotate(Transform& t, const Vector3& endEuler, float duration) {
  return DOLocalRotate(t, quat::Euler(endEuler), duration);
}

}  // namespace vz
