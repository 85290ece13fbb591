// Each range of points is cut at the mean of its widest coordinate, until a leaf is small.
#include "gridova/tree/kd_tree.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <utility>

namespace gridova {
namespace {

constexpr std::size_t max_leaf_size = 13;

/// Cuts at the mean can be lopsided: points that grow geometrically lose only a few to each cut.
/// Beyond this depth a range is cut at its median instead, which halves it, so that no tree is
/// deeper than about 3 log2 N and the recursion of building and searching stays short.
int max_mean_depth(std::int32_t point_count) {
  return 2 * std::bit_width(static_cast<std::uint32_t>(std::max(point_count, 1))) + 8;
}

using Numbers = std::span<std::int32_t>;

/// How a range is divided.
struct Cut {
  int coordinate;
  std::int32_t left_count;

  bool divides(Numbers numbers) const { return left_count > 0 && left_count < std::ssize(numbers); }
};

/// The bytes that the nodes will need if leaves hold seven points or more, as they nearly always
/// do.
std::size_t likely_storage(PointSet points) {
  const std::size_t leaves = 1 + points.count / ((max_leaf_size + 1) / 2);
  return 2 * leaves * (sizeof(KdNode) + points.dimension * sizeof(KdInterval));
}

KdNode& new_node(KdTree& tree, std::int32_t first, std::int32_t last) {
  std::pmr::polymorphic_allocator<> allocator(&*tree.storage);
  KdNode& node = *allocator.new_object<KdNode>();
  node.first = first;
  node.last = last;
  node.box = allocator.allocate_object<KdInterval>(tree.points.dimension);
  return node;
}

void measure(PointSet points, Numbers numbers, KdInterval* box) {
  for (int k = 0; k < points.dimension; ++k) box[k] = spread(points, numbers, k);
}

/// Bounds that are good enough to choose a cut: only what the parent has cut is measured again.
void estimate(PointSet points, Numbers numbers, const KdNode& parent, KdInterval* box) {
  for (int k = 0; k < points.dimension; ++k) {
    box[k] = k + 1 == parent.cut_dimension ? spread(points, numbers, k) : parent.box[k];
  }
}

int widest_coordinate(const KdInterval* box, int dimension) {
  const auto narrower = [](KdInterval a, KdInterval b) {
    return a.upper - a.lower < b.upper - b.lower;
  };
  return static_cast<int>(std::max_element(box, box + dimension, narrower) - box);
}

/// Where the sum of the coordinates overflows, each is divided by the count before it is added.
double mean_of(PointSet points, Numbers numbers, int coordinate) {
  const auto count = static_cast<double>(numbers.size());
  double sum = 0;
  for (const std::int32_t number : numbers) sum += points.point(number)[coordinate];
  if (std::isfinite(sum)) return sum / count;
  double mean = 0;
  for (const std::int32_t number : numbers) mean += points.point(number)[coordinate] / count;
  return mean;
}

Cut cut_at_mean(PointSet points, Numbers numbers, const KdInterval* box) {
  const int coordinate = widest_coordinate(box, points.dimension);
  return {coordinate, partition(points, numbers, coordinate, mean_of(points, numbers, coordinate))};
}

/// An estimated box can be widest where the points do not differ, and rounding can put a mean
/// beyond all of them. Then the middle of the exact bounds is tried, and the last resort divides
/// any points that do not coincide.
Cut find_cut(PointSet points, Numbers numbers, KdInterval* box) {
  Cut cut = cut_at_mean(points, numbers, box);
  if (cut.divides(numbers)) return cut;
  measure(points, numbers, box);
  cut = cut_at_mean(points, numbers, box);
  if (cut.divides(numbers)) return cut;
  const KdInterval bounds = box[cut.coordinate];
  cut.left_count =
      partition(points, numbers, cut.coordinate, 0.5 * bounds.lower + 0.5 * bounds.upper);
  if (cut.divides(numbers)) return cut;
  return {cut.coordinate, partition(points, numbers, cut.coordinate, bounds.lower)};
}

/// Half of the points, by their widest coordinate, whatever their values. Those that are not a
/// number count as the largest.
Cut cut_at_median(PointSet points, Numbers numbers, KdInterval* box) {
  measure(points, numbers, box);
  const int coordinate = widest_coordinate(box, points.dimension);
  const auto lower = [&](std::int32_t a, std::int32_t b) {
    const double x = points.point(a)[coordinate], y = points.point(b)[coordinate];
    return x < y || (std::isnan(y) && !std::isnan(x));
  };
  const auto half = static_cast<std::int32_t>(numbers.size() / 2);
  std::nth_element(numbers.begin(), numbers.begin() + half, numbers.end(), lower);
  return {coordinate, half};
}

const KdNode* build_at_depth(KdTree& tree, std::int32_t first, std::int32_t last,
                             const KdNode* parent, int depth);

void branch(KdTree& tree, KdNode& node, Cut cut, int depth) {
  node.cut_dimension = cut.coordinate + 1;
  node.left = build_at_depth(tree, node.first, node.first + cut.left_count - 1, &node, depth + 1);
  node.right = build_at_depth(tree, node.first + cut.left_count, node.last, &node, depth + 1);
  node.left_cut_value = node.left->box[cut.coordinate].upper;
  node.right_cut_value = node.right->box[cut.coordinate].lower;
  // Halfway, also where the sum of two large coordinates would overflow.
  node.cut_value = std::midpoint(node.left_cut_value, node.right_cut_value);
  for (int k = 0; k < tree.points.dimension; ++k) {
    node.box[k] = {std::min(node.left->box[k].lower, node.right->box[k].lower),
                   std::max(node.left->box[k].upper, node.right->box[k].upper)};
  }
}

const KdNode* build_at_depth(KdTree& tree, std::int32_t first, std::int32_t last,
                             const KdNode* parent, int depth) {
  if (last < first) return nullptr;
  KdNode& node = new_node(tree, first, last);
  const Numbers numbers = Numbers(tree.index).subspan(first - 1, last - first + 1);
  const bool small = numbers.size() <= max_leaf_size;
  if (small || !parent) {
    measure(tree.points, numbers, node.box);
  } else {
    estimate(tree.points, numbers, *parent, node.box);
  }
  if (small) return &node;
  const Cut cut = depth < max_mean_depth(tree.points.count)
                      ? find_cut(tree.points, numbers, node.box)
                      : cut_at_median(tree.points, numbers, node.box);
  if (cut.divides(numbers)) branch(tree, node, cut, depth);
  return &node;
}

}  // namespace

KdInterval spread(PointSet points, std::span<const std::int32_t> numbers, int coordinate) {
  const double first = points.point(numbers.front())[coordinate];
  KdInterval interval{first, first};
  for (const std::int32_t number : numbers) {
    const double x = points.point(number)[coordinate];
    interval = {std::min(interval.lower, x), std::max(interval.upper, x)};
  }
  return interval;
}

// The point in hand goes to the front or to the back, and the next one is taken from that same end.
// Which end that is cannot be predicted. So the points are first marked, by the sign of their
// number, and then moved with masks in place of branches. That halves the time of building.
std::int32_t partition(PointSet points, Numbers numbers, int coordinate, double limit) {
  if (numbers.empty()) return 0;
  for (std::int32_t& number : numbers) {
    number *= 2 * (points.point(number)[coordinate] <= limit) - 1;
  }
  std::ptrdiff_t front = 0;
  std::ptrdiff_t back = std::ssize(numbers) - 1;
  std::int32_t in_hand = numbers[front];
  while (front < back) {
    const std::int32_t to_back = -(in_hand < 0);  // all bits or none
    const std::int32_t next = (numbers[back] & to_back) | (numbers[front + 1] & ~to_back);
    numbers[front + ((back - front) & to_back)] = std::abs(in_hand);
    front += 1 + to_back;
    back += to_back;
    in_hand = next;
  }
  numbers[front] = std::abs(in_hand);
  return static_cast<std::int32_t>(front + (in_hand > 0));
}

void select_rank(PointSet points, Numbers numbers, int coordinate, std::ptrdiff_t rank) {
  const auto value = [&](std::ptrdiff_t i) { return points.point(numbers[i])[coordinate]; };
  for (std::ptrdiff_t low = 0, high = std::ssize(numbers) - 1; low < high;) {
    std::ptrdiff_t pivot = low;
    for (std::ptrdiff_t i = low + 1; i <= high; ++i) {
      if (value(i) < value(low)) std::swap(numbers[++pivot], numbers[i]);
    }
    std::swap(numbers[low], numbers[pivot]);
    if (pivot <= rank) low = pivot + 1;
    if (pivot >= rank) high = pivot - 1;
  }
}

const KdNode* build_range(KdTree& tree, std::int32_t first, std::int32_t last,
                          const KdNode* parent) {
  return build_at_depth(tree, first, last, parent, 0);
}

void copy_points(KdTree& tree) {
  const std::int32_t dimension = tree.points.dimension;
  tree.rearranged.resize(tree.index.size() * dimension);
  double* copy = tree.rearranged.data();
  for (const std::int32_t number : tree.index) {
    for (int k = 0; k < dimension; ++k) *copy++ = tree.points.point(number)[k];
  }
}

void rebuild(KdTree& tree) {
  tree.root = nullptr;
  tree.storage.emplace(likely_storage(tree.points), std::pmr::new_delete_resource());
  tree.index.resize(tree.points.count);
  std::iota(tree.index.begin(), tree.index.end(), 1);
  tree.root = build_range(tree, 1, tree.points.count, nullptr);
  if (tree.rearrange) copy_points(tree);
}

std::unique_ptr<KdTree> make_tree(PointSet points, bool sort, bool rearrange) {
  auto tree = std::make_unique<KdTree>();
  tree->points = points;
  tree->sort = sort;
  tree->rearrange = rearrange;
  rebuild(*tree);
  return tree;
}

std::unique_ptr<KdTree> make_plane_tree(std::span<const Point> points) {
  static_assert(sizeof(Point) == 2 * sizeof(double));
  const PointSet set{reinterpret_cast<const double*>(points.data()), 2, 2,
                     static_cast<std::int32_t>(points.size())};
  auto tree = make_tree(set, true, true);
  tree->points.coordinates = nullptr;
  return tree;
}

}  // namespace gridova
