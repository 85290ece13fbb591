// The kd-tree beside nanoflann, on random points of the unit square.
#include <array>
#include <nanoflann.hpp>
#include <random>
#include <string>
#include <vector>

#include "common/ceiling.hpp"
#include "gridova/modules/pointtree.hpp"

namespace {

namespace pointtree = gridova::pointtree;

// Times building a kd-tree and asking it for the distance of the eighth nearest point, once with
// pointtree and once with nanoflann, on clouds from the same seed. Ours and Rival share a
// constructor signature and farthest_neighbour, so the build and query templates can drive either.
// Each pointtree benchmark is then held against the nanoflann one of the same size, which is
// registered before it.
constexpr std::int32_t neighbours = 8;
constexpr std::size_t query_count = 1 << 16;

struct Cloud {
  std::vector<std::array<double, 2>> points;

  Cloud(std::size_t count, unsigned seed) : points(count) {
    std::mt19937_64 random(seed);
    std::uniform_real_distribution<double> uniform;
    for (auto& point : points) point = {uniform(random), uniform(random)};
  }

  // What nanoflann asks of a set of points.
  std::size_t kdtree_get_point_count() const { return points.size(); }
  double kdtree_get_pt(std::size_t i, std::size_t axis) const { return points[i][axis]; }
  template <class Box>
  bool kdtree_get_bbox(Box&) const {
    // With false, nanoflann computes the bounding box itself from the points.
    return false;
  }
};

class Ours {
 public:
  explicit Ours(Cloud& cloud) {
    const support::Logical yes = ORVALIS_TRUE;
    // The arrays lie one after another in the vector, so the cloud can be passed as one block of
    // doubles, two per point. Taking points[0] needs a cloud that is not empty.
    const orvalis_matrix points{cloud.points[0].data(), 2, std::ssize(cloud.points)};
    tree_ = pointtree::create(points, nullptr, &yes, &yes);
  }
  // The destructor destroys the tree behind the raw pointer, so a copy would destroy it a second
  // time.
  Ours(const Ours&) = delete;
  ~Ours() { pointtree::destroy(tree_); }

  double farthest_neighbour(const double* query) const {
    std::array<gridova::KdMatch, neighbours> results;
    pointtree::n_nearest(tree_, query, neighbours, {results.data(), neighbours, 1});
    return results.back().distance;
  }

 private:
  gridova::KdTree* tree_;
};

class Rival {
 public:
  explicit Rival(Cloud& cloud) : tree_(2, cloud) {}

  double farthest_neighbour(const double* query) const {
    std::array<std::uint32_t, neighbours> indices;
    std::array<double, neighbours> distances{};
    tree_.knnSearch(query, neighbours, indices.data(), distances.data());
    // nanoflann returns squared distances in ascending order, so the last is the farthest. No root
    // is taken here.
    return distances.back();
  }

 private:
  nanoflann::KDTreeSingleIndexAdaptor<nanoflann::L2_Simple_Adaptor<double, Cloud>, Cloud, 2> tree_;
};

template <class Tree>
void build(benchmark::State& state) {
  Cloud cloud(state.range(0), 1);
  for (auto _ : state) {
    Tree tree(cloud);
    // The tree goes out of scope within the pass, so its destruction is timed too.
    benchmark::DoNotOptimize(&tree);
  }
}

template <class Tree>
void query(benchmark::State& state) {
  Cloud cloud(state.range(0), 1);
  // A seed other than the cloud's: with the same one, the queries would coincide with points of
  // the tree.
  const Cloud queries(query_count, 2);
  const Tree tree(cloud);
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(tree.farthest_neighbour(queries.points[i++ % query_count].data()));
  }
  const double* const first = queries.points[0].data();
  // Checked after the timed loop, and exactly: both trees must arrive at the same double, without
  // a tolerance.
  bench::require(state, tree.farthest_neighbour(first) == Rival(cloud).farthest_neighbour(first));
}

void nanoflann_build(benchmark::State& state) { build<Rival>(state); }
void nanoflann_8_nearest(benchmark::State& state) { query<Rival>(state); }

void tree_build(benchmark::State& state) {
  build<Ours>(state);
  bench::no_slower_than(state, "nanoflann_build/" + std::to_string(state.range(0)));
}

void tree_8_nearest(benchmark::State& state) {
  query<Ours>(state);
  bench::no_slower_than(state, "nanoflann_8_nearest/" + std::to_string(state.range(0)));
}

BENCHMARK(nanoflann_build)->Arg(10'000)->Arg(100'000);
BENCHMARK(tree_build)->Arg(10'000)->Arg(100'000);
BENCHMARK(nanoflann_8_nearest)->Arg(10'000)->Arg(100'000);
BENCHMARK(tree_8_nearest)->Arg(10'000)->Arg(100'000);

}  // namespace
