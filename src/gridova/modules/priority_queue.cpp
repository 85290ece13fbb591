/*
 * Runs a result heap of distance and number pairs in an array that the caller supplies, with the
 * largest distance at position 1. pq_create comes first, as the other routines work on the heap it
 * returns. That heap points into the caller's array, which must therefore outlive it.
 */
#include "gridova/modules/priority_queue.hpp"

#include "gridova/modules/edge.hpp"

namespace gridova::priority_queue {

using std::int32_t;

KdResultHeap pq_create(const orvalis_array& results) {
  if (results.extent < 1) {
    support::write_record(stdout, "PQ_CREATE: error, input arrays must be allocated.");
  }
  return {0, static_cast<KdMatch*>(results.data)};
}

double pq_insert(KdResultHeap& heap, const double& distance, const int32_t& number) {
  heap.insert({distance, number});
  return heap.top().distance;
}

double pq_replace_max(KdResultHeap& heap, const double& distance, const int32_t& number) {
  heap.replace_top({distance, number});
  return heap.top().distance;
}

void pq_max(const KdResultHeap& heap, KdMatch& top) {
  if (heap.size < 1) stop("PQ_MAX: ERROR, heap_size < 1");
  top = heap.top();
}

double pq_maxpri(const KdResultHeap& heap) {
  if (heap.size < 1) stop("PQ_MAX_PRI: ERROR, heapsize < 1");
  return heap.top().distance;
}

void pq_extract_max(KdResultHeap& heap, KdMatch& top) {
  if (heap.size < 1) stop("PQ_EXTRACT_MAX: error, attempted to pop non-positive PQ");
  // The copy has to come first, because remove(1) takes this element out of the heap.
  top = heap.top();
  heap.remove(1);
}

void pq_delete(KdResultHeap& heap, const int32_t& position) {
  if (!heap.holds(position)) stop("PQ_DELETE: error, attempt to remove out of bounds element.");
  heap.remove(position);
}

void heapify(KdResultHeap& heap, const int32_t& position) {
  // A position outside the heap is ignored here, whereas pq_delete stops on one.
  if (heap.holds(position)) heap.sift_down(position, heap.at(position));
}

void pq_adjust_heap(KdResultHeap& heap, const int32_t& position) { heapify(heap, position); }

}  // namespace gridova::priority_queue
