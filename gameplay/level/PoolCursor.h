#pragma once
// The pool's hand-out order: after a reset the first brick is slot 1, slot 0 comes
// only after a wrap, so a pool of P bricks serves P bricks before any is reused.
struct PoolCursor {
  int length = 0;
  int index = 0;  // the slot handed out last; 0 after a reset

  int Next() {
    if (length <= 0) return -1;
    index = index + 1 >= length ? 0 : index + 1;
    return index;
  }
  void Reset() { index = 0; }
};
