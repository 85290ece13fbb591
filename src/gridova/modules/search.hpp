// Module search: the unit-square maps of the current table, and the search of a zone's mesh.
//
// Pairs, nodes and elements count from 1. `pxy` has a row for each pair and two columns for each
// node: first all first coordinates, then all second ones. `trees` are eleven handles, null where
// a pair has no tree.
#pragma once

#include <cstddef>
#include <cstdint>

#include "gridova/mesh/cell_search.hpp"
#include "support/abi.hpp"

namespace gridova::search {

using std::int32_t;
using std::size_t;

/// The number of a pair; 0 for any other text.
void setpair(const char* pair, int32_t& number, size_t pair_length) EXPORT_AS(search_mp_setpair_);

/// Selects the ranges that the next two use; the pair that they are given chooses the logarithms.
void setmap(const int32_t& pair) EXPORT_AS(search_mp_setmap_);
void pair2map(const int32_t& pair, Point& values) EXPORT_AS(search_mp_pair2map_);
void map2pair(const int32_t& pair, Point& values) EXPORT_AS(search_mp_map2pair_);

/// Takes the node lists in the columns back from the unit interval.
void maplist2list(const orvalis_matrix& lists) EXPORT_AS(search_mp_maplist2list_);

/// A node's place in the unit square of "vs".
void xy2nwi(const int32_t& node, const orvalis_matrix& pxy, Point& xy) EXPORT_AS(search_mp_xy2nwi_);

void buildtabletree(const orvalis_matrix& pxy, PairTrees& trees)
    EXPORT_AS(search_mp_buildtabletree_);

/// Maps the query in place and, if the search algorithm is "kdtree", finds its nearest nodes.
void qv2nd(const int32_t& nn, const char* pair, Point& query, const PairTrees& trees,
           const orvalis_array& results, size_t pair_length) EXPORT_AS(search_mp_qv2nd_);

/// The element that holds a state, or 0, and its centre as (v, s).
void qv2el(const char* pair, const Point& values, const int32_t* ie2n, const int32_t* e2n,
           const int32_t* in2e, const int32_t* n2e, const orvalis_matrix& pxy,
           const PairTrees& trees, int32_t& element, Point& guess, char* errmsg, size_t pair_length,
           size_t errmsg_length) EXPORT_AS(search_mp_qv2el_);

/// The first element around a node that holds a point, or 0. `nodes` has a row for each node.
void nod2nodel_nodel2el(const int32_t& node, const int32_t* ie2n, const int32_t* e2n,
                        const int32_t* in2e, const int32_t* n2e, const Point& point,
                        const orvalis_matrix& nodes, int32_t& element)
    EXPORT_AS(search_mp_nod2nodel_nodel2el_);

/// Whether a convex polygon holds a point.
support::Logical inpolygon(const double* x, const double* y, const int32_t& n, const double& px,
                           const double& py) EXPORT_AS(search_mp_inpolygon_);

}  // namespace gridova::search
