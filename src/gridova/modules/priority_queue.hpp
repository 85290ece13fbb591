// Module pointtree_priority_queue_module: the result heap. Positions count from 1.
#pragma once

#include <cstdint>

#include "gridova/tree/heap.hpp"
#include "support/abi.hpp"

namespace gridova::priority_queue {

/// An empty heap in a contiguous array of `KdMatch`.
KdResultHeap pq_create(const orvalis_array& results)
    EXPORT_AS(pointtree_priority_queue_module_mp_pq_create_);

// Both return the largest distance afterwards.
double pq_insert(KdResultHeap& heap, const double& distance, const std::int32_t& number)
    EXPORT_AS(pointtree_priority_queue_module_mp_pq_insert_);
double pq_replace_max(KdResultHeap& heap, const double& distance, const std::int32_t& number)
    EXPORT_AS(pointtree_priority_queue_module_mp_pq_replace_max_);

// These four end the process if the heap has no such element.
void pq_max(const KdResultHeap& heap, KdMatch& top)
    EXPORT_AS(pointtree_priority_queue_module_mp_pq_max_);
double pq_maxpri(const KdResultHeap& heap) EXPORT_AS(pointtree_priority_queue_module_mp_pq_maxpri_);
void pq_extract_max(KdResultHeap& heap, KdMatch& top)
    EXPORT_AS(pointtree_priority_queue_module_mp_pq_extract_max_);
void pq_delete(KdResultHeap& heap, const std::int32_t& position)
    EXPORT_AS(pointtree_priority_queue_module_mp_pq_delete_);

// Both move an element down to where it belongs.
void heapify(KdResultHeap& heap, const std::int32_t& position)
    EXPORT_AS(pointtree_priority_queue_module_mp_heapify_);
void pq_adjust_heap(KdResultHeap& heap, const std::int32_t& position)
    EXPORT_AS(pointtree_priority_queue_module_mp_pq_adjust_heap_);

}  // namespace gridova::priority_queue
