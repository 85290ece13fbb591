// Module pointtree_module: the kd-tree. Points, coordinates and positions count from 1; a matrix of
// points has one in each column; an array of results is contiguous and holds `KdMatch`.
#pragma once

#include <cstdint>

#include "gridova/tree/kd_search.hpp"
#include "support/abi.hpp"

namespace gridova::pointtree {

using std::int32_t;
using support::Logical;

/// Absent arguments: all rows are coordinates, results are not sorted, the points are copied.
KdTree* create(const orvalis_matrix& points, const int32_t* dimension, const Logical* sort,
               const Logical* rearrange) EXPORT_AS(pointtree_module_mp_pointtree_create_);
void destroy(KdTree*& tree) EXPORT_AS(pointtree_module_mp_pointtree_destroy_);

// The steps of building. The tree owns every node that is built for it.

void build_tree(KdTree* const& tree) EXPORT_AS(pointtree_module_mp_build_tree_);
const KdNode* build_tree_for_range(KdTree* const& tree, const int32_t& first, const int32_t& last,
                                   const KdNode* const& parent)
    EXPORT_AS(pointtree_module_mp_build_tree_for_range_);
void spread_in_coordinate(KdTree* const& tree, const int32_t& coordinate, const int32_t& first,
                          const int32_t& last, KdInterval& interval)
    EXPORT_AS(pointtree_module_mp_spread_in_coordinate_);
/// Returns the last position of the points whose coordinate is at most the limit.
int32_t select_on_coordinate_value(const orvalis_matrix& points, int32_t* index,
                                   const int32_t& coordinate, const double& limit,
                                   const int32_t& first, const int32_t& last)
    EXPORT_AS(pointtree_module_mp_select_on_coordinate_value_);
void select_on_coordinate(const orvalis_matrix& points, int32_t* index, const int32_t& coordinate,
                          const int32_t& position, const int32_t& first, const int32_t& last)
    EXPORT_AS(pointtree_module_mp_select_on_coordinate_);

// Queries. Those around a point leave out every point whose number is closer to it than `window`.
// Results for which there is no point get the largest distance and the number -1.

void n_nearest(KdTree* const& tree, const double* query, const int32_t& nn,
               const orvalis_array& results) EXPORT_AS(pointtree_module_mp_pointtree_n_nearest_);
void n_nearest_around_point(KdTree* const& tree, const int32_t& centre, const int32_t& window,
                            const int32_t& nn, const orvalis_array& results)
    EXPORT_AS(pointtree_module_mp_pointtree_n_nearest_around_point_);
void r_nearest(KdTree* const& tree, const double* query, const double& r2, int32_t& nfound,
               const int32_t& nalloc, const orvalis_array& results)
    EXPORT_AS(pointtree_module_mp_pointtree_r_nearest_);
void r_nearest_around_point(KdTree* const& tree, const int32_t& centre, const int32_t& window,
                            const double& r2, int32_t& nfound, const int32_t& nalloc,
                            const orvalis_array& results)
    EXPORT_AS(pointtree_module_mp_pointtree_r_nearest_around_point_);
int32_t r_count(KdTree* const& tree, const double* query, const double& r2)
    EXPORT_AS(pointtree_module_mp_pointtree_r_count_);
int32_t r_count_around_point(KdTree* const& tree, const int32_t& centre, const int32_t& window,
                             const double& r2)
    EXPORT_AS(pointtree_module_mp_pointtree_r_count_around_point_);

/// Equal distances keep the order of their points.
void n_nearest_brute_force(KdTree* const& tree, const double* query, const int32_t& nn,
                           const orvalis_array& results)
    EXPORT_AS(pointtree_module_mp_pointtree_n_nearest_brute_force_);
/// Unlike `r_nearest`, leaves out a point at exactly r2 and counts only what it stores.
void r_nearest_brute_force(KdTree* const& tree, const double* query, const double& r2,
                           int32_t& nfound, const orvalis_array& results)
    EXPORT_AS(pointtree_module_mp_pointtree_r_nearest_brute_force_);

// The steps of a query. Those without a search of their own carry on the last query, whose
// arguments must still exist.

void validate_query_storage(const int32_t& n)
    EXPORT_AS(pointtree_module_mp_validate_query_storage_);
void search(const KdNode* const& node) EXPORT_AS(pointtree_module_mp_search_);
void process_terminal_node(const KdNode* const& node)
    EXPORT_AS(pointtree_module_mp_process_terminal_node_);
void process_terminal_node_fixedball(const KdNode* const& node)
    EXPORT_AS(pointtree_module_mp_process_terminal_node_fixedball_);
Logical box_in_search_range(const KdNode* const& node, const KdSearch& state)
    EXPORT_AS(pointtree_module_mp_box_in_search_range_);
double square_distance(const int32_t& dimension, const double* a, const double* b)
    EXPORT_AS(pointtree_module_mp_square_distance_);
double dis2_from_bnd(const double& x, const double& lower, const double& upper)
    EXPORT_AS(pointtree_module_mp_dis2_from_bnd_);

void sort_results(const int32_t& nfound, const orvalis_array& results)
    EXPORT_AS(pointtree_module_mp_pointtree_sort_results_);
void heapsort_struct(KdMatch* matches, const int32_t& n)
    EXPORT_AS(pointtree_module_mp_heapsort_struct_);
void heapsort(double* values, int32_t* numbers, const int32_t& n)
    EXPORT_AS(pointtree_module_mp_heapsort_);

}  // namespace gridova::pointtree
