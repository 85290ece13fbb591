// The results of a search, and the heap that keeps the farthest of them on top.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace gridova {

struct KdMatch {
  double distance;      ///< squared
  std::int32_t number;  ///< of the point, counted from 1

  std::size_t index() const { return static_cast<std::size_t>(number - 1); }
};

/// A max-heap by distance in the caller's array. Positions count from 1, so that the children of
/// position i are 2i and 2i + 1. Equal distances never pass each other.
struct KdResultHeap {
  std::int32_t size = 0;
  KdMatch* elements = nullptr;

  bool holds(std::ptrdiff_t position) const { return position >= 1 && position <= size; }
  KdMatch& at(std::ptrdiff_t position) const { return elements[position - 1]; }
  KdMatch& top() const { return at(1); }

  /// Fills the hole at a position with a match that may belong higher up.
  void sift_up(std::ptrdiff_t hole, KdMatch match) const {
    for (; hole > 1 && match.distance > at(hole / 2).distance; hole /= 2) at(hole) = at(hole / 2);
    at(hole) = match;
  }

  /// Fills the hole at a position with a match that may belong lower down.
  void sift_down(std::ptrdiff_t hole, KdMatch match) const {
    for (std::ptrdiff_t child = 2 * hole; child <= size; hole = child, child *= 2) {
      if (child < size) child += at(child).distance < at(child + 1).distance;
      if (!(match.distance < at(child).distance)) break;
      at(hole) = at(child);
    }
    at(hole) = match;
  }

  void insert(KdMatch match) { sift_up(++size, match); }
  void replace_top(KdMatch match) const { sift_down(1, match); }

  void remove(std::ptrdiff_t position) {
    const KdMatch last = at(size--);
    if (position > size) return;
    sift_down(position, last);
    sift_up(position, at(position));
  }
};

/// Heap sort by rising distance.
inline void sort_matches(std::span<KdMatch> matches) {
  KdResultHeap heap{static_cast<std::int32_t>(matches.size()), matches.data()};
  for (std::ptrdiff_t i = heap.size / 2; i >= 1; --i) heap.sift_down(i, heap.at(i));
  while (heap.size > 1) {
    const KdMatch farthest = heap.top();
    heap.replace_top(heap.at(heap.size--));
    heap.at(heap.size + 1) = farthest;
  }
}

}  // namespace gridova
